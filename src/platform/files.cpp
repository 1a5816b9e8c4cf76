/*
 * Reads and replaces whole files, and tells plain names from paths. ReadFile answers a failure
 * with nullopt, whereas WriteFile throws.
 */
#include "platform/files.h"

#include <cerrno>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since it was measured fails here, since fewer bytes arrive than were
    // asked for.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // Written beside the target and then renamed over it, so a failed write leaves the old file as
    // it was.
    const fs::path draft = path.string() + ".writing";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Buffered bytes may fail to reach the disk only now, so `file` is tested after closing.
    file.close();

    std::error_code error;
    if (file) {
        fs::rename(draft, path, error);
    } else {
        // Without an errno, EIO keeps the error from looking like success.
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (!error) return;
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw fs::filesystem_error("cannot write", path, error);
}

bool IsPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The "sv" keeps the zero byte in the set; a plain literal would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace platform
