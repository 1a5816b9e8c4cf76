/*
 * Turns each active image's quad into world-space corners once, then paints shifted copies of them
 * with the painter set to world space and silhouettes.
 */
#include "engine/render/rim.h"

#include "engine/render/image.h"
#include "engine/render/pipeline/draw_order.h"
#include "engine/render/pipeline/painter.h"
#include "engine/scene/object.h"

// Each image's silhouette is stamped a few times, in a circle around its place.
void Rim::Draw(Painter& painter) {
    constexpr int kStamps = 8;
    if (!subject_) return;
    const Affine view = painter.WorldToCanvas();
    painter.UseWorldSpace();
    painter.UseSilhouettes();
    for (const Image* image : subject_->GetAllInChildren<Image>()) {
        if (!image->sprite || !image->object().IsActiveInScene()) continue;
        const SpriteFrame& frame = image->sprite.Frame();
        const Affine toWorld = WorldMatrixAsDrawn(image->object(), view);
        auto corners = QuadCorners(image->Bounds(), frame.uv);
        // Corners reach world space before they are shifted, so an image's own scale or rotation
        // leaves the rim's width alone.
        for (Vertex& corner : corners) corner.position = toWorld.Point(corner.position);

        for (int i = 0; i < kStamps; ++i) {
            // Stamps lie 45 degrees apart, so i = 2 shifts by the full width at 90 degrees.
            const Vec2 shift = Vec2::FromDegrees(360.f * static_cast<float>(i) / kStamps) * width_;
            auto stamp = corners;
            for (Vertex& corner : stamp) corner.position += shift;
            painter.Convex(frame.texture, stamp);
        }
    }
}
