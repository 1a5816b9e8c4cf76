#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"

namespace {

// Bounces like a plain shell, but blasts where it comes to rest instead of fizzling out.
class BltBasketball final : public Shellik {
    void Rested() override {
        if (std::exchange(explided, true)) return;
        explode(Position(), penetrate);
        Finish(0);
    }
};

}  // namespace

Shellik& kind::Basketball(Object& root) {
    return root.Add<BltBasketball>();
}
