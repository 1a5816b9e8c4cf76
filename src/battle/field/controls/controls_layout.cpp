/*
 * Builds the controls of the battle: the joystick, aiming panel and read-out on a canvas, and the
 * drag marker and touch surface in the world. The components find each other through the
 * references set here, and the animators are driven by the state and bool names given here, so a
 * renamed state must also be renamed where it is played. The dotted shot preview is separate and
 * is added per tank.
 */
#include "battle/field/controls/controls_layout.h"

#include "battle/field/controls/aim_assist.h"
#include "battle/field/controls/aiming_panel.h"
#include "battle/field/controls/move_joystick.h"
#include "battle/field/controls/player_aim.h"
#include "battle/field/controls/touch_surface.h"
#include "battle/field/layers.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/shot/launcher.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "msg/field.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kShellMass = 1;

MoveJoystick& AddJoystick(Object& screen) {
    // A little larger than its picture, to be easy to catch.
    Object& root = kit::Box(screen, "moveJoystick", {kJoystickPlace.x, kJoystickPlace.y, 320, 120, Anchor::BottomLeft});
    root.Add<TapArea>();
    kit::Picture(root, "controls/track");
    auto& joystick = root.Add<MoveJoystick>();
    // The group sits on the root, so one alpha fades the track and the knob together.
    joystick.sprites = root.Add<CanvasGroup>();
    joystick.stick = kit::Picture(root, "controls/knob").object();
    joystick.maxDistance = 104;  // the end of the track
    return joystick;
}

// Hands the parts of one row to the panel; the objects themselves belong to the scene.
struct Stepper {
    Button& less;
    Label& value;
    Button& more;
};

Stepper AddStepper(Object& panel, float y, const std::string& name, MessageId caption, const Sprite& icon) {
    kit::Picture(panel, icon, kit::Mirrored({148, y, 36, 36}));
    kit::Title(panel, kit::Mirrored({88, y, 74, 36}), caption, 21, kit::Align::Start);
    Object& row = kit::Box(panel, name, kit::Mirrored({-64, y, 210, 54}));
    kit::Panel(row, "kit/well", {0, 0, 150, 44});
    // Starts as "000", in step with the zeros AimingControll holds before its first ChangeAim.
    Label& value = kit::Title(row, {0, 0, 84, 44}, AimReadout(0), 26);
    value.color = palette::Yellow;
    return {kit::RoundButton(row, "btn" + name + "1", Tone::Primary, "kit/minus", {-76, 0, 54, 54}), value,
            kit::RoundButton(row, "btn" + name + "2", Tone::Primary, "kit/plus", {76, 0, 54, 54})};
}

AimingControll& AddAimingPanel(Object& screen) {
    constexpr Vec2 kOffScreen{0, -170};
    Object& root = kit::Box(screen, "aimingPanel", {200, 82, 368, 140, Anchor::BottomLeft});
    Image& slab = kit::Panel(root, "kit/night", {0, 0, 368, 140});
    // Makes the slab itself catch presses, so a tap between the buttons is not taken as aiming on
    // the field behind.
    slab.takesTaps = true;
    const Stepper angle = AddStepper(slab.object(), 30, "Angle", msg::AimAngle, "controls/angle");
    const Stepper power = AddStepper(slab.object(), -30, "Power", msg::AimPower, "controls/power");

    auto& panel = root.Add<AimingControll>();
    panel.btnAngle1 = angle.less;
    panel.txtAngle = angle.value;
    panel.btnAngle2 = angle.more;
    panel.btnPower1 = power.less;
    panel.txtPower = power.value;
    panel.btnPower2 = power.more;
    // The slab's top edge lies at 82 + 70 = 152, so moving it down by 170 clears the screen by 18.
    // The animator stays on the root, which does not move.
    panel.animator = root.Add<Animator>().Toggle("Show", kit::SlideOut(slab.object(), kOffScreen),
                                                 kit::SlideIn(slab.object(), kOffScreen));
    return panel;
}

