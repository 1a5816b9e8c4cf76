#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

class Renderer;

// Shows everything drawn before its object's renderers as one picture of it, so that a screen that lies still under a
// modal dialog's veil is not painted again each frame. What is drawn from its object on, the veil itself included,
// stays live. The picture is taken when it is switched on, and again when the canvas changes size or what lies beneath
// changes in a way that the player sees: a renderer comes or goes, a text changes, or an image shows another sprite.
// Motion beneath stands still, and so do colours, which a pulse would otherwise change every frame.
// A picture is taken only of what has stood for a frame, so a counter that rolls beneath is painted live as it rolls.
class StillBeneath final : public Component {
public:
    // What a picture shows, as far as a player tells one apart from the next.
    struct Content {
        int width = 0, height = 0;  // pixels
        std::vector<Ref<Renderer>> renderers;
        std::vector<std::string> texts;
        std::vector<Sprite> sprites;  // of the images, which compare by what they point to

        bool operator==(const Content&) const = default;
    };

    // The one that holds the picture now, or null: the last switched on.
    static StillBeneath* Shown();

    // Whether the picture held shows this; else it is to be taken again.
    bool Holds(const Content& beneath) const { return picture_ && held_ == beneath; }
    // Whether this is what the frame before showed too, and so is worth a picture.
    bool Stands(const Content& beneath);
    const TexturePtr& Picture() const { return picture_; }
    void Keep(TexturePtr picture);

private:
    void Enabled() override;
    void Disabled() override;

    TexturePtr picture_;
    Content held_;
    Content seen_;  // in the frame before
};
