#pragma once

#include "engine/io/Pack.h"
#include "engine/net/WebRequest.h"

namespace kova {

/// Downloadable content: a zip file that holds the bundle's name and one pack. It is data only.
class Bundle : public Resource {
public:
    /// A text that changes whenever any bundle of this build does.
    static constexpr char kFingerprintResource[] = "BundleFingerprint";

    /// The bytes of a bundle file; the same input always gives the same bytes.
    static std::string Encode(std::string_view name, std::string_view pack);
    /// Throws a `DataError` for a file that is damaged, too large or holds anything else.
    static Asset<Bundle> Decode(std::string_view file);
    /// Checks the file as `Decode` does, and then keeps its pack in `packFile` (written under a temporary name and
    /// renamed) and reads its entries from there as they are asked for, rather than holding it in memory. When the pack
    /// cannot be written it stays in memory.
    static Asset<Bundle> Unpack(std::string_view file, const std::filesystem::path& packFile);
    /// Opens the pack that `Unpack` kept for this bundle file, without unzipping. Gives none when the pack is missing,
    /// and also when it or the bundle file is damaged, and then removes the pack.
    static Asset<Bundle> Reopen(const std::filesystem::path& file, const std::filesystem::path& packFile);

    /// Whether that version has been stored under that last segment of a URL.
    static bool IsCached(std::string_view segment, int version);

    /// Empties a cache that another build has filled. Rebuilt bundles keep their versions, so it would hide them.
    static void DropCacheOfOtherBuilds();
    /// For tools and tests: mounts every bundle file in a folder, until the engine shuts down.
    static void MountAll(const std::filesystem::path& folder);

    /// Makes its scenes and resources findable.
    void Mount();
    /// Takes them away again. Handles to the bundle then read as none.
    void Unload() { Destroy(); }

protected:
    void OnDestroyed() override;

private:
    std::shared_ptr<const Pack> pack_;
};

/// Why a bundle request failed.
enum class BundleFailure {
    None,
    Unreachable,  ///< The server did not answer, or refused.
    Damaged,      ///< What came, from the server or the app's own files, is no whole bundle.
    Cancelled,
};

/// Fetches one version of a bundle: from the cache if it is there, else from the URL, and then into the cache.
/// A "file://" URL must lead into `Resources::shippedFolder()`, and such a bundle loads from there whether or not the
/// cache can take a copy. The handle behaves like a `WebRequest`.
class BundleRequest {
public:
    BundleRequest() = default;

    static BundleRequest Get(const std::string& url, int version);

    explicit operator bool() const { return fetch_ != nullptr; }
    bool operator==(const BundleRequest&) const = default;
    bool isDone() const;
    float progress() const;
    const std::string& error() const;  ///< Empty unless it has failed.
    BundleFailure failure() const;

    /// Mounts the bundle and gives it; none unless the request has succeeded.
    Asset<Bundle> Mount() const;
    void Cancel() const;

    auto operator co_await() const {
        return Until([request = *this] { return request.isDone(); });
    }

private:
    class Fetch;

    std::shared_ptr<Fetch> fetch_;
};

}  // namespace kova
