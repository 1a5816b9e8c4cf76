/*
 * Makes the grounds and ornaments of a layout, from whole screens to banners and speech bubbles.
 * Most of them come down to an object from Page or Box with an Image on it. What they return is
 * the part a caller goes on with, to tint it, write on it or hang children on it.
 */
#include "ui/kit/surfaces.h"

#include "ui/kit/kit.h"

namespace kit {

Object& Screen(Object& parent, std::string name, int sortingLayer) {
    Object& screen = parent.AddChild(std::move(name)).Sorted(sortingLayer);
    Canvas::Make(screen);
    return screen;
}

Object& Page(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Stretched();
}

Image& Backdrop(Object& parent) {
    return Page(parent, "backdrop").Add<Image>(Sprite("kit/backdrop"));
}

Image& Veil(Object& parent, float opacity) {
    auto& veil = Page(parent, "veil").Add<Image>(palette::Ink.WithAlpha(opacity));
    veil.takesTaps = true;
    return veil;
}

Image& Picture(Object& parent, const Sprite& sprite, Place place) {
    return Box(parent, "picture", place).Add<Image>(sprite, Image::Fit::KeepAspect);
}

Image& Panel(Object& parent, const Sprite& sprite, Place place) {
    return Box(parent, "panel", place).Add<Image>(sprite);
}

Image& Tile(Object& parent, Tone tone, Place place) {
    return Panel(parent, Surface("tile", tone), place);
}

Image& Glow(Object& parent, Place place, Color color) {
    Image& glow = Panel(parent, "fx/glow", place);
    glow.color = color;
    return glow;
}

Image& Rays(Object& parent, Place place, Color color) {
    Image& rays = Panel(parent, "fx/rays", place);
    rays.color = color;
    Animate(rays.object(), Spin(rays.object(), 24));
    return rays;
}

Label& Ribbon(Object& parent, Tone tone, Place place, const Wording& text) {
    Image& ribbon = Panel(parent, Surface("ribbon", tone), place);
    // All measures follow the sprite's own height. In a place half as high the scale is 0.5, so
    // the lettering is 14 in size and leaves 42 of the width to the folded ends.
    const float scale = place.height / ribbon.sprite.Size().y;
    ribbon.detailScale = scale;
    return Title(ribbon.object(), {0, 6 * scale, place.width - 84 * scale, 46 * scale}, text, 28 * scale);
}

Object& Bubble(Object& parent, Place place, Vec2 tail) {
    constexpr float kCorner = 40;
    constexpr float kInset = 3;
    Object& bubble = Panel(parent, "kit/bubble", place).object();
    const Vec2 half = Vec2{place.width, place.height} / 2;
    // Compares how far the point lies beyond each pair of edges, not its bare distance. For a 300
    // by 100 bubble and a tail at (120, 90) that is -30 against 40, so the tail goes on a
    // horizontal edge although x is larger.
    const bool onSide = std::abs(tail.x) - half.x > std::abs(tail.y) - half.y;
    const auto alongEdge = [](float at, float reach) { return std::copysign(std::min(std::abs(at), reach), at); };
    // The root stays 40 from the corners and 3 inside the edge: (110, 47) in that example. In a
    // bubble too small for this the reach is held at 0, which puts the tail in the middle of the
    // edge.
    const Vec2 root =
        onSide ? Vec2{std::copysign(half.x - kInset, tail.x), alongEdge(tail.y, std::max(half.y - kCorner, 0.f))}
               : Vec2{alongEdge(tail.x, std::max(half.x - kCorner, 0.f)), std::copysign(half.y - kInset, tail.y)};
    // The tail sprite is drawn for the edge at negative y, so the opposite edge takes a half turn
    // and the sides a quarter turn each way.
    const float turn = onSide ? std::copysign(90.f, tail.x) : (tail.y > 0 ? 180 : 0);
    bubble.AddChild("tail").At(root).Rotated(turn).Add<Image>(Sprite("kit/bubble_tail"));
    return bubble;
}

}  // namespace kit
