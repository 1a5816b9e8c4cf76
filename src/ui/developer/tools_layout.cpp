/*
 * Builds the developer's tool scenes, and two panels that can be laid over a battle, out of the
 * interface kit. Each builder makes the visible parts, adds the component that works them, and
 * stores references to the parts in its fields. The builders hold no state between calls: whatever
 * a scene needs afterwards lives in its components. The avatar, experiment and dialog scenes share
 * one tool screen, while the weapon bench has a battlefield behind its header instead of a
 * backdrop.
 */
#include "ui/developer/tools_layout.h"

#include "battle/field/controls/controls_layout.h"
#include "battle/field/controls/player_aim.h"
#include "battle/field/controls/touch_surface.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/tank/tank_layout.h"
#include "core/scene_names.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "msg/sign_in.h"
#include "ui/developer/avatar_viewer.h"
#include "ui/developer/experiments.h"
#include "ui/developer/frame_rate_display.h"
#include "ui/developer/tank_tester.h"
#include "ui/developer/weapon_bench.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_layout.h"
#include "ui/tanks/tank_model.h"

namespace {

constexpr Color kFrameRateColor{1, 1, 0.5f, 1};

void AddHeader(Object& screen, MessageId title) {
    kit::Title(screen, {0, 305, 600, 60}, title, 38);
    // The close button leads back to the `ChangeIP` scene, whichever tool is open.
    kit::CloseButton(screen, {-50, -50, 64, 64, Anchor::TopRight}).onClick.Add(&screen, [] {
        Scenes::Load(SceneName::ChangeIP);
    });
}

Object& AddToolScreen(Object& scene, MessageId title) {
    AddSoundManagers(scene);
    AddMusic(scene, "musicSignIn");
    Object& screen = kit::Screen(scene, "developerTool");
    kit::Backdrop(screen);
    AddHeader(screen, title);
    return screen;
}

// A pair of arrows, that far to either side of a point.
std::pair<Ref<Button>, Ref<Button>> AddArrows(Object& parent, const std::string& name, Vec2 at, float reach) {
    // Both arrows share one height. With `at` {0, -285} and a reach of 90 they stand at x = -90
    // and x = 90, and the name "Ammo" makes them "btnPrevAmmo" and "btnNextAmmo".
    return {kit::RoundButton(parent, "btnPrev" + name, Tone::Primary, "kit/left", {at.x - reach, at.y, 56, 56}),
            kit::RoundButton(parent, "btnNext" + name, Tone::Primary, "kit/right", {at.x + reach, at.y, 56, 56})};
}

// Returns the panel's object, so what is added to it is placed relative to the exhibit and not to
// the screen.
Object& AddExhibit(Object& screen, MessageId caption, Vec2 at) {
    Object& exhibit = kit::Panel(screen, "kit/night", {at.x, at.y, 610, 290}).object();
    kit::Title(exhibit, {0, -34, 560, 36, Anchor::Top}, caption, 22);
    return exhibit;
}

void AddReversedFountain(Object& exhibit) {
    Object& fountain = kit::Box(exhibit, "fountain", {0, -100});
    fountain.Add<ParticleSystem>(ParticleSettings{.sprite = "fx/star",
                                                  .rate = 50,
                                                  .duration = 2,
                                                  .lifetime = 1.3f,
                                                  .speed = {240, 340},
                                                  .size = {14, 28},
                                                  .spread = 70,
                                                  .gravity = {0, -440},
                                                  .startColors = {palette::Yellow, palette::Sky, palette::Coral},
                                                  .space = ParticleSpace::Local});
    fountain.Add<testParticle_REMOVEIT>();
    kit::Button(exhibit, "btnReplay", Tone::Gold, msg::Replay, {210, -100, 150, 56})
        .onClick.Add(&fountain, [&fountain] {
            // The replay is the fountain's object switched off and on again within one click. The
            // click is registered with the fountain as its owner, and the handler keeps a
            // reference to that same object.
            fountain.SetActive(false);
            fountain.SetActive(true);
        });
}

void AddZigzag(Object& exhibit) {
    // The shot goes from the pot on the left to the target on the right. All three clips act on
    // the target, so `goal` has to exist before the animator is given its states.
    auto& test = exhibit.Add<testanim>();
    test.tFrom = kit::Picture(exhibit, "shells/pot", {-220, -90, 64, 64}).object().Rotated(90);
    Object& goal = kit::Picture(exhibit, "shells/target", {220, 20, 64, 64}).object();
    test.tTo = goal;
    test.tel = 50;
    test.emitted = [](Object& root) { root.Add<Image>("shells/pot_star"); };
    test.anim = exhibit.Add<Animator>();
    // Each toggle pairs a resting clip with a changed one: "1" moves the scale between 1 and 1.6,
    // and "2" the opacity between 1 and 0.6. They touch different properties, so one does not undo
    // the other.
    test.anim->Toggle("1", Clip(0.2f).Scale(goal, {{0.2f, 1}}), Clip(0.2f).Scale(goal, {{0.2f, 1.6f}}));
    test.anim->Toggle("2", Clip(0.2f).Alpha(goal, {{0.2f, 1}}), Clip(0.2f).Alpha(goal, {{0.2f, 0.6f}}));
    // A full turn in half a second ends in the pose it began with, so nothing has to turn the
    // target back.
    test.anim->State("Still").Triggered("3", Clip(0.5f).Rotation(goal, {{0, 0}, {0.5f, 360}}));
}

void AddTurningBarrel(Object& exhibit) {
    const TankModel model = BuildTankModel(kit::Box(exhibit, "tank", {0, -125}).Scaled(0.55f), {});
    // The barrel turns to 40 degrees in two seconds and is back at 0 after four. The loop's last
    // key equals its first, so it restarts without a jump.
    kit::Animate(*model.barrel, Clip(4).Rotation(model.barrel, {{0, 0}, {2, 40}, {4, 0}}).Loop());
    auto& script = exhibit.Add<testScript>();
    // The script gets the barrel and the muzzle of the same model, so the muzzle it is given
    // belongs to the barrel that turns.
    script.orient = model.barrel;
    script.instantiatePos = model.muzzle;
    model.root->Add<Test>();
}

void AddReferralRequests(Object& exhibit) {
    auto& canvas = exhibit.Add<TestCanvas_REMOVE_IT>();
    canvas.input1 = kit::Field(exhibit, "input1", {0, 20, 520, 60}, msg::InviterIdHint);
    canvas.btn1 = kit::Button(exhibit, "btn1", Tone::Primary, msg::GetFriends, {-135, -70, 250, 68});
    canvas.btn2 = kit::Button(exhibit, "btn2", Tone::Confirm, msg::SetInviter, {135, -70, 250, 68});
}

// The caption and the box share one x, the caption above, so a caller places the pair with a
// single number. The caption is 64 wide, which sets how close two neighbours may stand.
Toggle& AddTestToggle(Object& panel, const char* name, MessageId caption, float x) {
    kit::Title(panel, {x, 25, 64, 20}, caption, 15);
    return kit::CheckBox(panel, name, {x, -9, 44, 44});
}

}  // namespace

