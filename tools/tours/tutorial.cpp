#include <fmt/core.h>

#include <set>

#include "tools/harness/recruit.h"
#include "tools/tours/tour.h"
#include "tutorial/tutorial_manager.h"

namespace {

// One picture of everything that a new player is shown.
void WalkTutorial(Tourist& game) {
    std::set<std::string> taken;
    Recruit recruit(game);
    recruit.onLook = [&](const char* prompt) {
        const std::string name = fmt::format("tutorial_{}_{:02}_{}", TutorialManager::StepNumber(),
                                             TutorialManager::SubStepNumber(), prompt);
        if (taken.insert(name).second) game.Shot(name, 0.4f);
    };
    game.Launch();
    game.Until("DialogTutorialSelectAvatar");
    game.Wait(2);  // for the sign-in screen to fade
    recruit.PlayToEnd();
    game.Shot("tutorial_finished");
}

const Tour tour("tutorial", WalkTutorial, Account::New);

}  // namespace
