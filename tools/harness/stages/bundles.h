#pragma once

#include "engine/core/files.h"
#include "ui/downloads/asset_downloader.h"

// Puts the served bundles whose names hold that text on the device, for a staged piece that skips signing in.
inline void InstallBundles(std::string_view namePart) {
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("served/bundles"))) {
        const std::string name = entry.path().filename().string();
        if (name.find(namePart) == std::string::npos) continue;
        AssetDownloader::GetInstance().SaveAsset(name, ReadFile(entry.path()).value());
    }
}
