#include "battle/field/layers.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"

namespace {

// Burrows straight on at half speed once it is in the ground. It blasts on a tank, or when it breaks out again.
class BltTunel final : public Shellik {
public:
    Ref<Object> jackHammerObject;

private:
    void TriggerEnter(Collider& other) override {
        if (IsTerrain(other)) DigIn();
        if (TankOf(other)) Blow();
    }

    void TriggerExit(Collider& other) override {
        if (IsTerrain(other) && !explided && CountBounce()) Blow();
    }

    void DigIn() {
        if (explided || rg->gravityScale <= 0) return;
        jackHammerObject->SetActive(true);
        rg->velocity = rg->velocity / 2;
        rg->gravityScale = 0;
    }

    void Blow() {
        if (std::exchange(explided, true)) return;
        jackHammerObject->Require<AudioSource>().Stop();  // the burrow fades with the trail, but the drilling ends here
        explode(Position(), false);
        Finish();
    }
};

// The burrow that closes behind the mole, and the earth that it kicks back. They fade with its trail.
Object& AddBurrow(Object& trail) {
    Object& burrow = trail.AddChild("burrow").Sorted(layer::Ground, 50).Hidden();
    burrow.Add<AudioSource>("drillLoop").loop = true;
    AddParticles(burrow, {.sprite = "fx/dot",
                          .ratePerDistance = 0.3f,
                          .loop = true,
                          .delay = 0.2f,  // until it is well under the grass
                          .lifetime = 1.1f,
                          .size = {24, 30},
                          .startColors = {Color::Hex(0x38243a)},
                          .sizeOverLife = {1, 1, 1, 0.9f, 0},
                          .alphaOverLife = {1}});
    AddParticles(burrow, {.sprite = "fx/dirt",
                          .rate = 50,
                          .bursts = {{0, 14}},
                          .duration = 30,
                          .lifetime = {0.3f, 0.6f},
                          .speed = {90, 240},
                          .size = {6, 12},
                          .spin = {-400, 400},
                          .direction = 180,
                          .spread = 90,
                          .gravity = {0, -500},
                          .startColors = {hue::Earth, hue::Sand}});
    return burrow;
}

Shellik& Tunnel(Object& root) {
    auto& mole = root.Add<BltTunel>();
    mole.jackHammerObject = AddBurrow(*root.Find("trail"));
    return mole;
}

using namespace hue;

// clang-format off
const WeaponEntry mole{{
    .id = 58,
    .templates = {
        {58, {Tunnel, {"mole", Trail::Streak, Sand}, {Blast::Dirt, 78, 38},
              {.radius = 12, .seeForward = true, .trigger = true}, {Muzzle::Puff, "shotThrow"}}},
    },
}};
// clang-format on

}  // namespace
