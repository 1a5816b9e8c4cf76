/*
 * A set of separate developer experiments that share no state. Some act in every frame, on
 * particles, keys or positions, while others set up buttons or a repeating timer at launch. Their
 * output is what appears on the screen, in the log or in the client's requests.
 */
#include "ui/developer/experiments.h"

#include "core/protocol/client.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

constexpr float kEmitSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kLeastSwerveDivisor = 0.5f;
constexpr float kFirstDialogSeconds = 2;
constexpr float kDialogSeconds = 5;

}  // namespace

void testParticle_REMOVEIT::Enabled() {
    const auto systems = object().GetAllInChildren<ParticleSystem>();
    particleSystems.assign(systems.begin(), systems.end());
    simulationTime = 0;
    // Shows the starting moment at once, before the first `FrameStep` moves it.
    for (const auto& system : particleSystems) system->ShowMoment(startTime);
}

void testParticle_REMOVEIT::FrameStep() {
    // The offset falls below 0, so with a `startTime` of 2 and a scale of 1 the effect shows
    // moment 1.5 after half a second.
    simulationTime -= Time::Delta() * simulationSpeedScale;
    for (const auto& system : particleSystems) system->ShowMoment(startTime + simulationTime);
}

void testanim::FrameStep() {
    // Letters typed into a text field must not trigger the experiments.
    if (InputField::AnyFocused()) return;
    if (Input::WentDown(Key{'a'})) SetBools(true);
    if (Input::WentDown(Key{'b'})) {
        anim->SetTrigger("3");
        SetBools(false);
    }
    if (Input::WentDown(Key{'c'})) InvokeRepeating("emit", 0, kEmitSeconds, &testanim::emit);
    if (Input::WentDown(Key{'d'})) CancelInvoke("emit");
}

void testanim::SetBools(bool value) {
    anim->SetBool("1", value);
    anim->SetBool("2", value);
}

// Splits the way into `curveParts` and pushes each inner point aside, to alternate sides. From (0,
// 0) to (200, 100) with 2 parts and `tel` 100, the divisors are 2 and 0.5, so the midpoint (100,
// 50) moves by (-50, 200) to (50, 250). With 1 part only the end point remains.
std::vector<Vec2> testanim::Zigzag(Vec2 from, Vec2 to) const {
    const Vec2 way = to - from;
    // In this order a way of no length gives the least divisor, and not NaN.
    const Vec2 divisor{std::max(kLeastSwerveDivisor, std::abs(way.x) / way.y),
                       std::max(kLeastSwerveDivisor, std::abs(way.y) / way.x)};
    std::vector<Vec2> waypoints;
    for (int i = 1; i < curveParts; ++i) {
        const float swerve = i % 2 ? tel : -tel;
        waypoints.push_back(from + way * Ratio(i, curveParts) + Vec2{-swerve / divisor.x, swerve / divisor.y});
        Log::Info("{}, {}", divisor.x, divisor.y);
    }
    // The end is added without a swerve, so the flight lands exactly on the target.
    waypoints.push_back(to);
    return waypoints;
}

void testanim::emit() {
    // The copy shares `tFrom`'s parent and starts at its position. It owns its own end: after the
    // flight it shrinks to nothing and is then destroyed.
    Object& copy = Instantiate(emitted, *tFrom->parent());
    copy.SetPosition(tFrom->Position());
    Tween::Follow(copy, Zigzag(tFrom->Position(), tTo->Position()), duration, pathType)
        .Easing(easeType)
        .OnComplete([&copy] { Tween::Scale(copy, 0, kShrinkSeconds).OnComplete([&copy] { copy.Destroy(); }); });
}

Vec2 testScript::RotatePoint(Vec2 pointToRotate, Vec2 centerPoint, float angleInDegrees) {
    // The point is taken relative to the centre, turned at scale 1, and moved back by the centre.
    return Affine::From(centerPoint, angleInDegrees, {1, 1}).Point(pointToRotate - centerPoint);
}

void testScript::FrameStep() {
    const Vec2 way = instantiatePos->Position() - orient->Position();
    const float world = instantiatePos->Rotation(), local = instantiatePos->LocalRotation();
    // World rotation includes the parents' turn, so local minus world undoes that turn: 30 - 75
    // turns the point by -45 degrees.
    const Vec2 unturned = RotatePoint(instantiatePos->Position(), orient->Position(), local - world);
    Log::Info("({:.1f}, {:.1f})", way.x, way.y);
    Log::Info("{} {}", world, local);
    Log::Info("->({:.1f}, {:.1f})", unturned.x, unturned.y);
}

void Test::Launch() {
    Log::Warning("hello");
    std::string names;
    for (const Renderer* drawn : object().GetAllInChildren<Renderer>()) names += drawn->object().name + "\n";
    Log::Warning("{}", names);
}

void TestCanvas_REMOVE_IT::Launch() {
    btn1->onClick.Add(this, [] {
        // Without a connection controller a tap sends nothing.
        if (SignalRConnectionController::instance) client().GetReferralFriends();
    });
    btn2->onClick.Add(this, [this] {
        if (SignalRConnectionController::instance) client().SetReferId(Trim(input1->Text()));
    });
}

void TestDialog::Launch() {
    InvokeRepeating("DialogYesNo", kFirstDialogSeconds, kDialogSeconds, &TestDialog::OpenNext);
}

void TestDialog::OpenNext() {
    // `index` is raised after the test but before the number is made, so the first call shows
    // message 1 and the second asks question 2.
    const bool asks = index++ % 2 == 1;
    const std::string number = std::to_string(index);
    if (asks) {
        dialogs->Show("DialogYesNo", {.Caption = "بله و خیر ", .Text = "آیا مطمئن هستید؟" + number});
    } else {
        dialogs->Show("Dialog", {.Caption = "پیام ", .Text = "متن پیام" + number});
    }
}
