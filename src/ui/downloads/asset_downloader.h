#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"

struct DownloadableAsset;

// The bundles kept on the device: avatars and tank skins, one file each. Their names come from the server, so any
// that is not a plain file name counts as missing.
class AssetDownloader {
public:
    static inline std::unique_ptr<AssetDownloader> instance;
    static inline std::filesystem::path pathToSave;

    // The first call creates the bundle folder.
    static AssetDownloader& GetInstance();
    // Deletes the files that the list does not name.
    static void Clean(const std::vector<DownloadableAsset>& allAssets);

    // A damaged file reads as absent, so that it is downloaded again.
    bool CheckFileExists(const std::string& assetName, std::uint32_t checksum) const;
    bool SaveAsset(const std::string& fileName, std::string_view data);
    // The bundle, with its sprites ready for use as "<assetName>/..."; null when its file is missing or no bundle.
    BundlePtr LoadAsset(const std::string& assetName);

private:
    static bool CheckFileChecksum(const std::string& fileName, std::uint32_t checksum);

    std::map<std::string, BundlePtr> loaded_;
};
