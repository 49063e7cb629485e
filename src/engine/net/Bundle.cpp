#include "engine/net/Bundle.h"

#include <zip.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace kova {
namespace {

constexpr const char* kNameEntry = "name";
constexpr const char* kPackEntry = "content.pack";
constexpr std::size_t kMaxNameSize = 256;
constexpr std::size_t kMaxPackSize = 256'000'000;
constexpr WebLimits kDownloadLimits{.timeout = 900, .maxSize = 128'000'000};

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source SourceOf(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive OpenArchive(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive) throw DataError("The bundle is damaged: it is no whole zip file");
    // The archive has taken over our count on the source.
    zip_source_keep(source.get());
    return archive;
}

/// Only the names are checked here; the entries themselves are checked as they are read.
void CheckEntries(zip_t* archive) {
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const char* name = zip_get_name(archive, i, 0);
        const std::string_view entry = name ? name : "";
        if (entry != kNameEntry && entry != kPackEntry) {
            throw DataError(fmt::format("The bundle holds '{}', which has no place in one", entry));
        }
    }
}

/// Reads only the zip's directory and what is asked of it, not the whole file.
Archive OpenBundleFile(const std::filesystem::path& file) {
    Archive archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) throw DataError("The bundle is damaged: it is no whole zip file");
    CheckEntries(archive.get());
    return archive;
}

/// Reads to the end, where the checksum is tested, and never trusts the size that the file claims.
template <class Read>
std::string ReadAll(std::size_t limit, Read read) {
    std::string bytes;
    std::array<char, 65536> piece;
    while (const zip_int64_t count = read(piece.data(), piece.size())) {
        if (count < 0) throw DataError("The bundle is damaged: it does not unpack");
        if (bytes.size() + count > limit) throw DataError("The bundle is too large");
        bytes.append(piece.data(), count);
    }
    return bytes;
}

std::string ReadEntry(zip_t* archive, const char* name, std::size_t limit) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(archive, name, 0), zip_fclose);
    if (!entry) throw DataError(fmt::format("The bundle is damaged: it has no '{}'", name));
    return ReadAll(limit, [&](char* bytes, std::size_t size) { return zip_fread(entry.get(), bytes, size); });
}

void AddEntry(zip_t* archive, const char* name, std::string_view bytes) {
    constexpr zip_uint16_t kFirstDosDate = 0x21;
    const zip_int64_t index = zip_file_add(archive, name, SourceOf(bytes).release(), 0);
    zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0);
}

std::filesystem::path CacheFolder() { return Files::dataFolder() / "BundleCache"; }

/// The unzipped pack that is kept beside a cached bundle file.
std::filesystem::path PackBeside(const std::filesystem::path& file) {
    return std::filesystem::path(file).replace_extension(".pack");
}

/// `MountAll` keeps the packs of each folder's bundles apart, so that two folders with the same file names never
/// share them.
std::filesystem::path MountedPack(const std::filesystem::path& file) {
    const std::string folder = std::filesystem::absolute(file).parent_path().lexically_normal().string();
    return CacheFolder() / "mounted" /
           fmt::format("{:016x}-{}.pack", std::hash<std::string>()(folder), EscapeForUrl(file.filename().string()));
}

bool IsNotNewer(const std::filesystem::path& file, const std::filesystem::path& than) {
    std::error_code error;
    const auto time = last_write_time(file, error);
    return error || time <= last_write_time(than, error) || error;
}

void Remove(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

/// The segment comes from outside, so it is escaped into one harmless file name.
std::filesystem::path CacheFile(std::string_view segment, int version) {
    return CacheFolder() / fmt::format("bundle-{}@{}.zip", EscapeForUrl(segment), version);
}

std::string_view LastSegment(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    return url.substr(url.rfind('/') + 1);
}

std::string ReadShipped(const std::filesystem::path& file) {
    const auto folder = std::filesystem::absolute(Resources::shippedFolder() / ".").lexically_normal();
    const auto inside =
        Files::Inside(folder, std::filesystem::absolute(file).lexically_normal().lexically_relative(folder).string());
    if (!inside) throw DataError(fmt::format("{} is not among the shipped files", file.string()));

    std::optional<std::string> bytes = Files::Read(*inside);
    if (!bytes) throw DataError(fmt::format("Cannot read {}", file.string()));
    return std::move(*bytes);
}

}  // namespace

KOVA_PLAIN_TYPE(Bundle, Resource);

