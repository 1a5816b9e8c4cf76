/*
 * A first hit, or an earlier call from a subclass, replaces the shell with one part per listed
 * direction, and the shell then ends.
 */
#include "battle/weapons/clusters/splitting_shell.h"

#include "engine/core/lists.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr Color kPartTint{0.3254902f, 1, 0};

}  // namespace

void SplittingShell::Contact(const Collision& hit) {
    if (IsFirstHit(hit)) Split();
}

void SplittingShell::Split() {
    if (split_) return;
    split_ = true;
    explided = true;  // no hit after this one counts
    ShowEffect(splitParticle, Position());
    PlayGameSound("ClusterExplosion");
    for (int i = 0; i < Count(directions); ++i) {
        const Vec2 force = LaunchForce(Vec2::FromDegrees(directions[i]), throwFactor);
        // Each part takes the damage share at its direction's index, so reordering the directions
        // also moves the damage.
        const auto damage = static_cast<float>(PartDamage(i, Count(directions)));
        Instantiate<Shellik>(SingleShotPart, Position()).ShotSilently(force, Origin(), damage, kPartTint);
    }
    Finish();
}
