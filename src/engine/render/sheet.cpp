#include "engine/render/sheet.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1024;
constexpr int kColumnWidth = 8;
// Bounds the memory of a long stay in one scene. It is far more than any one frame shows.
constexpr std::size_t kMostSheets = 10;

std::vector<std::shared_ptr<Sheet>> sheets;
std::unordered_map<const Texture*, Sheet::Place> places;

}  // namespace

Sheet::Sheet() : texture_(Texture::FromLoader(kWidth, kHeight, nullptr)), filled_(kWidth / kColumnWidth) {
    texture_->hasHalfSize = true;
}

const Sheet::Place* Sheet::PlaceOf(const TexturePtr& picture) {
    if (!picture->hasHalfSize || picture->Height() > kHeight) return nullptr;
    if (const auto found = places.find(picture.get()); found != places.end()) return &found->second;
    for (const auto& sheet : sheets) {
        if (const auto uv = sheet->Add(picture)) return &(places[picture.get()] = {sheet, *uv});
    }
    if (sheets.size() == kMostSheets) StartAfresh();
    const auto& sheet = sheets.emplace_back(std::make_shared<Sheet>());
    return &(places[picture.get()] = {sheet, sheet->Add(picture).value()});
}

void Sheet::StartAfresh() {
    sheets.clear();
    places.clear();
}

// The picture goes as near to the top as it can. Corners are even, so that they are whole pixels at half size too.
std::optional<Rect> Sheet::Add(const TexturePtr& picture) {
    const int columns = (picture->Width() + kColumnWidth - 1) / kColumnWidth;
    const int height = picture->Height() + picture->Height() % 2;
    int top = kHeight, left = 0;
    for (int column = 0; column + columns <= std::ssize(filled_); ++column) {
        const int free = *std::max_element(filled_.begin() + column, filled_.begin() + column + columns);
        if (free >= top) continue;
        top = free;
        left = column;
    }
    if (top + height > kHeight) return std::nullopt;
    std::fill_n(filled_.begin() + left, columns, top + height);
    rows_ = std::max(rows_, top + height);
    pieces_.push_back({picture, left * kColumnWidth, top});
    return texture_->UvOf(left * kColumnWidth, top, picture->Width(), picture->Height());
}
