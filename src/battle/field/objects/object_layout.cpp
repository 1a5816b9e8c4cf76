/*
 * Turns the table of kinds into one template for each thing that a map can place. BuildObject
 * assembles it with its foot at the root's origin and fills in the references of
 * BattleObjectController, which hides, shows or destroys these parts as the battle goes on. The
 * standing picture and the gift sign hang from one child, while wreckage and burst are built
 * hidden beside it, so breaking the object mostly means swapping them.
 */
#include "battle/field/objects/object_layout.h"

#include "battle/field/layers.h"
#include "battle/field/objects/battle_object.h"
#include "battle/field/objects/gift.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "ui/kit/theme.h"

namespace {

// What an object is made of: its pieces, and the cloud in which it goes.
struct Stuff {
    const char* piece;
    Color dust;
    const char* sound;
    // Adds a fireball to the burst; of the stuffs below, only metal sets it.
    bool burns = false;
};

constexpr Stuff kWood{"field/piece_plank", palette::Cream, "punch"};
constexpr Stuff kStone{"field/piece_stone", palette::Mist, "blastDirt"};
constexpr Stuff kClay{"field/piece_clay", palette::Cream, "blastDirt"};
constexpr Stuff kPlant{"field/piece_leaf", palette::Lime, "thud"};
constexpr Stuff kStraw{"field/piece_straw", palette::Yellow, "thud"};
constexpr Stuff kIce{"field/piece_ice", palette::White, "blastIce"};
constexpr Stuff kCrystal{"field/piece_crystal", palette::Lilac, "blastIce"};
constexpr Stuff kMetal{"field/piece_metal", palette::Steel, "blastMetal", true};

struct ObjectKind {
    const char* name;  // of its sprite too
    Vec2 size;         // of its collider
    float health;
    Stuff stuff;
};

// Map files name these by their place in the list, so new ones go at the end.
constexpr ObjectKind kKinds[] = {
    {"crate", {42, 40}, 25, kWood},       {"barrel", {32, 44}, 25, kMetal},     {"watchtower", {44, 104}, 300, kWood},
    {"boulder", {56, 38}, 200, kStone},   {"haystack", {52, 44}, 25, kStraw},   {"cactus", {30, 66}, 25, kPlant},
    {"urn", {36, 46}, 25, kClay},         {"obelisk", {30, 96}, 300, kClay},    {"sea_chest", {48, 36}, 25, kWood},
    {"totem", {34, 86}, 250, kWood},      {"snowman", {36, 64}, 25, kIce},      {"ice_spire", {40, 80}, 200, kIce},
    {"column", {34, 90}, 300, kStone},    {"crystal", {44, 58}, 100, kCrystal}, {"basalt", {50, 76}, 250, kStone},
    {"supply_pod", {42, 46}, 25, kMetal}, {"radar", {36, 80}, 200, kMetal},     {"target", {40, 58}, 25, kWood},
};

// Lays six pieces out from bottom to top on alternating sides, each already given the speed at
// which it will fly off. They are on DebrisLayer, so they hit ground and walls but neither each
// other nor the tanks.
Object& AddPieces(Object& root, const ObjectKind& kind) {
    constexpr int kPieces = 6;
    Object& pieces = root.AddChild("Slices").Sorted(layer::TankLoole).Hidden();
    for (int i = 0; i < kPieces; ++i) {
        // The middle of each sixth: from 0.083 for the first piece to 0.917 for the last. On a
        // crate 40 high that puts them between 13 and 47 above the foot.
        const float share = (static_cast<float>(i) + 0.5f) / kPieces;
        const float side = i % 2 == 0 ? -1 : 1;
        // Later blasts scatter whatever has this name.
        Object& piece = pieces.AddChild("obj1").At(side * kind.size.x / 4, 10 + share * kind.size.y);
        // Higher pieces are smaller, from about 1.06 down to 0.64 in scale, and the turn that
        // grows with the share makes them lie at different angles.
        piece.Scaled(1.1f - share / 2).Rotated(share * 500).layer = DebrisLayer;
        piece.Add<Image>(kind.stuff.piece);
        piece.Add<BoxCollider>(Vec2{18, 8}).friction = 1.5f;
        auto& body = piece.Add<RigidBody>();
        body.mass = 4;  // so that a blast tosses it about, but not off the field
        // The side keeps a piece flying outwards. The lowest leaves at about 135 degrees and speed
        // 140, low to the left; the highest at about 79 degrees and 240, almost straight up.
        body.velocity = Vec2::FromDegrees(90 - side * (48 - 40 * share)) * (130 + 120 * share);
        body.angularVelocity = side * 400;
        piece.Add<BattleObjectSlice>();
    }
    return pieces;
}

// Smoke fills the collider's box and splinters of the object's own stuff fly out of its middle.
// All of it stays hidden until the controller's Explode shows it.
Object& AddBurst(Object& root, const ObjectKind& kind) {
    Object& burst = root.AddChild("Explosion").At(0, kind.size.y / 2).Sorted(layer::Effects).Hidden();
    burst.Add<AudioSource>(kind.stuff.sound);
    burst.Add<ParticleSystem>(ParticleSettings{.sprite = "fx/smoke",
                                               .bursts = {{0, 10}},
                                               .lifetime = {0.5f, 1},
                                               .speed = {30, 110},
                                               .size = {30, 56},
                                               .rotation = {0, 360},
                                               .shape = EmitterShape::Box,
                                               .extent = kind.size,
                                               .gravity = {0, 50},
                                               .drag = 2.5f,
                                               .startColors = {kind.stuff.dust},
                                               .sizeOverLife = {0.5f, 1, 1.2f}});
    burst.AddChild("splinters")
        .Add<ParticleSystem>(ParticleSettings{.sprite = kind.stuff.piece,
                                              .bursts = {{0, 12}},
                                              .lifetime = {0.6f, 1},
                                              .speed = {140, 340},
                                              .size = {7, 14},
                                              .spin = {-600, 600},
                                              .spread = 170,
                                              .gravity = {0, -600}});
    if (!kind.stuff.burns) return burst;
    burst.AddChild("fire").Add<ParticleSystem>(ParticleSettings{.sprite = "fx/blast",
                                                                .bursts = {{0, 5}},
                                                                .lifetime = {0.3f, 0.55f},
                                                                .speed = {20, 110},
                                                                .size = {60, 100},
                                                                .spread = 120,
                                                                .sizeOverLife = {0.4f, 1, 0.8f}});
    return burst;
}

// Hung from the base, so that it disappears together with the picture when the object breaks.
Object& AddGiftSign(Object& base, float height) {
    Object& sign = base.AddChild("giftSign").At(0, height + 30);
    sign.AddChild("glow").Sized(64, 64).Add<Image>("fx/glow").color = palette::Yellow;
    sign.AddChild("icon").Sized(28, 28).Add<Image>("icons/gift");
    sign.Add<Animator>().State(
        "Bob", Clip(1.6f)
                   .Offset(sign, {{0, {0, 0}}, {0.8f, {0, 7}, Ease::InOutSine}, {1.6f, {0, 0}, Ease::InOutSine}})
                   .Loop());
    return sign;
}

void BuildObject(Object& root, const ObjectKind& kind) {
    root.name = kind.name;
    root.tag = "BattleObj";  // blasts know an object by its tag
    root.layer = ObjectLayer;
    // Raised by half its height, so that the box stands on the root's origin: a crate's covers 0
    // to 40.
    root.Add<BoxCollider>(kind.size).offset = {0, kind.size.y / 2};

    auto& controller = root.Add<BattleObjectController>();
    controller.health = kind.health;
    Object& base = root.AddChild("Base");
    base.Add<Image>(std::string("field/") + kind.name);
    controller.BaseObject = controller.renderer = base;
    controller.giftSign = AddGiftSign(base, kind.size.y);
    // The controller scales this 200 by 90 picture: with 300 health left and an unscaled root it
    // is 60 long and 9 thick.
    controller.healthBar = root.AddChild("HealthBar").At(0, kind.size.y + 12).Sized(200, 90).Sorted(layer::Gifts);
    controller.healthBar->Add<Image>("field/health_bar");
    controller.Slices = AddPieces(root, kind);
    controller.ExplosionObject = AddBurst(root, kind);
}

}  // namespace

// Built on the first call and then shared, so the returned reference stays valid.
const std::vector<Template>& BattleObjectTemplates() {
    static const std::vector<Template> templates = [] {
        std::vector<Template> all;
        // The capture refers to the row in the static table; it would dangle if the loop copied
        // the rows.
        for (const ObjectKind& kind : kKinds) all.emplace_back([&kind](Object& root) { BuildObject(root, kind); });
        return all;
    }();
    return templates;
}
