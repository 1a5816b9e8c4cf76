/*
 * Breaks an image into textured pieces and hands each to the painter. Draw settles the area, then
 * takes it whole, in tiles or in slices; each piece is mirrored within the whole area and, when
 * partly filled, cut against it, so that the pieces flip and fill as one picture. PaintSprite
 * shares only the slicing and leaves out flips and fills.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/pipeline/painter.h"
#include "engine/scene/object.h"

namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr float kQuarterTurn = 90;
constexpr float kSmallestTile = 2;

// The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 gets min(4, 2) and becomes 100
// by 100.
Rect FitInside(const Rect& area, Vec2 size) {
    return Rect::Around(area.Centre(), size * std::min(area.Width() / size.x, area.Height() / size.y));
}

// Calls `paint(area, uv)` for each of the up to nine pieces of a sprite stretched over an area.
template <typename Paint>
void Slice(const SpriteFrame& frame, const Rect& area, float scale, Paint paint) {
    const auto& [left, bottom, right, top] = frame.borders;
    if (left + bottom + right + top == 0) return paint(area, frame.uv);
    // Both directions shrink alike, so that round corners stay round.
    if (left + right > 0) scale = std::min(scale, area.Width() / (left + right));
    if (bottom + top > 0) scale = std::min(scale, area.Height() / (bottom + top));
    const Rect& uv = frame.uv;
    const Vec2 uvPerUnit{uv.Width() / frame.size.x, uv.Height() / frame.size.y};
    // Borders of 30 left and right on an area 40 wide bring the scale to 2/3: each takes 20, and
    // nothing is left for the middle column.
    const std::array x{area.min.x, area.min.x + left * scale, area.max.x - right * scale, area.max.x};
    const std::array y{area.min.y, area.min.y + bottom * scale, area.max.y - top * scale, area.max.y};
    // Texture cuts use the unscaled borders, so a shrunken border still shows its whole share of
    // the sprite.
    const std::array u{uv.min.x, uv.min.x + left * uvPerUnit.x, uv.max.x - right * uvPerUnit.x, uv.max.x};
    const std::array v{uv.min.y, uv.min.y + bottom * uvPerUnit.y, uv.max.y - top * uvPerUnit.y, uv.max.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
            if (!piece.IsEmpty()) paint(piece, Rect{{u[column], v[row]}, {u[column + 1], v[row + 1]}});
        }
    }
}

template <typename Paint>
void Tile(const SpriteFrame& frame, const Rect& area, float scale, Paint paint) {
    // With a size or scale of 0 and no lower limit, the loops below would not move on.
    const Vec2 tile{std::max(frame.size.x * scale, kSmallestTile), std::max(frame.size.y * scale, kSmallestTile)};
    const auto paintFrom = [&](const Rect& piece) {
        // A tile cut to 15 of 60 shows the first quarter of the sprite; a repeating texture over
        // 300 with tiles of 100 gets 3 and wraps.
        const Vec2 shown{piece.Width() / tile.x, piece.Height() / tile.y};
        paint(piece, Rect{frame.uv.min, frame.UvAt(shown)});
    };
    if (frame.texture->repeats) return paintFrom(area);
    for (float y = area.min.y; y < area.max.y; y += tile.y) {
        for (float x = area.min.x; x < area.max.x; x += tile.x) {
            paintFrom({{x, y}, {std::min(x + tile.x, area.max.x), std::min(y + tile.y, area.max.y)}});
        }
    }
}

Rect Flipped(Rect piece, const Rect& area, bool flipX, bool flipY) {
    // Corners trade places but keep their uv, which is what mirrors the picture: in an area from 0
    // to 100, a piece from 0 to 30 runs from 100 back to 70.
    const Vec2 mirror = area.min + area.max;
    if (flipX) piece = {{mirror.x - piece.min.x, piece.min.y}, {mirror.x - piece.max.x, piece.max.y}};
    if (flipY) piece = {{piece.min.x, mirror.y - piece.min.y}, {piece.max.x, mirror.y - piece.max.y}};
    return piece;
}

void CutToStraightFill(Polygon& piece, const Rect& area, Image::Fill fill, float amount) {
    const bool forward = fill == Image::Fill::FromLeft || fill == Image::Fill::FromBottom;
    const bool horizontal = fill == Image::Fill::FromLeft || fill == Image::Fill::FromRight;
    const Vec2 axis = horizontal ? Vec2{1, 0} : Vec2{0, 1};
    // The direction points to the part that stays. FromRight at 0.25 cuts at 0.75 of the width and
    // keeps what lies to the right.
    piece.Cut(Lerp(area.min, area.max, forward ? amount : 1 - amount), forward ? -axis : axis);
}

void PaintFilled(Painter& painter, const Image& image, const Rect& area, Polygon piece) {
    const TexturePtr& texture = image.sprite.Frame().texture;
    if (image.fill != Image::Fill::Clockwise && image.fill != Image::Fill::CounterClockwise) {
        CutToStraightFill(piece, area, image.fill, image.fillAmount);
        return painter.Convex(texture, piece.Corners());
    }
    const float sweep = image.fillAmount * kFullTurn;
    // Angles grow counterclockwise, so a clockwise fill starts its sweep early and ends it at
    // `fillStartAngle`: from 90 at 0.25 it covers 0 to 90, the top right quarter.
    const float start = image.fillStartAngle - (image.fill == Image::Fill::Clockwise ? sweep : 0);
    // Only a wedge of up to half a turn is convex.
    for (float done = 0; done < sweep; done += kHalfTurn) {
        Polygon wedge = piece;
        // Two half-planes make a wedge. A sweep of 270 takes two passes, 0 to 180 and 180 to 270,
        // counted from `start`.
        wedge.Cut(area.Centre(), Vec2::FromDegrees(start + done + kQuarterTurn));
        wedge.Cut(area.Centre(), Vec2::FromDegrees(start + std::min(sweep, done + kHalfTurn) - kQuarterTurn));
        painter.Convex(texture, wedge.Corners());
    }
}

}  // namespace

Rect Image::Bounds() const {
    const Rect rect = object().LocalRect();
    if (rect.Size() != Vec2{}) return rect;
    const Rect own = sprite.Bounds();
    // A flip mirrors about the pivot at the origin: for -10 to 30 the shift is 20, giving -30 to
    // 10.
    const Vec2 shift{flipX ? own.min.x + own.max.x : 0, flipY ? own.min.y + own.max.y : 0};
    return {own.min - shift, own.max - shift};
}

void Image::Draw(Painter& painter) {
    Rect area = Bounds();
    // The negated test also stops a NaN amount.
    if ((!sprite && !solid) || area.IsEmpty() || !(fillAmount > 0)) return;
    const SpriteFrame& frame = sprite.Frame();
    if (sprite && fit == Fit::KeepAspect) area = FitInside(area, frame.size);

    // The opaque core of a sprite stretched over the area, or of each of its slices; tiles are left alone.
    const Rect core{frame.UvAt(frame.opaque.min), frame.UvAt(frame.opaque.max)};
    const bool showsCore = !sprite || (fit != Fit::Tile && !frame.opaque.IsEmpty());
    const auto paint = [&](const Rect& piece, const Rect& uv) {
        const Rect placed = Flipped(piece, area, flipX, flipY);
        if (fillAmount >= 1 && showsCore) return painter.OpaqueQuad(frame.texture, placed, uv, core);
        if (fillAmount >= 1) return painter.Quad(frame.texture, placed, uv);
        PaintFilled(painter, *this, area, Polygon(placed, uv));
    };
    if (!sprite || fit == Fit::KeepAspect) {
        paint(area, frame.uv);
    } else if (fit == Fit::Tile) {
        Tile(frame, area, detailScale, paint);
    } else {
        Slice(frame, area, detailScale, paint);
    }
}

void PaintSprite(Painter& painter, const Sprite& sprite, const Rect& area) {
    const SpriteFrame& frame = sprite.Frame();
    Slice(frame, area, 1, [&](const Rect& piece, const Rect& uv) { painter.Quad(frame.texture, piece, uv); });
}
