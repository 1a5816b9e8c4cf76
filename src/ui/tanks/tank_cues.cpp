/*
 * Turns a tank's cues into particle bursts. Two tables, one for menu models and one for battle
 * models, say which emitter answers which cue, where it sits and what it throws. `AddTankCues`
 * picks the rows that fit the tank and skin, builds an emitter for each under the finished model,
 * and records it with its cue in a `TankCues` on the root. From then on `Play` only has to start
 * the recorded emitters of a cue.
 */
#include "ui/tanks/tank_cues.h"

#include <span>

#include "engine/particles/particle_system.h"

namespace {

constexpr int kEveryTank = 0;
// The settings below are written for the menu, so battle emitters are shrunk as a whole: a dust
// puff of 40 to 70 comes out at 12 to 21.
constexpr float kBattleScale = 0.3f;
constexpr Color kDust = Color::Hex(0xd9c4a0, 0.8f);

enum class Spot { Rear, Front, Exhaust, Turret, BarrelTip };
enum class Puff { Dust, Fumes, Steam, Jet, Sparks, Rings, Shards };

// A row applies when both its tank and its skin fit, and rows add up rather than replace each
// other. `name` becomes the name of the emitter's object, and need not be unique. `direction` is
// in degrees, for a tank that faces right: 0 is ahead, 90 up, 180 behind.
struct Row {
    const char* name;
    int tankId;
    std::string_view skin;  // empty: whatever it wears
    TankCue cue;
    Spot spot;
    Puff puff;
    float direction;
};

using enum TankCue;

// Tank 10 matches two rows for `Start`, so it raises dust and fires its jet together. No row here
// has `Destruction`, so that cue plays nothing in the menu.
constexpr Row kMenuRows[]{
    {"DustPs", kEveryTank, "", Start, Spot::Rear, Puff::Dust, 160},
    {"DustPs", kEveryTank, "", Brake, Spot::Front, Puff::Dust, 20},
    {"DustPs", kEveryTank, "", ReverseStart, Spot::Front, Puff::Dust, 20},
    {"DustPs", kEveryTank, "", ReverseBrake, Spot::Rear, Puff::Dust, 160},
    {"HoodPs", kEveryTank, "", Idle, Spot::Exhaust, Puff::Fumes, 125},
    {"PipeBurst", 5, "", Flourish, Spot::Exhaust, Puff::Steam, 95},
    {"Psss", 9, "", Brake, Spot::Exhaust, Puff::Steam, 190},
    {"Muzzle", 9, "", Flourish, Spot::BarrelTip, Puff::Sparks, 0},
    {"FirstSmallBurst", 10, "", Idle, Spot::Rear, Puff::Sparks, 270},
    {"SecondSmallBurst", 10, "", Idle, Spot::Front, Puff::Sparks, 270},
    {"BigJetBurst", 10, "", Start, Spot::Exhaust, Puff::Jet, 180},
    {"Plasma", 10, "", Flourish, Spot::BarrelTip, Puff::Rings, 0},
    {"RuneBurst", 2, "runic", Flourish, Spot::Turret, Puff::Sparks, 90},
    {"JetBurst", 6, "mustang", Start, Spot::Exhaust, Puff::Jet, 180},
    {"HoodBurst", 6, "mustang", Flourish, Spot::Exhaust, Puff::Jet, 170},
    {"MicHeadBurst", 7, "alvis", Flourish, Spot::BarrelTip, Puff::Sparks, 0},
    {"BondSoundBurst", 7, "alvis", Idle, Spot::Turret, Puff::Rings, 90},
};

// No row here has `Idle`, so that cue is silent in battle. `Destruction` has rows for three skins
// only; a plain tank plays nothing for it.
constexpr Row kBattleRows[]{
    {"psStartDust", kEveryTank, "", Start, Spot::Rear, Puff::Dust, 160},
    {"psBrakeDust", kEveryTank, "", Brake, Spot::Front, Puff::Dust, 20},
    {"psRStart", kEveryTank, "", ReverseStart, Spot::Front, Puff::Dust, 20},
    {"psRBrake", kEveryTank, "", ReverseBrake, Spot::Rear, Puff::Dust, 160},
    {"psJetBurst", 10, "", Start, Spot::Exhaust, Puff::Jet, 180},
    {"RuneBurst", 2, "runic", Flourish, Spot::Turret, Puff::Sparks, 90},
    {"CrystalBreak", 2, "runic", Destruction, Spot::Turret, Puff::Shards, 90},
    {"StartBurstPs", 6, "mustang", Start, Spot::Exhaust, Puff::Jet, 180},
    {"DestructionPs", 6, "mustang", Destruction, Spot::Turret, Puff::Shards, 90},
    {"BondFireBurst", 7, "alvis", Flourish, Spot::Turret, Puff::Rings, 90},
    {"MicFireBurst", 7, "alvis", Flourish, Spot::BarrelTip, Puff::Sparks, 0},
    {"DestructionPs", 7, "alvis", Destruction, Spot::Turret, Puff::Shards, 90},
};

// At the size of a menu model.
ParticleSettings SettingsOf(Puff puff) {
    // Kinds with `bursts` throw fixed numbers at set times, those with `rate` a steady stream for
    // as long as the emitter runs.
    switch (puff) {
        case Puff::Dust:
            return {.sprite = "fx/smoke",
                    .bursts = {{0, 5}, {0.08f, 4}},
                    .lifetime = {0.4f, 0.7f},
                    .speed = {90, 260},
                    .size = {40, 70},
                    .spread = 40,
                    .drag = 3,
                    .sizeOverLife = {0.5f, 1.2f}};
        case Puff::Fumes:
            // Three single puffs, the last at 0.3, which still falls within the 0.4 that every
            // emitter runs.
            return {.sprite = "fx/smoke",
                    .bursts = {{0, 1}, {0.15f, 1}, {0.3f, 1}},
                    .lifetime = {0.9f, 1.3f},
                    .speed = {40, 70},
                    .size = {30, 44},
                    .spin = {-50, 50},
                    .spread = 25,
                    .gravity = {0, 30},
                    .sizeOverLife = {0.4f, 1.3f},
                    .alphaOverLife = {0.8f, 0.5f, 0}};
        case Puff::Steam:
            return {.sprite = "fx/smoke",
                    .rate = 30,
                    .lifetime = {0.5f, 0.9f},
                    .speed = {160, 260},
                    .size = {40, 64},
                    .spread = 24,
                    .drag = 2,
                    .sizeOverLife = {0.4f, 1.4f}};
        case Puff::Jet:
            // A dense, narrow stream: short lives and a small spread keep it a flame rather than a
            // cloud.
            return {.sprite = "fx/glow",
                    .blend = Blend::Additive,
                    .rate = 70,
                    .lifetime = {0.2f, 0.35f},
                    .speed = {260, 420},
                    .size = {50, 80},
                    .spread = 12,
                    .sizeOverLife = {1, 0.3f}};
        case Puff::Sparks:
            return {.sprite = "fx/spark",
                    .bursts = {{0, 8}},
                    .lifetime = {0.4f, 0.7f},
                    .speed = {80, 220},
                    .size = {18, 32},
                    .spread = 110,
                    .drag = 2.5f,
                    .sizeOverLife = {1, 0.3f}};
        case Puff::Rings:
            return {.sprite = "fx/ring",
                    .bursts = {{0, 1}, {0.18f, 1}},
                    .lifetime = 0.6f,
                    .speed = 70,
                    .size = 130,
                    .spread = 0,
                    .sizeOverLife = {0.2f, 1},
                    .alphaOverLife = {0.8f, 0}};
        case Puff::Shards:
            return {.sprite = "fx/chunk",
                    .bursts = {{0, 18}},
                    .lifetime = {0.7f, 1.1f},
                    .speed = {500, 1000},
                    .size = {24, 44},
                    .spin = {-400, 400},
                    .spread = 140,
                    .gravity = {0, -1800}};
    }
    // Reached only by a value outside the enumeration, as each kind returns above.
    return {};
}

Object& AddEmitter(const TankModel& model, const Row& row) {
    // The last group is the tracks, by the order in which `BuildTankModel` fills the array. For
    // tracks 300 wide this gives 114, so the dust rises 114 behind or ahead of the middle and 11.4
    // above the ground.
    const float halfLength = 0.38f * model.groups.back().size.x;
    switch (row.spot) {
        case Spot::Rear: return model.root->AddChild(row.name).At(-halfLength, halfLength / 10);
        case Spot::Front: return model.root->AddChild(row.name).At(halfLength, halfLength / 10);
        // Hung on the exhaust itself, the emitter moves along when the body rocks; the barrel's
        // tip likewise carries its own through every turn of the barrel.
        case Spot::Exhaust: return model.exhaust->AddChild(row.name);
        case Spot::BarrelTip: return model.barrelTip->AddChild(row.name);
        case Spot::Turret: break;
    }
    // The emitter goes on the root, not on the turret, so it stays behind when the turret is taken
    // off. The turret's position is relative to the body, and fits here because the body is added
    // to the root without an offset.
    return model.root->AddChild(row.name).At(model.turret->LocalPosition());
}

}  // namespace

