#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// Shows a sprite, in the interface and in the world alike. It covers its object's rectangle; on an object without one
// it has the sprite's own size, with the sprite's pivot on the object's position.
class Image : public Renderer {
public:
    enum class Fit {
        Stretch,     // a sprite that has borders is sliced
        KeepAspect,  // as large as fits, centred
        Tile,        // repeated from the bottom left
    };
    // How the part that `fillAmount` shows grows.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    Image() = default;
    explicit Image(Sprite sprite, Fit fit = Fit::Stretch) : sprite(std::move(sprite)), fit(fit) {}
    // A plain rectangle of one colour.
    explicit Image(Color solidColor) : solid(true) { color = solidColor; }

    void Draw(Painter& painter) override;
    Rect Bounds() const override;
    // Its slices, tiles and fills all lie inside its bounds.
    std::optional<Extent> Reach() const override { return Extent{Bounds()}; }

    Sprite sprite;
    Fit fit = Fit::Stretch;
    // Without a sprite an image draws nothing, unless it is solid.
    bool solid = false;
    bool flipX = false;
    bool flipY = false;
    // Scales the borders of a sliced sprite and the tiles of a tiled one. Borders also shrink when they do not fit.
    float detailScale = 1;

    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
    float fillStartAngle = 90;  // of the round fills; 90 is the top
};

// Paints a sprite stretched over an area, sliced if it has borders.
void PaintSprite(Painter& painter, const Sprite& sprite, const Rect& area);
