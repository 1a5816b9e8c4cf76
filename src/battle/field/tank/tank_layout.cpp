/*
 * Assembles a battle tank: `BattleTank` returns a template, which hangs model, collider, gun,
 * markers, sounds and animators on a root and stores references to them in the `TankController`.
 * The model comes before the gun, markers and animations, because its outline, barrel and groups
 * place them. The nesting keeps movements apart: the root carries position and lean, `parts` the
 * mirroring and `figure` the teleport's stretching, so none overwrites another. Driving, recoil,
 * cues and the break-up run in separate animator layers, set off by name through flags and
 * triggers.
 */
#include "battle/field/tank/tank_layout.h"

#include "battle/field/layers.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/tank/tank_effects.h"
#include "battle/flow/bot/tank_ai.h"
#include "battle/flow/hud/notices_layout.h"
#include "battle/shot/launcher.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rim.h"
#include "ui/kit/kit.h"
#include "ui/tanks/tank_cues.h"

namespace {

using Parts = InBattleTankPartController;

constexpr float kDravokRestAngle = 15;
constexpr float kRimWidth = 2.5f;
constexpr float kDebrisSlimming = 0.75f;  // pictures have empty corners, and wreckage should not hover

// The break-up: when each group flies, how large its burst is and how large a fire it carries off.
struct Stage {
    float time;
    void (Parts::*throwGroup)();
    // Relative to the tank, but `AddBurst` adds its own 28 upward: the first stage's {-18, 4}
    // bursts at (-18, 32).
    Vec2 burstPlace;
    float burstSize;
    // A size of 0 leaves the group without a fire.
    float fireSize;
};
constexpr Stage kStages[kDestructionStages] = {
    {0.05f, &Parts::_Destroy_1, {-18, 4}, 110, 0}, {0.35f, &Parts::_Destroy_2, {22, 12}, 70, 0},
    {0.6f, &Parts::_Destroy_3, {0, 18}, 90, 20},   {0.95f, &Parts::_Destroy_4, {0, -4}, 170, 34},
    {1.05f, &Parts::_Destroy_5, {-8, -14}, 80, 0},
};

// The box starts at the first point and not at an empty rectangle, so the origin is not drawn into
// it. The outline therefore needs at least one point.
Rect Around(const std::vector<Vec2>& outline) {
    Rect box{outline[0], outline[0]};
    for (Vec2 point : outline) box = box.Union({point, point});
    return box;
}

// The launcher and the flashes hang on an unseen twin of the barrel, which is neither mirrored nor shaken.
void AddGun(TankController& tank, const TankModel& model) {
    Object& root = tank.object();
    const auto reachOf = [&](const Object& piece) {
        // Only the distance from the barrel's pivot is kept, laid along the cannon's own axis, so
        // that turning the cannon alone aims the piece. A muzzle 30 right of the pivot and 40
        // above it goes to (50, 0).
        return Vec2{Distance(piece.Position(), model.barrel->Position()), 0};
    };
    Object& mount = root.AddChild("mount");
    mount.SetPosition(model.barrel->Position());
    tank.TankParts2Transform = mount;
    tank.objCannon1 = model.barrel;
    tank.objCannon2 = mount.AddChild("cannon");
    tank.muzzleLocation = tank.objCannon2->AddChild("flashes").At(reachOf(*model.barrelTip)).Sorted(layer::Effects);
    tank.BulletStartPosition = tank.objCannon2->AddChild("launcher").At(reachOf(*model.muzzle)).Add<Shooter>();
}

void AddMarkers(TankController& tank, const Rect& hull) {
    Object& root = tank.object();
    tank.LOCK_moveAndTargetObject = tankfx::AddIce(root, hull);
    tank.LOCK_shotLockObject = tankfx::AddJam(root, hull);
    tank.PoisonObject = tankfx::AddPoison(root, hull);
    tank.ShieldObject = tankfx::AddShield(root, hull);

    // Arrow, rim and multiplier share this parent, so `BreakUp` removes all three by switching it
    // off.
    Object& overhead = root.AddChild("overhead").Sorted(layer::Aim);
    Object& arrowRim = overhead.AddChild("rim");
    Object& arrow = overhead.AddChild("arrow");
    arrowRim.Add<Rim>(arrow, kRimWidth);
    tank.sprTankArrow = arrow.Add<Image>("tankfx/arrow");
    tank.sprTankArrow->color = palette::Red;
    kit::Animate(arrow, kit::Bob(arrow, {0, 7}, 1.1f));
    tank.damageMultiplierAnimator = tankfx::AddMultiplier(overhead);

    tank.EffectorHealth = tankfx::BuildHealing;
    tank.EffectorTarget = tankfx::BuildLockOn;
    tank.EffectorResetTarget = tankfx::BuildDizziness;
    tank.teleportParticleStart = tankfx::BuildDeparture;
    tank.DamageNumberDisplayerTemplate = BuildDamageNumber;
}

// "MoveBackward" is set while the tank drives the way it faces, and "MoveForward" while it backs up.
void AnimateDriving(Animator& animator, const TankModel& model) {
    const auto rumble = [&](float height, float period) { return kit::Bob(*model.body, {0, height}, period); };
    // Either flag leads out of `Idle`, and both must be clear to return, so a change of direction
    // stays in `Driving`.
    animator.State("Idle", rumble(0.6f, 0.5f))
        .State("Driving", rumble(1.6f, 0.16f))
        .Transition("Idle", "Driving", {when::Is("MoveForward")})
        .Transition("Idle", "Driving", {when::Is("MoveBackward")})
        .Transition("Driving", "Idle", {when::Not("MoveForward"), when::Not("MoveBackward")});
}

// Setting off and stopping throw dust, and some models have bursts of their own for a shot and for their end.
void AnimateBursts(Animator& animator, TankCues& cues) {
    const auto burst = [&cues](TankCue cue) { return Clip(0.1f).Event(0, cues.On(cue)); };
    const auto addGear = [&](const char* held, TankCue start, TankCue brake) {
        // Each flag has its own layer, so on a change of direction one gear can brake while the
        // other starts. `Braked` plays its 0.1-second cue once and falls back to `Parked`.
        animator.AddLayer()
            .State("Parked")
            .State("Rolling", burst(start))
            .State("Braked", burst(brake))
            .Transition("Parked", "Rolling", {when::Is(held)})
            .Transition("Rolling", "Braked", {when::Not(held)})
            .Then("Braked", "Parked");
    };
    addGear("MoveBackward", TankCue::Start, TankCue::Brake);
    addGear("MoveForward", TankCue::ReverseStart, TankCue::ReverseBrake);
    // The recoil and break-up layers listen for the same two triggers, so a shot or the tank's end
    // sets off its cue along with the movement.
    animator.AddLayer()
        .State("Quiet")
        .Triggered("Fire", burst(TankCue::Flourish))
        .Triggered("Destroy", burst(TankCue::Destruction));
}

// The barrel is kicked back 9 units within 0.05 seconds and is home at 0.4, while the hull tips 6
// degrees, swings to -2 and is level again at 0.45.
Clip Recoil(const TankModel& model) {
    return Clip(0.45f)
        .Offset(model.recoil, {{0, {0, 0}}, {0.05f, {-9, 0}, Ease::OutQuad}, {0.4f, {0, 0}, Ease::InOutSine}})
        .Rotation(model.body, {{0, 0}, {0.07f, 6, Ease::OutQuad}, {0.25f, -2, Ease::InOutSine}, {0.45f, 0}});
}

// Around the pictures that a piece shows at this level, in its own space.
Rect ShownBounds(const Object& piece) {
    Rect bounds;
    for (const Image* picture : piece.GetAllInChildren<Image>()) {
        // Pictures that are switched off at this level would otherwise enlarge the box.
        if (!picture->object().IsActive()) continue;
        const Affine toPiece = piece.WorldMatrix().Inverse() * picture->object().WorldMatrix();
        bounds = bounds.Union(toPiece.Bounds(picture->Bounds()));
    }
    return bounds;
}

void MakeLoose(Object& piece) {
    auto& body = piece.Add<RigidBody>();
    // Body and collider stay off while the tank is whole, or its pieces would drop and collide on
    // a living tank.
    body.simulated = false;
    body.angularDrag = 0.6f;
    const Rect bounds = ShownBounds(piece);
    // The collider shrinks about the centre of the pictures: bounds of 40 by 20 give a box of 30
    // by 15.
    auto& collider = piece.Add<BoxCollider>(bounds.Size() * kDebrisSlimming);
    collider.offset = bounds.Centre();
    collider.bounciness = 0.3f;
    collider.friction = 2;
    collider.SetEnabled(false);
}

// The loose groups, bursts and fires are made right here, while the tank is being built; the
// returned clip only sets them off later. Its 1.2 seconds leave room for the last stage at 1.05.
Clip BreakUp(TankController& tank, const TankModel& model, Object& rim, ParticleSystem& exhaust) {
    Clip clip(1.2f);
    clip.Active(rim, {{0, false}});
    clip.Active(tank.sprTankArrow->object().parent(), {{0, false}}).Event(0, exhaust, &ParticleSystem::Stop);
    clip.Active(tank.tankLight, {{0, true}, {1, false}});
    for (const auto& marker :
         {tank.LOCK_moveAndTargetObject, tank.LOCK_shotLockObject, tank.PoisonObject, tank.ShieldObject}) {
        clip.Event(0, marker, &TankLock::Hide);
    }

    for (int i = 0; i < kDestructionStages; ++i) {
        const Stage& stage = kStages[i];
        const TankModel::Group& group = model.groups[i];
        MakeLoose(*group.object);
        tank.destructionParts[i] = {group.object};

        // The burst stays with the tank, while a fire hangs on the group and flies off with it.
        Object& spot = tank.object().AddChild("burst").At(stage.burstPlace);
        clip.Event(stage.time, tank.tankParts, stage.throwGroup);
        clip.Event(stage.time, tankfx::AddBurst(spot, stage.burstSize, model.fumes), &ParticleSystem::Play);
        if (stage.fireSize > 0) {
            clip.Event(stage.time, tankfx::AddFire(*group.object, stage.fireSize), &ParticleSystem::Play);
        }
    }
    return clip;
}

// The tank is pulled thin into a beam, and comes down out of one. Its dust is off for the jump.
void AnimateTeleport(TankController& tank, Object& figure, Object& dust) {
    constexpr Vec2 kWhole{1, 1}, kSquat{1.15f, 0.8f}, kBeam{0.05f, 2.4f};
    Object& root = tank.object();
    // The state names are the strings that `TeleportTo` plays. The first clip ends within that
    // sequence's one-second wait, leaving the figure transparent and the dust off. Left on, dust
    // at 0.4 a unit would ask for 120 puffs over a jump of 300.
    root.Add<Animator>()
        .State("Standing")
        .State("InBattleTanksTeleportAnimation",
               Clip(0.95f)
                   .ScaleXY(figure, {{0, kWhole}, {0.5f, kSquat, Ease::InOutSine}, {0.9f, kBeam, Ease::InCubic}})
                   .Alpha(figure, {{0.65f, 1}, {0.9f, 0}})
                   .Active(dust, {{0, false}}))
        .State("InBattleTanksTeleport2Animation",
               Clip(0.5f)
                   .ScaleXY(figure, {{0, kBeam}, {0.25f, kSquat, Ease::OutCubic}, {0.5f, kWhole, Ease::OutBack}})
                   .Alpha(figure, {{0, 0}, {0.15f, 1}})
                   .Active(dust, {{0, false}, {0.3f, true}})
                   .Event(0, tankfx::AddArrival(root), &ParticleSystem::Play));
}

void AddEngineSound(TankController& tank, Object& root) {
    tank.audioSource = root.Add<AudioSource>("engineLoop");
    tank.audioSource->loop = true;
    // The loop is silent until `SwellEngine` raises the volume.
    tank.audioSource->volume = 0;
}

void AddShadow(TankController& tank, Object& root) {
    Object& shadow = root.AddChild("shadow").Sized(120, 16).Sorted(layer::TankLoole, -1);
    // `tankLight` is the dark patch under the tank, a glow picture tinted black, which `BreakUp`
    // switches off after one second.
    tank.tankLight = shadow.Add<Image>("fx/glow");
    tank.tankLight->color = palette::Black;
}

void BuildTank(Object& root, const TankLook& look) {
    root.name = "tank";  // shells know a tank by its name
    root.layer = PlayerLayer;
    root.Sorted(layer::Tanks);
    auto& tank = root.Add<TankController>();
    tank.TankId = look.id;
    tank.TankLevel = look.level;
    tank.AI = root.Add<TankAI>();
    AddEngineSound(tank, root);
    AddShadow(tank, root);

    Object& parts = root.AddChild("parts");
    Object& figure = parts.AddChild("figure");
    const TankModel model = BuildTankModel(figure, look);
    for (Image* picture : figure.GetAllInChildren<Image>()) picture->object().Add<InBattleTankPart>();
    // White lifts the tank off dark and busy scenery. The ground hides the part under the tracks.
    Object& rim = figure.AddChild("rim").Sorted(layer::Ground, -1);
    rim.Add<Rim>(*model.root, kRimWidth);
    tank.tankParts = parts.Add<Parts>();
    tank.coll = root.Add<PolygonCollider>(model.outline);

    const Rect hull = Around(model.outline);
    // The probes are children of the root, which `ReverseTank` does not mirror, so `CheckForward`
    // stays on the right even when the tank faces left. A hull 120 wide puts them at 60 and -60.
    tank.checkForward = root.AddChild("CheckForward").At(hull.Width() / 2, 0);
    tank.checkBack = root.AddChild("CheckBack").At(-hull.Width() / 2, 0);
    AddGun(tank, model);
    AddMarkers(tank, hull);
    AnimateTeleport(tank, figure, tankfx::AddDust(root).object());

    auto& animator = parts.Add<Animator>();
    tank.tankParts->animator = animator;
    AnimateDriving(animator, model);
    animator.AddLayer().State("Loaded").Triggered("Fire", Recoil(model));
    ParticleSystem& exhaust = tankfx::AddExhaust(*model.exhaust, model.fumes);
    animator.AddLayer().State("Whole").Triggered("Destroy", BreakUp(tank, model, rim, exhaust));
    AnimateBursts(animator, AddTankCues(model, look));

    if (look.id == kDravokTankId) {
        // Mirroring uses the collider, the parts and the gun's mount, so it has to follow their
        // setup. On the mirrored hull the barrel's local 15 degrees point up and to the left, at
        // 165.
        tank.ReverseTank();
        model.barrel->SetLocalRotation(kDravokRestAngle);
    }
}

}  // namespace

Template BattleTank(int tankId, int level, std::string skin) {
    const TankLook look{.id = tankId, .level = level, .skin = std::move(skin), .view = TankView::Battle};
    // `look` is captured by value, so the template can outlive this call and build more than one
    // tank.
    return [look](Object& root) { BuildTank(root, look); };
}
