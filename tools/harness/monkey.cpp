/*
 * Throws weighted random input at the game and watches that it keeps getting somewhere.
 * `RunMonkey` owns the loop: each round `Monkey::Act` does one thing, and every fifth round
 * `IsGettingSomewhere` may renew the mark from which the patience of `kActionsToGetHome` is
 * counted. The dice are seeded by the caller and belong to the monkey alone.
 */
#include "tools/harness/monkey.h"

#include <random>

#include "core/scene_names.h"
#include "engine/core/lists.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "tools/harness/harness.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr int kActionsToGetHome = 2000;
constexpr const char* kKeystrokes[] = {"Sardar",   "سردار ۱۲", "\n", "  ", "<b>{0}\",:😀", "-99999999999999999999",
                                       "WELCOME\n"};

class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed) : game_(game), dice_(seed) {}

    // One roll picks the action. Without a focused field the odds are 58 for a control, 10 for a
    // blind tap, 10 for a drag, 5 for back and 17 for a wait of 0 to 1.9 s. With one, 70 go to
    // typing, 8 to drags, and back and waits keep theirs.
    void Act() {
        const int roll = Below(100);
        if (InputField::AnyFocused() && roll < 70) {
            game_.Type(kKeystrokes[Below(Count(kKeystrokes))]);
        } else if (roll < 58) {
            TapAControl();
        } else if (roll < 68) {
            game_.Tap(Anywhere());
        } else if (roll < 78) {
            game_.Drag(Anywhere(), Anywhere(), 0.15f);
        } else if (roll < 83) {
            game_.Back();
        } else {
            game_.Wait(static_cast<float>(Below(20)) / 10);
        }
        if (World::IsQuitRequested()) Relaunch();
    }

    // Whether the way is still open: it is at home, or the tutorial has moved on.
    bool IsGettingSomewhere() {
        const std::pair moment{TutorialManager::StepNumber(), TutorialManager::SubStepNumber()};
        // The moment is stored on every look, so one change in the tutorial counts as progress
        // once.
        if (std::exchange(tutorialMoment_, moment) != moment) return true;
        if (Scenes::Current() != SceneName::MainMenu) return false;
        const Object* battleButton = World::Find("btnBattle");
        // The button must be tappable, not just present: a menu covered by something that cannot
        // be closed is no progress.
        return battleButton && Sight::TapPoint(*battleButton);
    }

private:
    int Below(int top) { return static_cast<int>(dice_() % top); }
    Vec2 Anywhere() { return kCanvasSize * Vec2{Ratio(Below(1000), 1000), Ratio(Below(1000), 1000)}; }

    void TapAControl() {
        const std::vector<Vec2> controls = Sight::Controls();
        game_.Tap(controls.empty() ? Anywhere() : controls[Below(Count(controls))]);
        if (Below(3) > 0) game_.Wait(0.3f);  // the other times, the next action lands in the middle of what this began
    }

    void Relaunch() {
        game_.Quit();
        game_.Launch();
    }

    Harness& game_;
    std::mt19937_64 dice_;
    std::pair<int, int> tutorialMoment_;
};

}  // namespace

void RunMonkey(Harness& game, int actions, std::uint64_t seed) {
    constexpr int kLookEvery = 5;
    Monkey monkey(game, seed);
    for (int action = 0, lastProgress = 0; action < actions; ++action) {
        monkey.Act();
        if (action % kLookEvery == 0 && monkey.IsGettingSomewhere()) lastProgress = action;
        // With the last progress at action 10, the throw comes at action 2010. The mark starts at
        // 0, so a run of 2000 actions or fewer never ends here.
        if (action - lastProgress < kActionsToGetHome) continue;
        throw std::runtime_error("the monkey is trapped in scene '" + Scenes::Current() + "':\n" + Sight::Describe());
    }
}
