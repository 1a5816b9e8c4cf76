/*
 * Plays the tutorial by reacting to what is visible. `PlayUntil` alternates between a short wait
 * for its goal and one `Act`, which tries the reactions in order of urgency and stops at the first
 * that did something. Progress is judged by the tutorial's step and the current scene, and
 * standing still too long throws. `onLook` is called before the reaction's input, so a caller can
 * look at the screen as it was.
 */
#include "tools/harness/recruit.h"

#include "battle/flow/hand/card_hand.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "tutorial/button_access.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/voice_manager.h"

namespace {

constexpr float kGlanceSeconds = 0.4f;
// Counted from the last change of step or scene. A battle may stay within one step for many turns,
// hence the longer limit.
constexpr float kMenuPatience = 90, kBattlePatience = 400;
constexpr Vec2 kAnywhere{680, 470};

std::pair<int, int> Where() {
    return {TutorialManager::StepNumber(), TutorialManager::SubStepNumber()};
}

Object* Visible(std::string_view path) {
    const auto found = Sight::FindVisible(path);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

void Recruit::PlayUntil(const std::function<bool()>& done) {
    const auto place = [] { return std::pair{Where(), std::string(Scenes::Current())}; };
    auto last = place();
    auto since = Time::Now();
    while (!game_.WaitFor(done, kGlanceSeconds)) {
        Act();
        // Any change renews the patience, even a step backwards or a return to an earlier scene.
        if (std::exchange(last, place()) != place()) since = Time::Now();
        if (Time::Now() - since < (InputManager::instance ? kBattlePatience : kMenuPatience)) continue;
        throw std::runtime_error(fmt::format("The tutorial is stuck at ({}, {}). In scene '{}' there is:\n{}",
                                             Where().first, Where().second, Scenes::Current(), Sight::Describe()));
    }
}

void Recruit::PlayUntil(int step, int subStep) {
    // Pairs compare by step first, so a goal of (4, 0) is also met by (5, 2), should the tutorial
    // jump past it.
    PlayUntil([=] { return Where() >= std::pair{step, subStep}; });
}

void Recruit::PlayToEnd() {
    PlayUntil([] { return !TutorialManager::IsTutorialEnabled() && !IsDialogOpen(); });
}

void Recruit::Act() {
    if (fidgets && Random::Range(0, 6) == 0) game_.Back();
    // The order matters: speech is heard out before anything is tapped, an open dialog comes
    // before the finger, and a free shot is fired only when nothing on the screen asks for
    // something else. If none applies, the next glance simply tries again.
    Listen() || AnswerDialog() || FollowFinger() || TapThrough() || Fight();
}

bool Recruit::Listen() {
    const Object* speaker = Visible("Tutorial/speaker");
    if (fidgets || !speaker) return false;
    const auto speaking = [] { return AudioDialogManager::instance->playing; };
    // The speaker may show before its voice starts, so it gets a second to begin. If it stays
    // silent, the other reactions get their turn.
    if (!game_.WaitFor(speaking, 1)) return false;
    onLook("speech");
    game_.WaitFor([&] { return !speaking(); });
    game_.Wait(0.6f);
    return true;
}

bool Recruit::AnswerDialog() {
    if (!IsDialogOpen()) return false;
    const std::string name = DialogManager::instance->GetLastDialog()->object().name;
    if (name == "DialogYesNo") return TapIfFree("btnNo");
    if (name == "DialogTutorialSelectAvatar") return TapIfFree("btnAvatar2");
    // Must come after the avatar dialog, whose name has the same beginning but which is answered
    // by another button.
    if (name.starts_with("DialogTutorial")) return TapIfFree(name + "/btnOK");
    if (name == "DialogSignUp") {
        // Types only while the name is not yet on the screen; otherwise each further try would
        // type it again.
        if (!game_.Reads("Sara") && TapIfFree("inputFieldName")) game_.Type("Sara");
        return TapIfFree("btnOK");
    }
    return name == "DialogInvitionCode" && TapIfFree("btnCancel");
}

bool Recruit::FollowFinger() {
    if (const Ref<Object> finger = Visible("finger")) {
        onLook("finger");
        // `onLook` runs the caller's code, after which the finger may be gone or hidden, so it is
        // checked again before its position is read. The stroke below has its ends copied
        // beforehand for the same reason.
        if (finger && finger->IsActiveInScene()) Tap(finger->Position());
        return true;
    }
    const Object* from = Visible("stroke/from");
    const Object* to = Visible("stroke/to");
    if (!from || !to) return false;
    const Vec2 start = from->Position(), end = to->Position();
    onLook("stroke");
    game_.Drag(start, end, 0.9f);
    game_.Wait(1);
    return true;
}

bool Recruit::TapThrough() {
    for (const char* prompt : {"tapToContinue", "tapPrompt", "ChestDisplayer", "AmmoReveal"}) {
        if (!game_.Sees(prompt)) continue;
        onLook(prompt);
        Tap(kAnywhere);
        return true;
    }
    return TapIfFree("btnExit") || TapIfFree("btnSkip");
}

bool Recruit::Fight() {
    // `Shoot` expects the Target phase, and the further checks hold it back while a shot is
    // already ordered, no ammo is left, or the tutorial itself leads the battle or has locked the
    // aim.
    if (!InputManager::instance || pilot_.IsOver() || pilot_.battle().gameStatus() != GameStatus::Target) return false;
    if (pilot_.battle().deckManager->btnFirePressed || !pilot_.battle().deckManager->HasAmmo()) return false;
    if (TutorialManager::IsFirstBattle()) return false;
    if (!CheckButtonAccess::Check(AccessName::battleChangeAim)) return false;
    onLook("fight");
    pilot_.Shoot();
    return true;
}

void Recruit::Tap(Vec2 point) {
    game_.Tap(point);
    if (fidgets && Random::Range(0, 3) > 0) game_.Tap(point);
}

// False when the control is hidden or has no tap point, which lets `Act` go on to the next
// reaction.
bool Recruit::TapIfFree(std::string_view path) {
    const Object* control = Visible(path);
    const auto point = control ? Sight::TapPoint(*control) : std::nullopt;
    if (!point) return false;
    onLook("control");
    Tap(*point);
    return true;
}
