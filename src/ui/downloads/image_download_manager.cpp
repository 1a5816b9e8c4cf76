/*
 * Serves pictures from files on the device and fetches those it lacks. Setup reads the index and
 * drops old entries; DownloadImage then looks an address up through FindCached and, without a
 * usable file, starts _downloadImage, which ends in Remember. Entries are found by KeyOf of the
 * address, both when stored and when sought, so the two sides must keep using the same key. Each
 * change to the list is followed by WriteIndex, which stores the whole list again.
 */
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
#include "net/url.h"
#include "platform/services.h"
#include "ui/downloads/stored_files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kIndexFileName = "downlaod.dat";
// 32 << 20 is 33,554,432 bytes, or 32 MiB.
constexpr net::HttpLimits kPictureLimits{.maxBytes = 32 << 20};

// Not from the game's random source: two runs with one seed would give the same name to different pictures.
std::string RandomFileName() {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    // Each underscore is replaced and the dot stays. Eleven places with 36 choices make a repeated
    // name so unlikely that no check for an existing file is made.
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

bool IsLoopback(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// The game's own server listens on a new port at each start and serves the same pictures, so on this device the
// port of its addresses is no part of what names a picture.
std::string KeyOf(const std::string& address) {
    const auto url = net::Url::Parse(address);
    if (!url || !IsLoopback(url->host)) return address;
    // With the same scheme, host and target, ports 5001 and 6002 give one key. Addresses on other
    // hosts keep their port.
    return fmt::format("{}://{}{}", url->scheme, url->host, url->target);
}

void RemoveFile(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

}  // namespace

void ImageDownloadManager::Setup() {
    // Any further instance stops here, before it reads or rewrites the index.
    if (!BecomeSoleInstance(*this)) return;
    pathToSaveImage = platform::Device().dataFolder;
    downloadedDataFileName = pathToSaveImage / kIndexFileName;
    downloadedDictionary = ReadIndex(downloadedDataFileName);
    ForgetExpired();
}

void ImageDownloadManager::ForgetExpired() {
    const DateTime oldest = Time::Wall() - kLifetime;
    // The picture files lie in the data folder itself: an entry that names another file is not followed.
    const auto expired = [&](const DownloadedImage& entry) {
        // ExpireDate holds the time of download, so the test is against now less 14 days. An entry
        // from the 1st at noon goes once the 15th at noon has passed.
        if (entry.ExpireDate >= oldest) return false;
        if (fs::path(entry.FileName).parent_path() == pathToSaveImage) RemoveFile(entry.FileName);
        return true;
    };
    if (std::erase_if(downloadedDictionary, expired) > 0) WriteIndex();
}

void ImageDownloadManager::DownloadImage(const std::string& url, Callback<TexturePtr> callback) {
    const std::string address = StripQuotes(url);
    // An entry whose file is missing or no longer decodes also gives null here, and the picture is
    // fetched again.
    if (const TexturePtr cached = FindCached(address)) return callback(cached);
    Start(_downloadImage(address, pathToSaveImage, std::move(callback)));
}

TexturePtr ImageDownloadManager::FindCached(const std::string& url) const {
    const auto entry = std::ranges::find(downloadedDictionary, KeyOf(url), &DownloadedImage::Url);
    if (entry == downloadedDictionary.end()) return nullptr;
    const auto png = loadImage(entry->FileName);
    return png ? Texture::FromPng(*png) : nullptr;
}

// The address and callback are taken by value because the coroutine outlives the call to
// DownloadImage, whose locals they come from.
Sequence ImageDownloadManager::_downloadImage(std::string url, fs::path savePath, Callback<TexturePtr> callback) {
    auto request = net::HttpRequest::Get(url, kPictureLimits);
    do {
        // Waiting before the first Poll keeps the callback out of the frame that asked, even when
        // the request ends at once.
        co_await NextFrame();
    } while (!request.Poll());

    // Decoded before anything is stored, so a reply that is not a picture never enters the cache.
    const TexturePtr texture = request.Succeeded() ? Texture::FromPng(request.Body()) : nullptr;
    if (!texture) {
        Log::Error("{}: {}", url, request.Succeeded() ? "Not a picture" : request.Error());
        callback(nullptr);
        co_return;
    }
    Log::Info("Success");
    callback(texture);
    // Entered in the index only after the file is written. A failed save costs no more than
    // another download later, as the caller already has its texture.
    if (const fs::path file = savePath / RandomFileName(); saveImage(file, request.Body())) Remember(url, file);
}

// An address has one entry: the new file takes the place of one that was lost, damaged or fetched alongside it.
void ImageDownloadManager::Remember(const std::string& url, const fs::path& file) {
    const std::string key = KeyOf(url);
    // The files go first, while the entries still hold their names. When two downloads of one
    // address overlap, the later to finish deletes the file of the earlier.
    for (const DownloadedImage& entry : downloadedDictionary) {
        if (entry.Url == key && fs::path(entry.FileName).parent_path() == file.parent_path())
            RemoveFile(entry.FileName);
    }
    std::erase_if(downloadedDictionary, [&](const DownloadedImage& entry) { return entry.Url == key; });
    downloadedDictionary.push_back({key, file, Time::Wall()});
    WriteIndex();
}

void ImageDownloadManager::WriteIndex() {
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
