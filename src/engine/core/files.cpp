/*
 * Reads and writes whole files as byte strings, reporting failure through the return value, and
 * resolves asset names against one folder held for the whole process.
 */
#include "engine/core/files.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path& AssetFolder() {
    // Evaluated at the first call, even when that call comes from UseAssetFolder and replaces the
    // result at once.
    static fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

}  // namespace

fs::path AssetPath(std::string_view name) {
    return name.empty() ? AssetFolder() : AssetFolder() / name;
}

void UseAssetFolder(fs::path folder) {
    AssetFolder() = std::move(folder);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
    // The draft lies beside its target because a rename replaces a file in one step only within
    // one file system.
    const fs::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
    file.close();
    std::error_code error;
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;
    fs::remove(draft, error);
    return false;
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name.find("..") == name.npos && name.find_first_of(kForbidden) == name.npos;
}
