#include "ui/downloads/image_download_manager.h"

#include <algorithm>
#include <random>

#include "core/protocol/wire.h"
#include "core/util/xml.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/sole_instance.h"
#include "net/http_client.h"
#include "platform/services.h"
#include "ui/downloads/stored_files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kIndexFileName = "downlaod.dat";
constexpr net::HttpLimits kPictureLimits{.maxBytes = 32 << 20};

// Not from the game's random source: two runs with one seed would give the same name to different pictures.
std::string RandomFileName() {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::string name = "________.___";
    for (char& letter : name) {
        if (letter == '_') letter = kAlphabet[entropy() % kAlphabet.size()];
    }
    return name;
}

// An unreadable index only means that the pictures are fetched again.
std::vector<DownloadedImage> ReadIndex(const fs::path& file) {
    using Index = std::vector<DownloadedImage>;
    const auto text = ReadFile(file);
    if (!text) return {};
    try {
        return TovLibrary::Deserialize<Index>(*text).value_or(Index());
    } catch (const std::exception& error) {
        Log::Warning("The picture index is damaged: {}", error.what());
        return {};
    }
}

}  // namespace

void ImageDownloadManager::Setup() {
    if (!BecomeSoleInstance(*this)) return;
    pathToSaveImage = platform::Device().dataFolder;
    downloadedDataFileName = pathToSaveImage / kIndexFileName;
    downloadedDictionary = ReadIndex(downloadedDataFileName);
}

void ImageDownloadManager::DownloadImage(const std::string& url, Callback<TexturePtr> callback) {
    const std::string address = StripQuotes(url);
    if (const TexturePtr cached = FindCached(address)) return callback(cached);
    Start(_downloadImage(address, pathToSaveImage, std::move(callback)));
}

TexturePtr ImageDownloadManager::FindCached(const std::string& url) const {
    const auto entry = std::ranges::find(downloadedDictionary, url, &DownloadedImage::Url);
    if (entry == downloadedDictionary.end()) return nullptr;
    const auto png = loadImage(entry->FileName);
    return png ? Texture::FromPng(*png) : nullptr;
}

Sequence ImageDownloadManager::_downloadImage(std::string url, fs::path savePath, Callback<TexturePtr> callback) {
    auto request = net::HttpRequest::Get(url, kPictureLimits);
    do {
        co_await NextFrame();
    } while (!request.Poll());

    const TexturePtr texture = request.Succeeded() ? Texture::FromPng(request.Body()) : nullptr;
    if (!texture) {
        Log::Error("{}: {}", url, request.Succeeded() ? "Not a picture" : request.Error());
        callback(nullptr);
        co_return;
    }
    Log::Info("Success");
    callback(texture);
    if (const fs::path file = savePath / RandomFileName(); saveImage(file, request.Body())) Remember(url, file);
}

// An address has one entry: the new file takes the place of one that was lost, damaged or fetched alongside it.
void ImageDownloadManager::Remember(const std::string& url, const fs::path& file) {
    for (const DownloadedImage& entry : downloadedDictionary) {
        std::error_code ignored;
        if (entry.Url == url && fs::path(entry.FileName).parent_path() == file.parent_path())
            fs::remove(entry.FileName, ignored);
    }
    std::erase_if(downloadedDictionary, [&](const DownloadedImage& entry) { return entry.Url == url; });
    downloadedDictionary.push_back({url, file, Time::Wall()});
    if (const auto failure = StoreFile(downloadedDataFileName, TovLibrary::Serialize(downloadedDictionary))) {
        WarnOfFailedSave(downloadedDataFileName, *failure);
    }
}

std::optional<std::string> ImageDownloadManager::loadImage(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_directory(path.parent_path(), ignored)) {
        Log::Warning("Directory does not exist");
        return std::nullopt;
    }
    if (!fs::exists(path, ignored)) {
        Log::Info("File does not exist");
        return std::nullopt;
    }
    auto bytes = ReadFile(path);
    if (bytes) {
        Log::Info("Loaded Data from: {}", LoggedPath(path));
    } else {
        Log::Warning("Failed To Load Data from: {}", LoggedPath(path));
        Log::Warning("Error: cannot read {}", path.filename().string());
    }
    return bytes;
}

bool ImageDownloadManager::saveImage(const fs::path& path, std::string_view png) {
    if (const auto failure = StoreFile(path, png)) {
        WarnOfFailedSave(path, *failure);
        return false;
    }
    Log::Info("Saved Data to: {}", LoggedPath(path));
    return true;
}
