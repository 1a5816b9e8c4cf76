/*
 * Books the tutorial's rewards on the server, one step at a time. A report from the client reaches
 * NextStep, which passes it to CompleteTutorialStep when it names the player's current step; that
 * grants the table's rewards and moves player.tutorialStep on, or graduates the player after the
 * last entry. ListGifts only reads the same table and changes nothing.
 */
#include "server/tutorial/tutorial.h"

#include "net/player_terms.h"
#include "server/core/family.h"
#include "server/home_base/production.h"
#include "server/players/collection.h"
#include "server/players/economy.h"

namespace server {
namespace {

constexpr int kTrainingOverText = 2;
constexpr int kLatestVersionNotes = 2011;
constexpr int kCompletionStep = terms::kTutorialCompletionStep;

// Items come before the upgrade, so a step can give an ammo and its cards and then upgrade that
// same ammo. Empty lists and an absent upgradesAmmo grant nothing.
void Grant(World& world, Player& player, const TutorialStep& step) {
    GrantMetal(player, step.metal);
    GrantGems(player, step.gems);
    GrantXp(world, player, step.xp);
    for (const int id : step.ammo) GrantAmmo(player, id);
    for (const auto& [id, count] : step.ammoCards) GrantAmmoCards(player, id, count);
    for (const auto& [id, count] : step.tankCards) GrantTankCards(player, id, count);
    if (step.upgradesAmmo) UpgradeAmmo(world, player, *step.upgradesAmmo);
    // The fill goes in before the collection below, so a step that has both collects what it has
    // just put there.
    player.collector.stored += step.fillsCollector;
    if (step.startsProduction) {
        // The client shows this collection whether or not its request got through.
        CollectMetal(world, player, Building::Collector);
        StartProduction(world, player);
    }
}

// The step changes first, so the inbox and whoever hears the announcement meet a player who is
// already at kTutorialDone.
void Graduate(World& world, Player& player) {
    player.tutorialStep = kTutorialDone;
    SendToInbox(world, player, {.kind = InboxEntry::Kind::VersionNotes, .number = kLatestVersionNotes});
    SendToInbox(world, player, {.kind = InboxEntry::Kind::NumberedText, .number = kTrainingOverText});
    world.Announce(TutorialFinished{player});
}

// Reports come twice, late and sometimes early: only that of the current step counts.
void NextStep(const Request& request) {
    Player& player = request.player;
    const int completed = request.payload["Step"].Int();
    if (player.InTutorial() && completed == player.tutorialStep) CompleteTutorialStep(request.world, player);
    // The reply goes out even for a report that was ignored. If steps 3 and 4 follow each other, a
    // second report of 3 grants nothing and is answered with 4, which brings the client back in
    // line.
    request.Reply("nextTutorialStepComplete", {{"NewStep", player.tutorialStep}});
}

Json CardsJson(const std::map<int, int>& cards) {
    return Json::Array(cards, [](const auto& stack) { return Json{{"Id", stack.first}, {"Count", stack.second}}; });
}

// The client looks up the completion's gift only, and adds its gems by itself: listed here they would show twice.
void ListGifts(const Request& request) {
    // The table must have an entry for the completion step, or at() throws and no reply is sent.
    const TutorialStep& step = request.world.tables.tutorial.at(kCompletionStep);
    const Json gift{{"Step", kCompletionStep},
                    {"Gem", 0},
                    {"Metal", 0},
                    {"Ammo", CardsJson(step.ammoCards)},
                    {"Tank", CardsJson(step.tankCards)}};
    request.Reply("getTutorialStepsComplete", {{"TutorialStep", std::vector<Json>{gift}}});
}

}  // namespace

// Does not check that the player is still in the tutorial: that is up to the caller. A step
// without a table entry throws in at(), before anything is granted.
void CompleteTutorialStep(World& world, Player& player) {
    const auto& steps = world.tables.tutorial;
    Grant(world, player, steps.at(player.tutorialStep));
    // Takes the next higher key, so step numbers may have gaps: with the keys 1, 2 and 5, step 2
    // leads to 5.
    const auto next = steps.upper_bound(player.tutorialStep);
    if (next == steps.end()) return Graduate(world, player);
    player.tutorialStep = next->first;
}

void AddTutorial(Family& family) {
    family.On("NextTutorialStep", NextStep);
    family.On("GetTutorialSteps", ListGifts);
}

}  // namespace server
