#pragma once

#include "engine/render/mesh_renderer.h"

// A picture on a grid that stands on the middle of its bottom edge, for a subclass to bend every frame.
class GridMesh : public Component {
public:
    void MakeMeshData();

    void Setup() override;
    void Launch() override { MakeMeshData(); }

    Ref<MeshRenderer> renderer;
    int widthSegments = 3;
    int heightSegments = 2;
    float width = 100;
    float height = 100;

protected:
    // Moves each vertex to where `place` puts it. A grid whose segment counts have changed is made anew first.
    void Deform(const std::function<Vec2(Vec2 atRest, int row, int column)>& place);
    // 0 for the bottom row, 1 for the top one.
    float ShareOf(int row) const { return static_cast<float>(row) / static_cast<float>(heightSegments); }

private:
    std::vector<Vec2> initialVertexPos_;
    int lastSliceX_ = -1;
    int lastSliceY_ = -1;
};

enum class TuskoFoliageBendType { Foilage, Flag };

// A plant that bends in the wind, or a cloth that waves from its bottom edge.
class TuskoFoliage final : public GridMesh {
public:
    void Launch() override;
    void FrameStep() override;

    TuskoFoliageBendType bendType = TuskoFoliageBendType::Foilage;
    float wind = 2;
    float flagMulx = 1;
    float flagMulY = 1;
    float t = 0;
    float rndValue = 0;  // its own pace
    float offset = 0;    // the lean just now

private:
    void BendStalk();
    void WaveCloth();
};

// A stretch of water. The bottom row moves most and the top one not at all, so a sea hangs upside down.
class Background6WaterWave final : public GridMesh {
public:
    void FrameStep() override;

    float waveSpeed = 1;
    float wavePower = 10;
};
