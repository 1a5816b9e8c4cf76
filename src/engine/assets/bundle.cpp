/*
 * Reads a zip file of atlas pages and data. Open unpacks each entry once, which checks it, then
 * keeps the data files in memory but only the index of a .png page; Read copies from memory or
 * unpacks the page again. The archive therefore stays open for as long as the Bundle lives.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include <algorithm>

#include "engine/render/sprite.h"

namespace {

constexpr zip_uint64_t kMaxUnpackedBytes = 256 << 20;

std::optional<std::string> Unpack(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) return std::nullopt;
    std::string bytes(entry.size, '\0');
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    // The entry's checksum is compared only by a read that meets its end.
    if (char beyond = 0; zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

BundlePtr Bundle::Open(const std::filesystem::path& file) {
    const std::shared_ptr<Bundle> bundle(new Bundle);
    bundle->archive_ = {zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard};
    zip_t* archive = bundle->archive_.get();
    if (!archive) return nullptr;

    bundle->name_ = file.filename();
    zip_uint64_t room = kMaxUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t entry;
        // The room is shared by all entries: after one of 200 MiB, another of 60 MiB is refused,
        // as 56 remain. Testing first keeps the unsigned subtraction from wrapping and limits what
        // Unpack allocates for the size an entry claims.
        if (zip_stat_index(archive, index, 0, &entry) != 0 || entry.size > room) return nullptr;
        room -= entry.size;
        auto bytes = Unpack(archive, entry);
        if (!bytes) return nullptr;
        if (std::string_view(entry.name).ends_with(".png")) {
            bundle->pages_[entry.name] = entry.index;
        } else {
            bundle->data_[entry.name] = std::move(*bytes);
        }
    }
    return bundle;
}

std::vector<std::string> Bundle::Entries() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : data_) names.push_back(name);
    for (const auto& [name, index] : pages_) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> Bundle::Read(std::string_view entry) const {
    if (const auto found = data_.find(entry); found != data_.end()) return found->second;
    const auto page = pages_.find(entry);
    zip_stat_t stat;
    if (page == pages_.end() || zip_stat_index(archive_.get(), page->second, 0, &stat) != 0) return std::nullopt;
    return Unpack(archive_.get(), stat);
}

bool Bundle::MountSprites() const {
    // Holds the bundle itself, so the archive stays open while a copy of this function is kept. A
    // page that cannot be read comes out empty.
    const auto readPage = [self = shared_from_this()](const std::string& page) {
        return self->Read(page).value_or("");
    };
    // Stops at the first index that fails; a bundle without any index counts as mounted.
    return std::ranges::all_of(data_, [&](const auto& entry) {
        return !entry.first.ends_with(".index") || Sprite::Mount(entry.second, readPage);
    });
}
