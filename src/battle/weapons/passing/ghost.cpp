#include "battle/weapons/kinds.h"
#include "battle/weapons/passing/weaving_shell.h"

namespace {

// Each ghost of a volley has its own pace and its own place in the wave.
class bltGhost final : public WeavingShell {
    static constexpr float kSpeedOffsets[] = {0, 25, -10, 3, 45, 50};
    static constexpr float kPhaseStep = 60;

    void Fired() override {
        MoveSpeed += kSpeedOffsets[volleyIndex % std::ssize(kSpeedOffsets)];
        _phase = kPhaseStep * static_cast<float>(volleyIndex) * kRadiansPerDegree;
        WeavingShell::Fired();
    }
};

}  // namespace

Shellik& kind::Ghost(Object& root) {
    return root.Add<bltGhost>();
}
