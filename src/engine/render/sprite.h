#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

// The edges of a sprite that keep their size when it is sliced, in units.
struct Borders {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// Where a sprite lies on its texture, and how large it is in the game.
struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    Rect uv;
    Vec2 size;
    Vec2 pivot;  // a fraction of the size, from the bottom left
    Borders borders;
    // A rectangle in which every pixel is wholly opaque, as fractions of the size from the bottom left; empty when the
    // sprite has none worth knowing.
    Rect opaque;

    // The texture coordinates of a point given as a fraction of the sprite.
    Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }
};

// A named picture, such as "fx/glow". It is a cheap handle; an empty one draws nothing.
class Sprite {
public:
    Sprite() = default;
    // An unknown name logs an error and gives an empty sprite. An empty name gives one silently.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name ? name : "")) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    // The whole of a texture, one unit to the pixel. Empty for a null texture.
    explicit Sprite(TexturePtr texture);

    static bool Exists(std::string_view name);

    // Adds the sprites of a downloaded atlas, in place of any of the same names. `readPage` gives the PNG bytes of a
    // page that the index names; it is kept, and called when the page is drawn. A damaged index adds nothing and gives
    // false.
    static bool Mount(std::string_view index, const std::function<std::string(const std::string& file)>& readPage);

    explicit operator bool() const { return frame_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // An empty sprite has no name, no size and no texture.
    const SpriteFrame& Frame() const;
    const std::string& Name() const { return Frame().name; }
    Vec2 Size() const { return Frame().size; }
    // The sprite at its own size, with its pivot at the origin.
    Rect Bounds() const;

private:
    std::shared_ptr<const SpriteFrame> frame_;
};