// The bench's `Setup` uses the arrows and the touch controller without checking them, and `Launch`
// does the same with the tank. Every reference assigned here must therefore be in place before
// those two run.
void BuildWeaponBenchScene(Object& scene) {
    constexpr Vec2 kTankPlace{300, 300};
    AddSoundManagers(scene);
    AddMusic(scene, "musicBattle1");
    auto& bench = scene.AddChild("bench").Add<_PARTICLE_>();
    bench.field = BuildBattlefield(scene);
    bench._player = Instantiate<TankController>(BattleTank(1), scene);
    bench._player->object().SetPosition(kTankPlace);
    AddAimAssist(*bench._player);
    // The controls come back as one bundle. The bench needs the ring and its handle as well as the
    // touch controller, because it moves both itself while aiming.
    const BattleControls controls = BuildBattleControls(scene);
    bench.touchController = controls.touchController;
    bench.joystick = controls.aim.joystick;
    bench.joystickHandle = controls.aim.joystickHandle;

    Object& screen = kit::Screen(scene, "developerTool");
    AddHeader(screen, msg::WeaponBench);
    // The text matches the bench's starting `ammoId` of 0. It is rewritten only when an arrow is
    // pressed, so the two starting values must change together.
    bench.txtAmmoId = kit::Title(screen, {0, -285, 100, 56}, "0", 40);
    std::tie(bench.btn1, bench.btn2) = AddArrows(screen, "Ammo", {0, -285}, 90);
    kit::Title(screen, {0, -345, 600, 36}, msg::BenchKeys, 22);
    AddFrameRateDisplay(scene);
}