std::string Bundle::Encode(std::string_view name, std::string_view pack) {
    const Source file = SourceOf({});
    Archive archive = OpenArchive(file, ZIP_TRUNCATE);
    AddEntry(archive.get(), kNameEntry, name);
    AddEntry(archive.get(), kPackEntry, pack);
    if (zip_close(archive.get()) < 0) throw DataError(zip_strerror(archive.get()));
    std::ignore = archive.release();

    zip_source_open(file.get());
    return ReadAll(kMaxPackSize,
                   [&](char* bytes, std::size_t size) { return zip_source_read(file.get(), bytes, size); });
}

Asset<Bundle> Bundle::Decode(std::string_view file) { return Unpack(file, {}); }

Asset<Bundle> Bundle::Unpack(std::string_view file, const std::filesystem::path& packFile) {
    const Archive archive = OpenArchive(SourceOf(file), ZIP_RDONLY);
    CheckEntries(archive.get());
    const auto bundle = MakeAsset<Bundle>();
    bundle->SetName(ReadEntry(archive.get(), kNameEntry, kMaxNameSize));
    std::string pack = ReadEntry(archive.get(), kPackEntry, kMaxPackSize);
    if (packFile.empty()) {
        bundle->pack_ = Pack::FromBytes(std::move(pack));
        return bundle;
    }

    // The pack is checked before it is written, so that a damaged one never reaches the cache.
    Pack::Check(pack);
    try {
        std::error_code error;
        create_directories(packFile.parent_path(), error);
        if (error) throw std::system_error(error, "Cannot make " + packFile.parent_path().string());
        Files::Write(packFile, pack);
        bundle->pack_ = Pack::Open(packFile);
    } catch (const std::exception& failure) {
        // Then the whole pack is held in memory, but the bundle still loads.
        Log::Warning("Keeps the pack of {} in memory. {}", bundle->name(), failure.what());
        Remove(packFile);
        bundle->pack_ = Pack::FromBytes(std::move(pack));
    }
    return bundle;
}

Asset<Bundle> Bundle::Reopen(const std::filesystem::path& file, const std::filesystem::path& packFile) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(packFile, missing)) return {};
    try {
        const Archive archive = OpenBundleFile(file);
        zip_stat_t stat;
        if (zip_stat(archive.get(), kPackEntry, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            throw DataError(fmt::format("The bundle is damaged: it has no '{}'", kPackEntry));
        // A write cut short is renamed never, so a pack of another size has been damaged since.
        if (std::filesystem::file_size(packFile) != stat.size) throw DataError("The kept pack has the wrong size");
        const auto bundle = MakeAsset<Bundle>();
        bundle->pack_ = Pack::Open(packFile);
        bundle->SetName(ReadEntry(archive.get(), kNameEntry, kMaxNameSize));
        return bundle;
    } catch (const std::exception& damage) {
        Log::Warning("Dropped {} from the cache. {}", packFile.filename().string(), damage.what());
        Remove(packFile);
        return {};
    }
}

bool Bundle::IsCached(std::string_view segment, int version) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(CacheFile(segment, version), ignored);
}

void Bundle::DropCacheOfOtherBuilds() {
    const Asset<TextAsset> fingerprint = Resources::Load<TextAsset>(kFingerprintResource);
    const std::filesystem::path note = CacheFolder() / "fingerprint";
    if (!fingerprint || Files::Read(note) == fingerprint->text) return;

    // The cache is only a saving of time: whatever goes wrong here, the bundles are fetched again.
    std::error_code error;
    remove_all(CacheFolder(), error);
    if (!error) create_directories(CacheFolder(), error);
    if (error) return Log::Warning("Cannot empty the bundle cache: {}", error.message());
    try {
        Files::Write(note, fingerprint->text);
    } catch (const std::system_error& failure) {
        Log::Warning("The bundle cache cannot note its build. {}", failure.what());
    }
}

void Bundle::MountAll(const std::filesystem::path& folder) {
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(folder, missing)) {
        // Without a data folder of its own there is nowhere to keep the pack, and it stays in memory.
        const std::filesystem::path packFile = Files::dataFolder().empty() ? "" : MountedPack(file);
        // A bundle file that has been rebuilt since its pack was kept is unzipped again.
        Asset<Bundle> bundle = packFile.empty() || IsNotNewer(packFile, file) ? nullptr : Reopen(file, packFile);
        if (!bundle) bundle = Unpack(Files::Read(file).value_or(""), packFile);
        Resources::Mount(bundle->pack_);
    }
}

