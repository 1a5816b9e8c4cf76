/*
 * Keeps downloaded bundles as files in one folder and opens each at most once while it stays in
 * loaded_. SaveAsset writes a file and drops the opened bundle of that name, so the next LoadAsset
 * reads the new one. The folder path is static and is set by the first GetInstance, which has to
 * come before any use of the files.
 */
#include "ui/downloads/asset_downloader.h"

#include <algorithm>

#include "core/state/table_records.h"
#include "engine/assets/crc32.h"
#include "engine/core/files.h"
#include "engine/core/restart.h"
#include "platform/services.h"
#include "ui/downloads/stored_files.h"

namespace {

const ResetOnRestart reset([] {
    AssetDownloader::instance.reset();
    AssetDownloader::pathToSave.clear();
});

}  // namespace

AssetDownloader& AssetDownloader::GetInstance() {
    if (!instance) {
        pathToSave = platform::Device().dataFolder / "assetbundles";
        instance = std::make_unique<AssetDownloader>();
        // Reported when saving.
        platform::ClaimFolder(pathToSave);
    }
    return *instance;
}

void AssetDownloader::Clean(const std::vector<DownloadableAsset>& allAssets) {
    // Called for its side effect: pathToSave is empty until an instance exists.
    GetInstance();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(pathToSave, ignored)) {
        const bool listed =
            std::ranges::count(allAssets, entry.path().filename().string(), &DownloadableAsset::AssetName) > 0;
        // Subfolders stay, and a file that cannot be removed is passed over without a report.
        if (!listed && !entry.is_directory(ignored)) std::filesystem::remove(entry, ignored);
    }
}

bool AssetDownloader::CheckFileExists(const std::string& assetName, std::uint32_t checksum) const {
    return IsPlainFileName(assetName) && CheckFileChecksum(assetName, checksum);
}

bool AssetDownloader::CheckFileChecksum(const std::string& fileName, std::uint32_t checksum) {
    const auto bytes = ReadFile(pathToSave / fileName);
    return bytes && CRC32::GetCRC32(*bytes) == checksum;
}

bool AssetDownloader::SaveAsset(const std::string& fileName, std::string_view data) {
    std::optional<std::string> failure;
    // The name is tested before it is joined to the folder, so one that is not plain never becomes
    // a path.
    if (!IsPlainFileName(fileName)) {
        failure = "not a plain file name";
    } else if (const std::error_code error = platform::ClaimFolder(pathToSave)) {
        failure = error.message();
    } else {
        failure = StoreFile(pathToSave / fileName, data);
    }
    if (failure) {
        WarnOfFailedSave(pathToSave, *failure);
        return false;
    }
    // A later sign-in may bring a newer version of a bundle that is in use.
    loaded_.erase(fileName);
    return true;
}

BundlePtr AssetDownloader::LoadAsset(const std::string& assetName) {
    if (const auto found = loaded_.find(assetName); found != loaded_.end()) return found->second;
    if (!IsPlainFileName(assetName)) return nullptr;
    const BundlePtr bundle = Bundle::Open(pathToSave / assetName);
    if (!bundle || !bundle->MountSprites()) return nullptr;
    // Reached only by a bundle that opened and mounted, so a failed load is tried again at the
    // next call.
    return loaded_[assetName] = bundle;
}
