/*
 * Builds the battle scene and the surrender dialog in code, and connects what it builds to the
 * battle's controller. BuildBattleScene makes the battlefield first, puts an InputManager on its
 * camera, and passes that controller to the helpers. These create the objects, store references to
 * them in the controller's fields and bind button clicks to its methods. The smaller helpers
 * return what they built, so that their caller does the storing. BuildDialogSurrender stands
 * apart: it fills a root of its own and needs no controller.
 */
#include "battle/flow/battle_layout.h"

#include "battle/field/battle_camera.h"
#include "battle/field/controls/aiming_panel.h"
#include "battle/field/controls/controls_layout.h"
#include "battle/field/controls/move_joystick.h"
#include "battle/field/controls/player_aim.h"
#include "battle/field/controls/touch_surface.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/developer_controls.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/flow/hand/hand_layout.h"
#include "battle/flow/hud/battle_music.h"
#include "battle/flow/hud/hud_hider.h"
#include "battle/flow/hud/notices_layout.h"
#include "battle/flow/hud/phase_banner.h"
#include "battle/flow/hud/phase_clock.h"
#include "battle/flow/hud/players/panels_layout.h"
#include "battle/flow/hud/players/player_panel.h"
#include "battle/flow/hud/restore_card_damage.h"
#include "battle/flow/hud/versus_screen.h"
#include "battle/flow/result/result_layout.h"
#include "battle/flow/result/result_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/tap_area.h"
#include "msg/battle_flow.h"
#include "msg/field.h"
#include "msg/sign_in.h"
#include "tutorial/overlay/overlay_layout.h"
#include "ui/developer/tools_layout.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/sound_layout.h"

