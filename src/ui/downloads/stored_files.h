#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Writes a download to the device, creating its folder when needed. Gives the reason when that fails.
std::optional<std::string> StoreFile(const std::filesystem::path& path, std::string_view bytes);

void WarnOfFailedSave(const std::filesystem::path& path, const std::string& reason);

// A path as the download log shows it, with backslashes.
std::string LoggedPath(const std::filesystem::path& path);
