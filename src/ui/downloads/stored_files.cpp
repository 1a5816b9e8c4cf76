/*
 * Writes downloaded bytes to a file and words the log lines for saving, with success given as an
 * empty optional.
 */
#include "ui/downloads/stored_files.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

std::optional<std::string> StoreFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // The error code is tested, not the returned bool, which is also false when the folder already
    // exists.
    if (error) return error.message();
    if (!WriteFile(path, bytes)) return "cannot write " + path.filename().string();
    return std::nullopt;
}

void WarnOfFailedSave(const std::filesystem::path& path, const std::string& reason) {
    Log::Warning("Failed To Save Data to: {}", LoggedPath(path));
    Log::Warning("Error: {}", reason);
}

std::string LoggedPath(const std::filesystem::path& path) {
    return ReplaceAll(path.string(), "/", "\\");
}