namespace {

// The camera leans in as the battle opens, and is back before the first turn.
Animator& AddCameraMoves(Object& camera) {
    // The clip writes straight into this view's zoomRatio, so the camera must already carry a
    // PerfectPixelCamera.
    auto& view = camera.Require<PerfectPixelCamera>();
    auto& animator = camera.Add<Animator>();
    // CameraStartFar has no clip. In CameraStartBattle the zoom ratio goes from 0 to 12 by time
    // 1.6, holds until 3 and is 0 again at 4.9, just inside the clip's length of 5.
    animator.State("CameraStartFar")
        .State("CameraStartBattle",
               Clip(5).Field(view, &PerfectPixelCamera::zoomRatio,
                             {{0, 0}, {1.6f, 12, Ease::InOutQuad}, {3, 12}, {4.9f, 0, Ease::InOutQuad}}));
    return animator;
}

// The sign hangs from the top page, not from the dial, so its offset counts from the screen's
// upper edge. It starts hidden, and the clock keeps the reference that can show it.
Object& AddWaitingSign(Object& top) {
    Object& sign = kit::Panel(top, "kit/well", {0, -206, 330, 48, Anchor::Top}).object().Hidden();
    sign.name = "objOpponentAnswer";
    kit::Spinner(sign, kit::Mirrored({136, 0, 32, 32}));
    kit::Title(sign, kit::Mirrored({-18, 0, 260, 40}), msg::WaitingForOpponent, 21);
    kit::Animate(sign, kit::Pop(sign));
    return sign;
}

// The tutorial's spotlight expects the dial exactly here.
PhaseClock& AddClock(Object& top) {
    // The clock component sits on the dial's own box, and the parts it has to change later are
    // handed to it as they are made.
    Object& dial = kit::Box(top, "timer", {0, -52, 96, 96, Anchor::Top});
    auto& clock = dial.Add<PhaseClock>();
    kit::Picture(dial, "clock/dial");
    clock.timerImage = kit::Picture(dial, "clock/ring");
    clock.timerImage->fill = Image::Fill::Clockwise;
    // The dashes stand in the dial until something writes a time into txtTimer.
    clock.txtTimer = kit::Title(dial, {0, 0, 58, 48}, "--", 32);
    clock.objOpponentAnswer = AddWaitingSign(top);
    return clock;
}

// Tucked behind the dial.
// Short enough to lie within the tutorial's spotlight on the clock.
Label& AddTurnTag(Object& top) {
    // Tag and dial share the height -52, which keeps them in line. The tag is centred 70 to the
    // side and its text 16 further out, which moves the number away from the end that the dial
    // covers.
    Object& tag = kit::Panel(top, "kit/well", kit::Mirrored({70, -52, 132, 40, Anchor::Top})).object();
    return kit::Title(tag, kit::Mirrored({16, 0, 80, 34}), Text(msg::TurnNumber, 1), 20);
}

// The two edges wait off the screen, and close in while the players are being presented.
void AddEntrance(Object& canvas, Object& top, Object& bottom) {
    // The distances must carry each page and all it holds past its edge: the top moves up by 220,
    // the bottom down by 260.
    constexpr Vec2 kAbove{0, 220}, kBelow{0, -260};
    // Both pages stay away until 3, then slide home by 3.5. The camera's opening clip begins its
    // return at 3 as well, so the two fit together only if they are started together.
    constexpr float kStart = 3, kEnd = 3.5f;
    canvas.Add<Animator>()
        .State("UIAway", Clip(0.1f).Offset(top, {{0, kAbove}}).Offset(bottom, {{0, kBelow}}))
        .State("UIAnimation", Clip(5)
                                  .Offset(top, {{kStart, kAbove}, {kEnd, {}, Ease::OutCubic}})
                                  .Offset(bottom, {{kStart, kBelow}, {kEnd, {}, Ease::OutCubic}}));
}

void AddHud(Object& scene, InputManager& battle) {
    Object& canvas = kit::Screen(scene, "topCanvas");
    // The lower page is nested on purpose: the entrance moves the inner "bottom", while the hider
    // is given the outer page. Each has its own object to work on.
    Object& lowerEdge = kit::Page(canvas, "ButtomCanvas");
    Object& bottom = kit::Page(lowerEdge, "bottom");
    // The banner is a child of the canvas itself, so the entrance, which shifts only top and
    // bottom, leaves it in place.
    battle.gameModeDisplayer = AddPhaseBanner(canvas);
    Object& top = kit::Page(canvas, "top");

    // Added before the clock, so that the dial is drawn over the tag's near end.
    battle.txtTurnNumber = AddTurnTag(top);
    battle.clock = AddClock(top);
    const PlayerPanels panels = AddPlayerPanels(top);
    battle.healthBarController1 = panels.team1;
    battle.healthBarController2 = panels.team2;

    // The button is bound at once but starts hidden. The controller keeps the object, not the
    // Button, since showing it is what remains to be done.
    Button& leave = kit::RoundButton(top, "btnLeave", Tone::Danger, "kit/close", {-44, -190, 52, 52, Anchor::TopRight});
    leave.onClick.Add(&battle, &InputManager::Exit_Click);
    battle.btnLeave = leave.object().Hidden();

    const FuelGauge fuel = AddFuelGauge(bottom);
    battle.FuelBar = fuel.bar;
    battle.fuelBarAnimator = fuel.animator;
    battle.fuelWarning = fuel.warning;
    battle.deckManager = AddHand(bottom);

    // Comes after the panels, gauge and hand only for reading's sake: it moves whole pages, so
    // their children travel along.
    AddEntrance(canvas, top, bottom);
    battle.topCanvas = AddHudHider(canvas, top, lowerEdge);
}

void AddControls(Object& scene, InputManager& battle) {
    const BattleControls controls = BuildBattleControls(scene);
    battle.moveJoystick = controls.moveJoystick;
    battle.touchController = controls.touchController;
    battle.aim = controls.aim;
    battle.powerAngleAnimator = controls.powerAngleAnimator;
}

// Over the whole HUD, as a tap anywhere claims.
Object& AddTapPrompt(Object& scene, InputManager& battle) {
    // One layer above the ordinary screens puts the prompt over the HUD. Only the page is hidden,
    // not the screen that holds it, so showing the returned object is enough.
    Object& prompt = kit::Page(kit::Screen(scene, "prompts", layer::Screen + 1), "tapPrompt").Hidden();
    prompt.Add<TapArea>();
    // The click belongs to the full page and not to the band, which is only there to be seen.
    prompt.Add<Button>().onClick.Add(&battle, &InputManager::TapPrompt_Click);
    Object& band = kit::Box(prompt, "band", {0, 220});
    kit::Picture(band, "controls/band");
    kit::Title(band, {0, 0, 700, 60}, msg::TapForSpoils, 38).color = palette::Yellow;
    kit::Animate(band, kit::Pulse(band));
    return prompt;
}

void AddDeveloperControls(Object& scene, InputManager& battle) {
    Object& row = kit::Box(kit::Screen(scene, "developer"), "row", {0, 150});
    auto& controls = row.Add<DeveloperControls>();
    controls.battle = battle;
    controls.txtTestBulletId = kit::Field(row, "txtTestBulletId", {-330, 0, 120, 52}, msg::TestAmmoHint);
    controls.btnTestFire = kit::Button(row, "btnTestFire", Tone::Danger, msg::TestFire, {-195, 0, 130, 56});
    // The choices follow the order of a turn: index 0 is moving, 1 aiming, 2 the shot. Code that
    // reads the index depends on this order.
    controls.drpTesGameMode = kit::Dropdown(row, "drpTesGameMode", {-20, 0, 190, 52},
                                            {Text(msg::MovePhase), Text(msg::TargetPhase), Text(msg::TestShotPhase)});
    controls.btnTestVictory = kit::Button(row, "btnTestVictory", Tone::Confirm, msg::TestVictory, {160, 0, 150, 56});
    controls.btnTestDefeat = kit::Button(row, "btnTestDefeat", Tone::Neutral, msg::TestStart, {320, 0, 150, 56});
    AddTankTester(scene);
    AddFrameRateDisplay(scene);
}

}  // namespace

