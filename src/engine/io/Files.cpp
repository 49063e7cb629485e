#include "engine/io/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/io/FileDescriptor.h"

namespace kova {
namespace {

namespace fs = std::filesystem;

AppState<fs::path> currentDataFolder;

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

const fs::path& Files::dataFolder() { return *currentDataFolder; }

void Files::SetDataFolder(fs::path folder) {
    // The game can be played without it; each save then says that it failed.
    std::error_code error;
    create_directories(folder, error);
    if (error) Log::Error("Cannot create the data folder {}: {}", folder.string(), error.message());
    *currentDataFolder = std::move(folder);
}

fs::path Files::DefaultDataFolder(std::string_view appName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / appName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / appName;
}

std::optional<std::string> Files::Read(const fs::path& path) {
    const FileDescriptor file(path, O_RDONLY);
    if (!file) return {};

    std::string bytes;
    std::array<char, 1 << 16> block;
    for (ssize_t count; (count = read(file.get(), block.data(), block.size())) != 0;) {
        if (count < 0 && errno != EINTR) return {};
        if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
}

void Files::Write(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    const FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (file && WriteAll(file, bytes) && fsync(file.get()) == 0 && rename(temporary.c_str(), path.c_str()) == 0) return;

    const int error = errno;
    unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
}

std::optional<fs::path> Files::PutAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
    rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

std::optional<fs::path> Files::Inside(const fs::path& folder, std::string_view relative) {
    constexpr std::string_view kForbidden("\\\0", 2);
    const fs::path path = fs::path(relative).lexically_normal();
    if (path.empty() || path == "." || path.is_absolute() ||
        relative.find_first_of(kForbidden) != std::string_view::npos)
        return {};
    for (const fs::path& segment : fs::path(relative)) {
        if (segment == "..") return {};
    }
    return folder / path;
}

}  // namespace kova
