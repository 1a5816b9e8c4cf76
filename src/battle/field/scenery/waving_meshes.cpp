/*
 * Bends pictures by moving the vertices of a grid. MakeMeshData builds the grid and remembers its
 * rest positions; each frame a subclass passes Deform a rule that turns those into new places.
 * Motion is weighted by row, so one edge stays fixed.
 */
#include "battle/field/scenery/waving_meshes.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

void GridMesh::Setup() {
    renderer = object().Get<MeshRenderer>();
}

// Both segment counts must be at least 1, as they are divided by.
void GridMesh::MakeMeshData() {
    Mesh mesh;
    const int across = widthSegments + 1;
    for (int row = 0; row <= heightSegments; ++row) {
        for (int column = 0; column <= widthSegments; ++column) {
            const Vec2 uv{static_cast<float>(column) / static_cast<float>(widthSegments), ShareOf(row)};
            mesh.uv.push_back(uv);
            mesh.vertices.push_back({uv.x * width - width / 2, uv.y * height});
            if (row == heightSegments || column == widthSegments) continue;
            // Vertices run row by row. With 3 columns across is 4, so the cell at row 1, column 2
            // has its corners at 6, 7, 10 and 11.
            const int here = row * across + column;
            const int above = here + across;
            mesh.triangles.insert(mesh.triangles.end(), {here, above, here + 1, here + 1, above, above + 1});
        }
    }
    initialVertexPos_ = mesh.vertices;
    renderer->mesh = std::move(mesh);
    lastSliceX_ = widthSegments;
    lastSliceY_ = heightSegments;
}

void GridMesh::Deform(const std::function<Vec2(Vec2, int, int)>& place) {
    if (widthSegments != lastSliceX_ || heightSegments != lastSliceY_) MakeMeshData();
    std::vector<Vec2>& vertices = renderer->mesh.vertices;
    const int across = widthSegments + 1;
    // Starts from the rest position, never from last frame's, so no bend piles up.
    for (int i = 0; i < std::ssize(vertices); ++i) vertices[i] = place(initialVertexPos_[i], i / across, i % across);
}

void TuskoFoliage::Launch() {
    // A pace of its own keeps neighbouring plants from swaying in step.
    rndValue = Random::Range(0.5f, 1.5f);
    MakeMeshData();
}

void TuskoFoliage::FrameStep() {
    t += Time::Delta() * rndValue;
    offset = std::sin(t) * wind;
    bendType == TuskoFoliageBendType::Flag ? WaveCloth() : BendStalk();
}

// The centre line keeps its length: each segment leans further than the one below, and droops once it lies flat.
void TuskoFoliage::BendStalk() {
    const float segment = height / static_cast<float>(heightSegments);
    const auto otherLeg = [segment](float leg) { return std::sqrt(std::max(segment * segment - leg * leg, 0.f)); };
    std::vector<Vec2> centres(1);
    for (int row = 1; row <= heightSegments; ++row) {
        const float lean = offset * ShareOf(row);
        const float droop = std::abs(lean) - segment;
        // With segments of 25, a lean of 10 rises by 22.9, while a lean of 30 goes 24.5 sideways
        // and 5 down.
        const Vec2 step = droop < 0 ? Vec2{lean, otherLeg(lean)} : Vec2{std::copysign(otherLeg(droop), offset), -droop};
        centres.push_back(centres.back() + step);
    }
    Deform([&centres](Vec2 atRest, int row, int) {
        if (row == 0) return atRest;
        // Turns the row square to its segment; an upright one points at 90 degrees and gets no
        // turn.
        return centres[row] + Vec2{atRest.x, 0}.Rotated((centres[row] - centres[row - 1]).Degrees() - 90);
    });
}

void TuskoFoliage::WaveCloth() {
    Deform([this](Vec2 atRest, int row, int column) {
        // Uses the shared clock rather than t, so flags with equal settings wave together.
        const Vec2 wave{std::sin(Time::Now() * flagMulY + static_cast<float>(row)),
                        std::cos(Time::Now() * flagMulx + static_cast<float>(column))};
        return atRest + wave * wind * ShareOf(row);
    });
}

void Background6WaterWave::FrameStep() {
    Deform([this](Vec2 atRest, int row, int column) {
        // Columns are one radian apart, which puts a crest about every 6.3 columns.
        const float swell = wavePower * std::cos(Time::Now() * waveSpeed + static_cast<float>(column));
        return atRest + Vec2{0, swell * (1 - ShareOf(row))};
    });
}
