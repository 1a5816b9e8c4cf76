#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kLongestSide = 4096;
constexpr int kBitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(fmt::format("Cannot read a picture: {}", SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

Bitmap Premultiplied(Surface surface) {
    if (surface->w > kLongestSide || surface->h > kLongestSide) throw std::runtime_error("A picture is too large");
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Bitmap bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    const auto* first = static_cast<const Pixel*>(surface->pixels);
    bitmap.pixels.assign(first, first + bitmap.width * bitmap.height);
    for (Pixel *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; ++pixel) {
        if (pixel->a == 255) continue;
        pixel->r = (pixel->r * pixel->a + 127) / 255;
        pixel->g = (pixel->g * pixel->a + 127) / 255;
        pixel->b = (pixel->b * pixel->a + 127) / 255;
    }
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height), pixels(width * height, fill) {}

Bitmap Bitmap::Decode(std::string_view png) {
    return Premultiplied(Own(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), true)));
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    return Premultiplied(Own(IMG_Load(file.c_str())));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, kBitsPerPixel,
                                               width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}