void BuildBattleScene(Object& scene) {
    AddSoundManagers(scene);
    const Battlefield field = BuildBattlefield(scene);
    // The controller lives on the camera's object, so the battlefield has to be built before it,
    // and everything that fills its fields comes after.
    auto& battle = field.camera->Add<InputManager>();
    battle.field = field;
    battle.cameraAnimator = AddCameraMoves(*field.camera);
    battle.music = AddBattleMusic(scene).object().Require<AudioSource>();
    battle.restoreCardDamage = AddRestoreCardDamage(scene);
    // The builder is stored, not called, so no reward exists until the controller asks for one.
    battle.battleRewardPrefab = BuildBattleReward;

    AddControls(scene, battle);
    AddHud(scene, battle);
    battle.tapPrompt = AddTapPrompt(scene, battle);
    // With the switch off, the test row, the tank tester and the frame rate display are not
    // created at all.
    if (DeveloperControls::AreSwitchedOn()) AddDeveloperControls(scene, battle);
    battle.startBattleCon1vs1 = AddVersusScreen(scene);
    battle.battleResultController = AddResultScreen(scene);
    battle.dialogManager = AddDialogManager(scene, Beneath::Live);
    AddTutorialOverlay(scene);
}

void BuildDialogSurrender(Object& root) {
    const auto window = kit::Window(root, {660, 390}, {.tone = Tone::Danger});
    auto& dialog = AddDialog(root, window);

    // The flag's panel, 156 wide around 205, starts at 127, and the paragraph, 390 wide around
    // -90, ends at 105. A gap of 22 remains, and mirroring both keeps it.
    Object& flag = kit::Box(window.body, "flag", kit::Mirrored({205, 0}));
    kit::Panel(flag, "kit/night", {0, 0, 156, 156});
    kit::Rays(flag, {0, 0, 140, 140}, palette::Sky);
    Object& cloth = kit::Picture(flag, "icons/flag_white", {0, 0, 112, 112}).object();
    kit::Animate(cloth, kit::Sway(cloth, 8, 1.6f));
    // The paragraph is left empty for the opener to fill through dialog.Text.
    dialog.Text = kit::Paragraph(window.body, kit::Mirrored({-90, 0, 390, 160}), {}, 24);

    AddOkButton(dialog, window.footer, msg::GiveUp, Tone::Danger);
    // Fighting on does nothing but close the dialog, so only the other button can give the battle
    // up.
    kit::Button(window.footer, "btnFightOn", Tone::Confirm, msg::FightOn)
        .onClick.Add(&dialog, &Dialog::CloseButton_Click);
}
