/*
 * Sounds when it hits something and leaves the blast to the fuse in `FuseShell::FrameStep`, since
 * `Contact` does not call `Burst`.
 */
#include "battle/weapons/bouncing/fuse_shell.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "ui/sound/sfx_manager.h"

namespace {

// Clatters about until its fuse runs out, whatever it meets.
class bltGranade final : public FuseShell {
    void Contact(const Collision&) override {
        // Further contacts stay silent until a contact ends and clears the flag, so touching two
        // things at once clinks once.
        if (!std::exchange(entered, true)) OverlapGameSound("GrenadeImpactMetal_01");
    }

    void ContactEnd(const Collision&) override { entered = false; }

    bool entered = false;
};

using namespace hue;

// clang-format off
const WeaponEntry grenade{{
    .id = 6,
    .traits = {.botNever = true},
    .templates = {
        {6, {kind::Of<bltGranade>, {"grenade", Trail::Sparks, Amber}, {Blast::Fire, 75, 36},
             {.radius = 8, .bounciness = 0.2f, .friction = 0.9f, .angularDrag = 4, .spin = 1000},
             {Muzzle::Puff, "shotThrow", "fuseLoop"}}},
    },
}};
// clang-format on

}  // namespace
