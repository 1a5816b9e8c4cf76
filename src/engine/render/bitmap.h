#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

// A colour as textures and vertices store it: red, green and blue are already multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture in memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Reads PNG, and throws when the picture is damaged or too large to draw.
    static Bitmap Decode(std::string_view bytes);

    // Meant for opaque pictures such as screen captures. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    bool operator==(const Bitmap&) const = default;
};