void TankCues::Play(TankCue cue) {
    for (const Effect& effect : effects) {
        // No early exit, since several effects may share a cue. The reference is tested because
        // the emitters belong to the model's objects and not to this list.
        if (effect.cue == cue && effect.particles) effect.particles->Play();
    }
}

// Needs a model that is already built, since it reads the groups, the attachment points and the
// fume colour. Each call adds another receiver and another set of emitters, so call it once for a
// model.
TankCues& AddTankCues(const TankModel& model, const TankLook& look) {
    const bool inMenu = look.view == TankView::Menu;
    auto& receiver = model.root->Add<TankCues>();
    // The tables differ in length, so both are turned into spans to give the choice a single type.
    for (const Row& row : inMenu ? std::span<const Row>(kMenuRows) : std::span<const Row>(kBattleRows)) {
        if (row.tankId != kEveryTank && row.tankId != look.id) continue;
        // A row without a skin passes for every skin: tank 6 as "mustang" gets the common dust as
        // well as its own jets.
        if (!row.skin.empty() && row.skin != look.skin) continue;

        ParticleSettings settings = SettingsOf(row.puff);
        settings.duration = 0.4f;
        settings.direction = row.direction;
        // Dust has the colour of the ground under any tank; everything else takes the tint from
        // the model's plan.
        settings.startColors = {row.puff == Puff::Dust ? kDust : model.fumes};
        // Screens show the model at all sizes, and its puffs have to match.
        settings.space = ParticleSpace::Local;
        // Nothing may puff before its cue arrives through `Play`.
        settings.playOnStart = false;
        Object& emitter = AddEmitter(model, row).Scaled(inMenu ? 1 : kBattleScale);
        receiver.effects.push_back({row.cue, &emitter.Add<ParticleSystem>(settings)});
    }
    return receiver;
}
