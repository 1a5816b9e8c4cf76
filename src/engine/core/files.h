#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A built asset: they lie in the folder "assets" beside the program, unless the program has found them elsewhere.
std::filesystem::path AssetPath(std::string_view name = {});
// Set at the start, before anything is loaded.
void UseAssetFolder(std::filesystem::path folder);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Replaces the file in one step, so that a reader never meets half of it. False when that fails.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

// True for a name that, joined to a folder, can only mean a file inside that folder.
bool IsPlainFileName(std::string_view name);
