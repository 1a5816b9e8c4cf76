/*
 * A skull shell marks a spot, and a tombstone made there lifts itself high above it and falls back
 * under its own arithmetic rather than the physics engine's. Fired() remembers the spot,
 * PhysicsStep() moves the stone down to it, and Land() blasts once and turns the pieces loose as
 * rubble. Those pieces are built together with the stone and stay unsimulated until it lands.
 */
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/image.h"
#include "ui/sound/sfx_manager.h"

namespace {

// The tombstone. It drops onto the spot where it is made, through anything, blasts once and is left as rubble.
class TombPart2 final : public Shellik {
public:
    std::vector<Ref<RigidBody>> rigids;

private:
    static constexpr float kDropHeight = 900;
    static constexpr float kGravity = 49;  // what `speed` gains in a second
    static constexpr float kScatterImpulse = 150;
    static constexpr float kScatterReach = 1000;
    static constexpr float kScatterLift = 3;

    void Fired() override {
        rg->Halt();
        // With no collider, nothing on the way down can stop the stone, and only the height test
        // in PhysicsStep() ends the fall.
        object().Require<Collider>().SetEnabled(false);
        startPos = Position();
        object().SetPosition(startPos + Vec2{0, kDropHeight});
    }

    void PhysicsStep() override {
        // Without this, a step after the landing would set off a second blast.
        if (explided) return;
        // The speed is added whole at each step. If Time::Delta() were 0.02, it would grow by 0.98
        // a step, and the 900 units would be covered on step 43.
        speed -= kGravity * Time::Delta();
        object().SetPosition(Position() + Vec2{0, speed});
        if (Position().y <= startPos.y) Land();
    }

    // Empty, so that a call to Lost() does not end the stone while it is far above its spot.
    void Lost() override {}

    void Land() {
        explided = true;
        // The last step usually carries the stone below the spot, so it is put back before the
        // blast and before Scatter() measures distances from there.
        object().SetPosition(startPos);
        explode(startPos, false);
        Vanish();
        for (const auto& piece : rigids) Scatter(*piece);
        Remove();  // which gives its count back
    }

    void Scatter(RigidBody& piece) const {
        const Vec2 away = piece.object().Position() - startPos;
        // The push fades with distance: a foot 17 across and 17 up is about 24 away and gets
        // roughly 146 of the 150.
        const float strength = Lerp(0.f, kScatterImpulse, 1 - away.Length() / kScatterReach);
        piece.object().Sorted(layer::Objects);
        piece.simulated = true;
        // The lift tilts the push a little upward, and it also gives a direction to a piece that
        // lies exactly on the spot.
        piece.AddImpulse((away + Vec2{0, kScatterLift}).Normalized() * strength);
    }

    Vec2 startPos;
    float speed = 0;  // units a physics step
};

// Does no harm itself: it marks the spot for the tombstone.
class BltTomb final : public Shellik {
    void Launch() override {
        Shellik::Launch();
        OverlapGameSound("TombMuzzle");
    }

    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        ShowEffect(particle, Position());
        // The stone is fired with no force because it does its own moving.
        Instantiate<Shellik>(ShellTemplate(PartOf(46)), Position())
            .Shot({}, Origin(), static_cast<float>(PartDamage(0) + TankDamage));
        Finish(0);
    }
};

// A shaft of pale light, with a skull rising in it.
void BuildOmen(Object& root) {
    BeginEffect(root, "whistle");
    AddParticles(root, {.sprite = "shells/fx/pillar",
                        .bursts = {{0, 1}},
                        .lifetime = 0.9f,
                        .size = 110,
                        .startColors = {hue::Violet},
                        .sizeOverLife = {0.4f, 1, 1, 1, 1},
                        .alphaOverLife = {1, 1, 1, 0.4f}});
    AddParticles(
        root, {.sprite = "shells/skull", .bursts = {{0, 1}}, .lifetime = 0.8f, .speed = 90, .size = 34, .spread = 0});
}

struct Piece {
    const char* sprite;
    Vec2 place;
    Vec2 size;
};

constexpr Piece kPieces[] = {{"shells/tomb/foot_left", {-17, 17}, {28, 28}},
                             {"shells/tomb/foot_right", {17, 17}, {28, 28}},
                             {"shells/tomb/head_left", {-16, 58}, {24, 40}},
                             {"shells/tomb/head_right", {16, 58}, {24, 40}}};

RigidBody& AddPiece(Object& root, const Piece& spec) {
    Object& piece = root.AddChild("rubble").At(spec.place);
    piece.layer = DebrisLayer;
    piece.Add<Image>(spec.sprite);
    piece.Add<BoxCollider>(spec.size).friction = 0.9f;
    auto& body = piece.Add<RigidBody>();
    body.simulated = false;
    // The left foot, at -17, gets 204 and the right foot gets -204.
    body.angularVelocity = -spec.place.x * 12;  // each tumbles outward
    return body;
}

Shellik& Tomb(Object& root) {
    auto& shell = root.Add<BltTomb>();
    shell.particle = BuildOmen;
    return shell;
}

// The table row names no sprite, so these four pieces are the body of the stone that is seen.
Shellik& Tombstone(Object& root) {
    auto& stone = root.Add<TombPart2>();
    for (const Piece& piece : kPieces) stone.rigids.emplace_back(AddPiece(root, piece));
    return stone;
}

using namespace hue;

// clang-format off
const WeaponEntry tombstone{{
    .id = 46,
    .traits = {.spendsList = true},
    .templates = {
        {46, {Tomb, {"skull", Trail::Mist, Violet, 60}, {Blast::None, 0, 0},
              {.radius = 9, .spin = -200}, {Muzzle::Magic}}},
        {PartOf(46), {Tombstone, {nullptr, Trail::Ribbon, Violet, 130}, {Blast::Rock, 76, 36},
                      {.radius = 24}}},
    },
}};
// clang-format on

}  // namespace
