#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"

namespace {

// Is pulled back toward the side it came from, all the way.
class BltBoomerang final : public Shellik {
    static constexpr float boomerangForce = 10000;

    void FrameStep() override {
        rg->AddForce({static_cast<float>(-startDirection) * boomerangForce * Time::Delta(), 0});
        Shellik::FrameStep();
    }
};

}  // namespace

Shellik& kind::Boomerang(Object& root) {
    return root.Add<BltBoomerang>();
}
