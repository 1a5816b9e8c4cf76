#pragma once

#include "engine/scene/object.h"

class Image;

// The scorch that a blast leaves on the ground. It fades away.
class TerrainTrack final : public Component {
public:
    void Initialize(float radius);
    void FrameStep() override;

    float lifetime = 10;
    float t = 0;
    Ref<Image> spriteRenderer;
    float startAlpha = 1;
    bool randomRotation = true;
};

// The crater mark's template: `Instantiate<TerrainTrack>(BuildCraterMark, point).Initialize(takhrib)`.
void BuildCraterMark(Object& root);
