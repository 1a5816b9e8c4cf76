/*
 * Builds tank models in code, in two forms: the animated one for AddMenuTank and the still picture
 * for AddCanvasTank. Both start from BuildTankModel and get the same level parts, which must be
 * added before anything looks for them. The animated form has two animators, one on the model for
 * idling and one on the root for entrances and exits.
 */
#include "menu/tank/tank_layout.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"
#include "menu/tank/canvas_tank.h"
#include "menu/tank/menu_tank.h"
#include "ui/tanks/tank_cues.h"

namespace {

constexpr int kPlayableTanks = 10;
constexpr float kRestingAim = 12;
constexpr float kOffStage = 1250;

void AddLevelParts(const TankModel& model) {
    for (const TankModel::Part& part : model.parts) {
        auto& levels = part.object->Add<InMenuTankPartController>().showLevels;
        // Entry 0 stands for level 1. A part for levels 3 to 5 gets false, false, true, true,
        // true; at level 6 it is hidden, because ReDraw treats levels past the end as not shown.
        for (int level = 1; level <= part.lastLevel; ++level) levels.push_back(level >= part.firstLevel);
    }
}

Clip Rumble(const TankModel& model) {
    return Clip(0.22f).Offset(model.body, {{0, {0, 0}}, {0.11f, {0, -1.6f}}, {0.22f, {0, 0}}}).Loop();
}

Clip LookAround(const TankModel& model, TankCues& cues) {
    constexpr int kSeconds = 6;
    Clip clip(kSeconds);
    clip.Rotation(model.barrel, {{0, kRestingAim},
                                 {2, kRestingAim},
                                 {2.8f, 24, Ease::InOutSine},
                                 {4, 24},
                                 {5.2f, kRestingAim, Ease::InOutSine}});
    // The idle cue falls at 0.1, 1.1 and so on up to 5.1 seconds. The barrel is back at its
    // resting angle by 5.2, so the loop restarts without a jump.
    for (int second = 0; second < kSeconds; ++second) clip.Event(second + 0.1f, cues.On(TankCue::Idle));
    return clip.Event(3, cues.On(TankCue::Flourish)).Loop();
}

// `heading` is 1 for a drive to the right and -1 for one to the left, which is in reverse.
Clip DriveIn(Object& root, const TankModel& model, TankCues& cues, float heading) {
    return Clip(0.95f)
        .Position(root, {{0, {-heading * kOffStage, 0}}, {0.6f, {0, 0}, Ease::OutQuad}})
        .Rotation(model.body, {{0, 2 * heading},
                               {0.55f, -4 * heading, Ease::InOutSine},
                               {0.75f, 1.5f * heading, Ease::InOutSine},
                               {0.95f, 0, Ease::InOutSine}})
        .Event(0.2f, cues.On(heading > 0 ? TankCue::Start : TankCue::ReverseStart))
        .Event(0.45f, cues.On(heading > 0 ? TankCue::Brake : TankCue::ReverseBrake));
}

// It sets off from wherever it is: a quick swipe sends it away before it has arrived.
Clip DriveOut(Object& root, const TankModel& model, TankCues& cues, float heading) {
    return Clip(0.45f)
        .Position(root, {{0.45f, {heading * kOffStage, 0}, Ease::InQuad}})
        .Rotation(model.body, {{0.15f, 4 * heading}})
        .Event(0, cues.On(heading > 0 ? TankCue::Start : TankCue::ReverseStart));
}

Clip DropIn(Object& root, TankCues& cues) {
    constexpr float kLanding = 0.35f;
    return Clip(0.8f)
        .Position(root, {{0, {0, 600}}, {kLanding, {0, 0}, Ease::InQuad}})
        .ScaleXY(root, {{0, {0.94f, 1.08f}}, {kLanding, {1, 1}}, {0.45f, {1.1f, 0.84f}}, {0.8f, {1, 1}, Ease::OutBack}})
        .Event(kLanding, cues.On(TankCue::Flourish));
}

void BuildLock(Object& root) {
    root.At(0, 120).Sized(110, 110).Add<Image>("icons/lock");
}

void BuildMenuTank(Object& root, const TankLook& look) {
    root.name = TankModelName(look);
    root.AddChild("shadow").Add<Image>("tanks/shadow");
    const TankModel model = BuildTankModel(root, look);
    model.barrel->Rotated(kRestingAim);
    AddLevelParts(model);
    TankCues& cues = AddTankCues(model, look);

    // Idling has an animator of its own, because displayers switch the root's off.
    auto& idling = model.root->Add<Animator>();
    // Rumble shifts the body, LookAround turns the barrel, and the root's clips move the root and
    // tilt the body. No property is driven by both animators, so a tank can idle while it drives
    // in.
    idling.State("Rumble", Rumble(model));
    idling.AddLayer().State("LookAround", LookAround(model, cues));
    root.Add<Animator>()
        .State("Rest")
        .State("InMenuTankIn", DriveIn(root, model, cues, -1))
        .State("InMenuTankInToRight", DriveIn(root, model, cues, 1))
        .State("InMenuTankOut", DriveOut(root, model, cues, -1))
        .State("InMenuTankOutToRight", DriveOut(root, model, cues, 1))
        .State("UpgradeWait", Clip(0).Position(root, {{0, {0, kOffStage}}}))
        .Transition("Rest", "UpgradeWait", {when::Is("IsUpgrade")})
        .Triggered("UpgradeEnter", DropIn(root, cues))
        .Triggered("UpgradeFadeout", DriveOut(root, model, cues, 1));

    root.Add<AudioSource>().clip = "tankArrives";
    auto& tank = root.Add<InMenuTankController>();
    tank.TankId = look.id;
    tank.level = look.level;
    // Only the builder is stored; the lock itself is made when ShowLock is first called.
    tank.LockObject = BuildLock;
}

void BuildCanvasTank(Object& root, int tankId) {
    const TankModel model = BuildTankModel(root, {.id = tankId});
    model.root->At(0, -60).Scaled(0.5f);
    model.barrel->Rotated(kRestingAim);
    AddLevelParts(model);

    auto& picture = root.Add<CanvasTankController>();
    picture.TankId = tankId;
    // Has to follow AddLevelParts, which adds the components collected here. The list spares the
    // picture a search through its children every frame.
    for (auto* part : root.GetAllInChildren<CanvasTankPartController>()) picture.parts.emplace_back(part);
}

}  // namespace

InMenuTankController* AddMenuTank(Object& parent, int tankId, const std::string& skin, int level) {
    const TankLook look{.id = tankId, .level = level, .skin = skin};
    // Checked before anything is created, so a missing model leaves the parent untouched.
    if (!HasTankModel(look)) return nullptr;
    return &Instantiate<InMenuTankController>([&look](Object& root) { BuildMenuTank(root, look); }, parent);
}

CanvasTankChanger& AddCanvasTank(Object& holder) {
    auto& changer = holder.Add<CanvasTankChanger>();
    for (int id = 1; id <= kPlayableTanks; ++id) {
        // The id is captured by value because the builder runs later, when the changer needs that
        // picture and this loop is long over. Ids from 1 to 10 land at entries 0 to 9, matching
        // the lookup by TankId - 1.
        changer.AllTanks.emplace_back([id](Object& root) { BuildCanvasTank(root, id); });
    }
    return changer;
}
