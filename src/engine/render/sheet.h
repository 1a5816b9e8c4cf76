#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

// A large texture on which small pictures are laid as they are first shown. They then share draw calls, and the
// graphics card holds only what the scene has used, not every ammo or chest for the sake of one.
class Sheet {
public:
    // A picture and its top left corner on the sheet, in pixels.
    struct Piece {
        TexturePtr picture;
        int x = 0, y = 0;
    };

    // Where a picture is drawn from.
    struct Place {
        std::shared_ptr<const Sheet> sheet;
        Rect uv;
    };

    Sheet();

    // Finds the picture room if it has none yet. Null for one that is drawn from a texture of its own; otherwise good
    // until the next call.
    static const Place* PlaceOf(const TexturePtr& picture);
    // Pictures get new places from now on. The old sheets last as long as a draw list shows them.
    static void StartAfresh();

    // It has no pixels of its own: whoever draws with it copies the pieces in.
    const TexturePtr& texture() const { return texture_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    // How far down from the top its pieces reach, in pixels.
    int Rows() const { return rows_; }

private:
    std::optional<Rect> Add(const TexturePtr& picture);

    TexturePtr texture_;
    std::vector<Piece> pieces_;
    std::vector<int> filled_;  // how far down each narrow column is taken
    int rows_ = 0;
};
