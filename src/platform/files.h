#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The bytes of a file; none when it is missing, unreadable or no regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces a file in one step, so that a kill leaves the old content or the new, and creates its folder when needed.
// Throws std::filesystem::filesystem_error.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// True for a name that stays inside the folder it is joined to.
bool IsPlainFileName(std::string_view name);

}  // namespace platform