// A tag that hangs below the point it is put at.
Animator& AddReadout(Object& screen, PlayerAim& aim) {
    // The root has no size and serves as the point to be placed; the tag's middle hangs 46 below
    // it.
    Object& root = kit::Box(screen, "powerAngle", {0, 0, 0, 0, Anchor::BottomLeft});
    Object& tag = kit::Panel(root, "kit/well", {0, -46, 150, 34}).object();
    kit::Picture(tag, "controls/angle", {-57, 0, 20, 20});
    // Both labels stay empty until PlayerAim::ShowAim writes to them.
    aim.txtAngle = kit::Title(tag, {-24, 0, 46, 30}, {}, 17);
    kit::Picture(tag, "controls/power", {12, 0, 20, 20});
    aim.txtPower = kit::Title(tag, {44, 0, 46, 30}, {}, 17);
    return root.Add<Animator>().Toggle("Show", kit::Shrink(tag), kit::Pop(tag));
}

PlayerAim& AddDragAim(Object& root) {
    auto& aim = root.AddChild("aim").Sorted(layer::Aim).Add<PlayerAim>();
    Object& anchor = aim.object().AddChild("joystick");
    aim.joystick = anchor;
    // A child of the anchor, because PlayerAim gives the line's points relative to the anchor,
    // starting at its origin.
    aim.tether = anchor.AddChild("tether").Add<LineRenderer>();
    aim.tether->startWidth = 2;
    aim.tether->endWidth = 7;
    aim.tether->startColor = palette::Ink.WithAlpha(0.25f);
    aim.tether->endColor = palette::Ink.WithAlpha(0.5f);
    anchor.AddChild("ring").Add<Image>("controls/anchor");
    aim.joystickHandle = anchor.AddChild("joystickHandle");
    aim.joystickHandle->Add<Image>("controls/handle");

    // Hidden until the first press plays "FadeIn". PlayerAim plays that state and "FadeOut" by
    // name.
    anchor.Add<CanvasGroup>().alpha = 0;
    anchor.Add<Animator>()
        .State("Unseen")
        .State("FadeIn", kit::FadeIn(anchor, 0.15f).With(kit::Pop(*aim.joystickHandle, 1.6f)))
        .State("FadeOut", kit::FadeOut(anchor, 0.25f));
    return aim;
}

BattleTouchController& AddTouchSurface(Object& root) {
    // Sorted into the background layer, so that controls in front get a press first.
    Object& surface = root.AddChild("screenCollisionChecker").Sorted(layer::BackGround);
    surface.Add<TapArea>();
    auto& controller = surface.Add<BattleTouchController>();
    controller.SetTouchSize(kCanvasSize.x, kCanvasSize.y);
    return controller;
}

}  // namespace

BattleControls BuildBattleControls(Object& root) {
    Object& screen = kit::Screen(root, "controls");
    PlayerAim& aim = AddDragAim(root);
    // The read-out writes its labels into `aim`, so the drag aim has to exist before it.
    Animator& readout = AddReadout(screen, aim);
    return {AddJoystick(screen), AddTouchSurface(root), aim, AddAimingPanel(screen), readout};
}

void AddAimAssist(TankController& tank) {
    const auto build = [](Object& root) {
        root.name = "aimAssist";
        auto& assist = root.Sorted(layer::Aim).Add<AimAssist>();
        // AimAssist::Initial runs this once for each dot it makes.
        assist.sprTemplate = [](Object& dot) { dot.Add<Image>("controls/dot"); };
        // With a step of 0.02 s this would be 50, and a force of 100 would give a speed of 2.
        assist.GravityScale = kShellMass / Time::kPhysicsStep;  // a launch force acts for one step
        // Ten dots at this spacing reach 0.72 s into the flight, and up to 0.8 s as they scroll.
        assist.mul = 0.08f;
    };
    // Hung on the muzzle because AimAssist starts the path at its own object's position.
    tank.aimAssist = Instantiate<AimAssist>(build, tank.BulletStartPosition->object());
}
