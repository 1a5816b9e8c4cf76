#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Sorted by name; none when there is no such folder.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);
std::string ReadFile(const std::filesystem::path& path);  // throws when it cannot
// No byte in it, or no such file. A folder in its place holds something.
bool HoldsNothing(const std::filesystem::path& file);
std::uint32_t Crc32(std::string_view bytes, std::uint32_t soFar = 0);

}  // namespace server
