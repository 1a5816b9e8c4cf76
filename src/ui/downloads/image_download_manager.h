#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/util/xml_fields.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

// One entry of the picture cache's index.
struct DownloadedImage {
    std::string Url;
    std::string FileName;
    DateTime ExpireDate;  // when it was downloaded, in the device's time: kLifetime later the entry and its file go

    XML_FIELDS(DownloadedImage, Url, FileName, ExpireDate)
};

// Turns the address of a picture that the server names into a texture: from the device when it was fetched before,
// otherwise over HTTP. One long-lived object.
class ImageDownloadManager final : public Component {
public:
    // How long a picture is kept from its download; then it is removed with its entry, and fetched again.
    static constexpr Duration kLifetime = std::chrono::days(14);

    static inline Ref<ImageDownloadManager> instance;

    std::vector<DownloadedImage> downloadedDictionary;
    std::filesystem::path downloadedDataFileName;
    std::filesystem::path pathToSaveImage;

    void Setup() override;

    // Calls back once: before returning for a cached picture, else in a later frame, with null when the download
    // fails. The picture is cached even when the callback's owner is gone by then.
    void DownloadImage(const std::string& url, Callback<TexturePtr> callback);

    static std::optional<std::string> loadImage(const std::filesystem::path& path);
    static bool saveImage(const std::filesystem::path& path, std::string_view png);

private:
    TexturePtr FindCached(const std::string& url) const;
    Sequence _downloadImage(std::string url, std::filesystem::path savePath, Callback<TexturePtr> callback);
    void Remember(const std::string& url, const std::filesystem::path& file);
    void ForgetExpired();
    void WriteIndex();
};
