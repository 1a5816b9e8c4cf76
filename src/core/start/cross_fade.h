#pragma once

#include <memory>

#include "engine/scene/component.h"

class Image;
struct SceneLoad;

// Softens a change of scene: it keeps the last picture of the old one, lets the new one in, and fades the picture away
// over it.
class SceneCrossFade final : public Component {
public:
    std::shared_ptr<SceneLoad> ao;  // the held load to release
    Ref<Image> picture;
    float fadeTime = 2;

    // Each call captures the screen anew.
    void DoCrossFadeToScene() { Start(Capture()); }

private:
    void FrameStep() override;
    Sequence Capture();
};