void Bundle::Mount() {
    Resources::Unmount(pack_);
    Resources::Mount(pack_);
}

void Bundle::OnDestroyed() { Resources::Unmount(std::exchange(pack_, nullptr)); }

/// Works only when asked, so a request that nobody waits for costs nothing.
class BundleRequest::Fetch {
public:
    Fetch(std::string url, int version)
        : url_(std::move(url)), cacheFile_(CacheFile(LastSegment(url_), version)), packFile_(PackBeside(cacheFile_)) {
        if (!Bundle::IsCached(LastSegment(url_), version)) BeginDownload();
    }

    bool Poll() {
        if (!isDone_ && Time::frame() != firstFrame_ && download.isDone()) {
            try {
                isDone_ = Complete();
            } catch (const DataError& damage) {
                Fail(BundleFailure::Damaged, damage.what());
            } catch (const std::exception& failure) {
                Fail(BundleFailure::Unreachable, failure.what());
            }
        }
        return isDone_;
    }

    void Cancel() {
        if (!isDone_) Fail(BundleFailure::Cancelled, "The request was cancelled");
    }

    WebRequest download;
    Asset<Bundle> bundle;
    BundleFailure failure = BundleFailure::None;
    std::string error;

private:
    static constexpr std::string_view kFileScheme = "file://";

    void BeginDownload() {
        if (!url_.starts_with(kFileScheme)) download = WebRequest::Get(url_, kDownloadLimits);
    }

    /// False when a download has only now had to begin.
    bool Complete() {
        if (download) {
            if (!download.isOk()) throw std::runtime_error(download.error());
            return Store(download.text());
        }
        if (LoadCached()) return true;
        BeginDownload();
        return !download && Store(ReadShipped(url_.substr(kFileScheme.size())));
    }

    /// Opens the pack kept beside the cached bundle, and unzips the bundle again only when that pack is gone or bad.
    bool LoadCached() {
        bundle = Bundle::Reopen(cacheFile_, packFile_);
        if (bundle) return true;
        const std::optional<std::string> bytes = Files::Read(cacheFile_);
        if (!bytes) return false;
        try {
            bundle = Bundle::Unpack(*bytes, packFile_);
        } catch (const DataError& damage) {
            Log::Warning("Dropped {} from the cache. {}", cacheFile_.filename().string(), damage.what());
            Remove(cacheFile_);
        }
        return bool(bundle);
    }

    /// The bundle is good by then, so a cache that cannot take it costs only time: next time it is fetched again.
    bool Store(std::string_view bytes) {
        // The pack is kept first: a bundle file in the cache without its pack is only unzipped again.
        bundle = Bundle::Unpack(bytes, packFile_);
        try {
            Files::Write(cacheFile_, bytes);
        } catch (const std::system_error& failure) {
            Log::Warning("Loaded {} without keeping a copy. {}", cacheFile_.filename().string(), failure.what());
            Remove(packFile_);
        }
        download = {};
        return true;
    }

    void Fail(BundleFailure kind, std::string reason) {
        failure = kind;
        error = std::move(reason);
        bundle = nullptr;
        download = {};
        isDone_ = true;
    }

    std::string url_;
    std::filesystem::path cacheFile_;
    std::filesystem::path packFile_;
    std::int64_t firstFrame_ = Time::frame();
    bool isDone_ = false;
};

BundleRequest BundleRequest::Get(const std::string& url, int version) {
    BundleRequest request;
    request.fetch_ = std::make_shared<Fetch>(url, version);
    return request;
}

bool BundleRequest::isDone() const { return !fetch_ || fetch_->Poll(); }

float BundleRequest::progress() const {
    if (!fetch_) return 0;
    return isDone() ? 1 : fetch_->download.downloadProgress();
}

const std::string& BundleRequest::error() const { return fetch_ ? fetch_->error : WebRequest().error(); }

BundleFailure BundleRequest::failure() const { return fetch_ ? fetch_->failure : BundleFailure::None; }

Asset<Bundle> BundleRequest::Mount() const {
    if (!fetch_ || !fetch_->bundle) return {};
    fetch_->bundle->Mount();
    return fetch_->bundle;
}

void BundleRequest::Cancel() const {
    if (fetch_) fetch_->Cancel();
}

}  // namespace kova
