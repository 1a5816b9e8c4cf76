#pragma once

#include "battle/field/terrain/terrain_manager.h"
#include "engine/render/sprite.h"

class LineRenderer;
class MeshRenderer;

// Adds the two triangles between the vertex pairs `quad` and `quad` + 1 of a strip.
void AppendStripQuad(std::vector<int>& triangles, int quad);

// The ink line and the lit rim along the top of the ground.
class TerrainLineRenderer final : public Component {
public:
    void SetMaterial(Sprite material);
    void SetVertices(const HeightLine& line);

    void Setup() override;

    Ref<LineRenderer> lr;
    int height = 4;  // the line's width
    float offset = 0;
};

// The band of grass, sand or snow on the surface. It sways in the wind, and is gone wherever the ground was hit.
class TerrainLine final : public Component {
public:
    void SetMaterial(Sprite material);
    // Keeps the band as it was when a point of the map has no surface flag.
    void Refresh();

    void FrameStep() override;

    Ref<MeshRenderer> meshRenderer;
    int h = 10;
    int offset = 0;
    float t = 0;
    float windPower = 0;
    float windSpeed = 0;

private:
    bool started_ = false;
};
