/*
 * Turns PNG bytes into premultiplied pixels, and writes pixels out as PNG, through libpng's
 * simplified calls. Each call's result goes through `Check`, which throws with libpng's own
 * message. The `Png` on the stack then frees libpng's state, on success and on a throw alike.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

#include "engine/core/files.h"

namespace {

constexpr png_uint_32 kLongestSide = 4096;

// libpng's state while one picture is read or written.
struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(this); }

    void Check(int succeeded, std::string_view failure) const {
        if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", failure, message));
    }
};

void Premultiply(Pixel& pixel) {
    if (pixel.a == 255 || pixel == Pixel{}) return;
    // Adding 127 rounds to the nearest value: 150 at alpha 200 gives 30127 / 255 = 118, where
    // plain division would give 117.
    pixel.r = (pixel.r * pixel.a + 127) / 255;
    pixel.g = (pixel.g * pixel.a + 127) / 255;
    pixel.b = (pixel.b * pixel.a + 127) / 255;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height), pixels(width * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    Png png;
    png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), "Cannot read a picture");
    // The header alone gives the size, so an oversized picture is refused before its pixels are
    // allocated; 4096 itself still passes.
    if (png.width > kLongestSide || png.height > kLongestSide) throw std::runtime_error("A picture is too large");
    // Set between the two reading calls, this makes libpng convert any kind of PNG to the four
    // bytes of a `Pixel`.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    png.Check(png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr), "Cannot read a picture");
    for (Pixel& pixel : bitmap.pixels) Premultiply(pixel);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    Png png;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.Check(png_image_write_to_file(&png, file.c_str(), false, pixels.data(), 0, nullptr),
              "Cannot write " + file.string());
}
