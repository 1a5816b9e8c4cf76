#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/render/pipeline/draw_list.h"

namespace {

std::atomic<int> living;

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height) {
    ++living;
}

Texture::~Texture() {
    --living;
}

int Texture::LiveCount() {
    return living;
}

std::uint64_t Texture::NextVersion() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

TexturePtr Texture::FromLoader(int width, int height, std::function<std::string()> load) {
    TexturePtr texture(new Texture(width, height));
    texture->load_ = std::move(load);
    return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
    TexturePtr texture(new Texture(bitmap.width, bitmap.height));
    texture->bitmap_ = std::move(bitmap);
    return texture;
}

TexturePtr Texture::FromPng(std::string_view bytes) {
    try {
        return FromBitmap(Bitmap::Decode(bytes));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

TexturePtr Texture::RenderTarget(int width, int height) {
    TexturePtr texture(new Texture(width, height));
    texture->SetDrawing(std::make_shared<DrawList>());
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

Rect Texture::UvOf(int x, int y, int width, int height) const {
    const auto at = [this](float column, float row) { return Vec2{column / width_, 1 - row / height_}; };
    return {at(x, y + height), at(x + width, y)};
}

void Texture::Update(int x, int y, const Bitmap& block) {
    if (x < 0 || y < 0 || x + block.width > bitmap_.width || y + block.height > bitmap_.height) {
        throw std::out_of_range("A texture update lies outside the texture");
    }
    if (block.pixels.empty()) return;
    for (int row = 0; row < block.height; ++row) std::copy_n(&block.At(0, row), block.width, &bitmap_.At(x, y + row));
    staleTop_ = staleTop_ < staleBottom_ ? std::min(staleTop_, y) : y;
    staleBottom_ = std::max(staleBottom_, y + block.height);
    version_ = NextVersion();
}

void Texture::SetDrawing(std::shared_ptr<const DrawList> drawing) {
    drawing_ = std::move(drawing);
    staleBottom_ = height_;
    version_ = NextVersion();
}
