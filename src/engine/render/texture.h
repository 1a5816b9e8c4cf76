#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct DrawList;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture that can be drawn with. It only knows where its pixels come from: nothing is decoded, rendered or given to
// the graphics card until a frame shows it. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // An atlas page, whose size is known beforehand. `load` gives its PNG bytes whenever the pixels are needed again.
    static TexturePtr FromLoader(int width, int height, std::function<std::string()> load);
    static TexturePtr FromBitmap(Bitmap bitmap);
    // One channel of coverage, drawn as white of that strength, and written a block at a time as a glyph atlas is. It
    // keeps no pixels: a block waits only until the graphics card has it, and the card keeps them while it lives.
    static TexturePtr Coverage(int width, int height);
    // The same for pictures in colour: four premultiplied bytes a pixel, red first, as a colour glyph is.
    static TexturePtr ColourBlocks(int width, int height);
    // Null for what is not a picture.
    static TexturePtr FromPng(std::string_view bytes);
    // A render texture: it shows what `SetDrawing` was last given, as a camera's target does.
    static TexturePtr RenderTarget(int width, int height);
    static const TexturePtr& White();
    // How many are alive, drawn or not: a long session should not pile them up.
    static int LiveCount();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The texture coordinates of a block of pixels counted from the top left.
    Rect UvOf(int x, int y, int width, int height) const;

    // Overwrites a block of a coverage or colour block texture: `width` × `height` pixels, top row first.
    void Update(int x, int y, int width, int height, std::vector<std::uint8_t> coverage);
    void SetDrawing(std::shared_ptr<const DrawList> drawing);

    // Changes whenever the pixels may have, and no two textures share one, so a frame can tell what it painted before.
    // A render texture's pixels are those of its drawing.
    std::uint64_t Version() const { return version_; }
    const DrawList* Drawing() const { return drawing_.get(); }

    // Set these two before the texture is first drawn. The first wraps coordinates outside 0..1 round. The second gives
    // a page a half-size level, which smooths icons shown small but slows software GL by a quarter.
    bool repeats = false;
    bool hasHalfSize = false;

private:
    friend class Gpu;

    // Coverage, or colour, on its way to the graphics card.
    struct Block {
        int x, y, width, height;
        std::vector<std::uint8_t> coverage;
    };

    Texture(int width, int height);
    static std::uint64_t NextVersion();

    int width_;
    int height_;
    // The pixels come from one of these four.
    std::function<std::string()> load_;
    Bitmap bitmap_;
    std::shared_ptr<const DrawList> drawing_;
    bool coverage_ = false;
    bool colourBlocks_ = false;
    std::vector<Block> blocks_;
    std::uint64_t version_ = NextVersion();
    // Whether the graphics card's copy is behind: all of it, since it must be drawn again.
    bool stale_ = false;
};