void BuildAvatarViewerScene(Object& scene) {
    Object& screen = AddToolScreen(scene, msg::AvatarViewer);
    auto& viewer = screen.Add<AvatarTester>();
    viewer.imgAvatar = kit::Picture(kit::Panel(screen, "kit/night", {0, 20, 320, 320}).object(), {}, {0, 0, 256, 256});
    viewer.txtAvatarId = kit::Title(screen, {0, -190, 120, 60}, {}, 40);
    // With an empty name the arrows are plain "btnPrev" and "btnNext". `std::tie` assigns both
    // from the returned pair, the left one first.
    std::tie(viewer.btnPrev, viewer.btnNext) = AddArrows(screen, "", {0, -190}, 110);
}

void BuildExperimentsScene(Object& scene) {
    // Four exhibits of 610 by 290 stand two by two. Their places are 640 apart across and 310
    // apart down, which leaves gaps of 30 and 20; a larger exhibit needs new places too.
    Object& screen = AddToolScreen(scene, msg::Experiments);
    AddReversedFountain(AddExhibit(screen, msg::ParticlesBackwards, {-320, 110}));
    AddZigzag(AddExhibit(screen, msg::ZigzagKeys, {320, 110}));
    AddTurningBarrel(AddExhibit(screen, msg::MuzzleInLog, {-320, -200}));
    AddReferralRequests(AddExhibit(screen, msg::ReferralRequests, {320, -200}));
    // This one hangs on the scene itself and not on the tool screen, so it does not depend on any
    // exhibit.
    scene.AddChild("survivor").Add<testDontDestroy>();
}

void BuildDialogTestScene(Object& scene) {
    auto& test = AddToolScreen(scene, msg::DialogTest).Add<TestDialog>();
    test.dialogs = AddDialogManager(scene);
}

void AddTankTester(Object& scene) {
    Object& panel = kit::Panel(kit::Screen(scene, "tankTester"), "kit/well", {0, 76, 950, 80}).object();
    auto& tester = panel.Add<TankTester>();
    // Ids are tried one after another, from the look's default up to the first that has no model.
    // A gap in the ids would end the list there, and the tanks after it would not be offered.
    for (TankLook look{.view = TankView::Battle}; HasTankModel(look); ++look.id) {
        tester.allTanks.push_back({TankModelName(look), BattleTank(look.id)});
    }
    std::tie(tester.btnPrevTank, tester.btnNextTank) = AddArrows(panel, "Tank", {-335, 0}, 95);
    // The dash and the caption below it stand until the first tank is chosen, when `ChangeTank`
    // replaces both.
    tester.txtTankIndex = kit::Title(panel, {-335, 15, 120, 28}, "-", 22);
    tester.txtTankName = kit::Title(panel, {-335, -15, 120, 26}, msg::TestTank, 18);
    // The tester pairs left with right and down with up, so these four must be set before its
    // `Init` is called.
    tester.tglLeft = AddTestToggle(panel, "tglLeft", msg::TestMoveLeft, -160);
    tester.tglRight = AddTestToggle(panel, "tglRight", msg::TestMoveRight, -95);
    tester.tglRotLeft = AddTestToggle(panel, "tglRotLeft", msg::TestAimDown, -25);
    tester.tglRotRight = AddTestToggle(panel, "tglRotRight", msg::TestAimUp, 40);
    tester.inpAmmoIndex = kit::Field(panel, "inpAmmoIndex", {140, 0, 110, 52}, msg::TestAmmoHint);
    tester.btnFire = kit::Button(panel, "btnFireTestTank", Tone::Gold, msg::TestFire, {260, 0, 110, 56});
    tester.btnDestroy = kit::Button(panel, "btnDestroy", Tone::Danger, msg::TestDestroy, {392, 0, 136, 56});
}

void AddFrameRateDisplay(Object& scene) {
    // The product is divided as whole numbers, so the height has no fraction: a canvas 750 high
    // would give 3750 / 100 = 37, not 37.5. The result is stored as a float, so half of it below
    // is 18.5 and not 18.
    constexpr float kHeight = static_cast<int>(kCanvasSize.y) * 5 / 100;
    Object& screen = kit::Screen(scene, "frameRate", layer::Toast);
    Label& label = kit::Title(screen, {0, -kHeight / 2, kCanvasSize.x, kHeight, Anchor::Top}, {}, kHeight);
    label.color = kFrameRateColor;
    label.align = TextAlign::Left;
    // The display writes to its label every frame without a check, so it is joined here as soon as
    // it is added.
    screen.Add<FPSDisplay>().label = label;
}
