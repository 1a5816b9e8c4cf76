/*
 * Plays the chest slots of the main menu with the game and its server running together in a
 * Harness. Chests and gems are put into the server's record first, the menu is entered, and the
 * buttons are then tapped as a player would. Results are read on both sides: the slots' states in
 * the game, the player's record on the server, and the count of orders sent between them. The
 * tutorial's chests come last, with a new game for each lesson.
 */
#include "shop/chests/chest_slots.h"

#include <gmock/gmock.h>

#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "menu/main/menu_controller.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "server/players/player.h"
#include "shop/chests/chest_slot_item.h"
#include "shop/chests/dialog_chest_slot.h"
#include "tests/support/menu_steps.h"
#include "tests/support/stored.h"
#include "tools/harness/battle_pilot.h"
#include "tools/harness/chests.h"
#include "tools/harness/harness.h"
#include "tools/harness/shop.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

using namespace std::chrono_literals;
using enum ChestSlotState;
using testing::ElementsAre;

// Looked up on each call, so it still answers after Quit and EnterMenu have built the menu again.
// Index 0 belongs to btnChestSlot1.
ChestSlotItem& Slot(int index) {
    return *ChestSlot::instance->slots[index];
}

std::vector<ChestSlotState> States() {
    return {Slot(0).State(), Slot(1).State(), Slot(2).State(), Slot(3).State()};
}

int CardsOf(const server::Player& player) {
    int cards = 0;
    for (const auto& [id, ammo] : player.ammo) cards += ammo.cards;
    return cards;
}

class ChestSlots : public testing::Test {
protected:
    void Enter(int chests, int gems = 500) {
        // Both edits must be on the server before the menu opens and shows them.
        WinChests(game, chests);
        game.EditPlayer([gems](server::Player& player) { player.gems = gems; });
        EnterMenu(game);
    }

    void StartFirst() {
        game.Tap("btnChestSlot1");
        game.Tap("btnStart");
        game.Wait(1);
    }

    void ExpectGameAgreesWithServer() {
        const server::Player player = game.Player();
        EXPECT_EQ(SharedInfo::resources.Gem.Get(), player.gems);
        EXPECT_EQ(SharedInfo::resources.Metal(), player.metal);
        // The loop alone would miss cards that only the server has, so the sizes are compared
        // first.
        ASSERT_EQ(SharedInfo::playerInfo.PlayerAmmoes.size(), player.ammo.size());
        for (const C_PlayerAmmo& ammo : SharedInfo::playerInfo.PlayerAmmoes) {
            EXPECT_EQ(ammo.ResourceCount, player.ammo.at(ammo.AmmoId).cards);
        }
    }

    Harness game{{.account = Account::Beginner}};
};

TEST_F(ChestSlots, AWonBattleFillsTheNextFreeSlot) {
    Enter(1);
    BattlePilot pilot(game);
    pilot.Join({.adjust = [](BattleDatas& battle) {
        // One point of health against 100000 makes the win, and so the chest, a matter of course.
        for (C_PlayerState& participant : battle.players) participant.Health = participant.IsAI ? 1 : 100000;
    }});
    pilot.PlayToResult();
    ASSERT_TRUE(pilot.battle().WINNER);
    pilot.LeaveResult();
    game.Wait(2);
    EXPECT_THAT(States(), ElementsAre(ReadyToUnlock, ReadyToUnlock, Free, Free));
    EXPECT_TRUE(Slot(1).animator->GetBool("IsNew"));
    EXPECT_FALSE(Slot(0).animator->GetBool("IsNew"));
}

TEST_F(ChestSlots, AChestIsNewsOnlyWhenItDiffersFromTheLastOneSeenInItsSlot) {
    Enter(2);
    // The key counts slots from 0 and the database from 1: ChestSlot(1) and slot 2 below are the
    // same.
    const int seen = Stored().GetInt(PlayerPrefKeys::ChestSlot(1));
    ASSERT_GT(seen, 0);
    const auto moveChest = [&](int from, int to) {
        // The chest is moved while the game is shut, so the next start meets it in its new slot.
        game.Quit();
        game.server().Transact([&](server::World& world) {
            world.db.Run("UPDATE chest_slots SET slot = ? WHERE player = ? AND slot = ?", {to, game.PlayerId(), from});
        });
        EnterMenu(game);
    };

    moveChest(2, 3);
    EXPECT_THAT(States(), ElementsAre(ReadyToUnlock, Free, ReadyToUnlock, Free));
    EXPECT_EQ(Stored().GetInt(PlayerPrefKeys::ChestSlot(1)), seen) << "the empty slot remembers its chest";
    // Back in slot 2 the chest equals the remembered one, so it is no news.
    moveChest(3, 2);
    EXPECT_FALSE(Slot(1).animator->GetBool("IsNew"));
    EXPECT_FALSE(Slot(0).animator->GetBool("IsNew"));
}

TEST_F(ChestSlots, OneChestUnlocksAtATimeAcrossARestartAndItsCardsAreOwned) {
    Enter(2);
    const int cardsBefore = CardsOf(game.Player());
    EXPECT_THAT(States(), ElementsAre(ReadyToUnlock, ReadyToUnlock, Free, Free));
    StartFirst();
    EXPECT_THAT(States(), ElementsAre(Unlocking, Lock, Free, Free));

    const Duration left = Slot(0).GetRemainingTime();
    game.Quit();
    EnterMenu(game);
    EXPECT_THAT(States(), ElementsAre(Unlocking, Lock, Free, Free));
    // The wait was measured before the restart, which can only have shortened it, so skipping all
    // of it is enough.
    game.SkipTime(left);
    game.Wait(1);
    EXPECT_THAT(States(), ElementsAre(Complete, Lock, Free, Free));

    game.Tap("btnChestSlot1");
    TapThroughReveal(game);
    EXPECT_THAT(States(), ElementsAre(Free, ReadyToUnlock, Free, Free));
    EXPECT_GT(CardsOf(game.Player()), cardsBefore);
    EXPECT_EQ(game.Player().gems, 500);
    ExpectGameAgreesWithServer();
}

TEST_F(ChestSlots, ARepeatedGemOrderChargesTheShownPriceOnce) {
    Enter(3);
    StartFirst();
    const int price = Slot(1).GetTotalGemRequire();
    game.Tap("btnChestSlot2");
    game.Wait(0.3f);
    EXPECT_THAT(Sight::Texts("btnOpenWithGems"), ElementsAre(std::to_string(price)));
    game.Tap("btnOpenWithGems");
    // Answers are held before the order goes out; otherwise the first one would end the repeating
    // at once.
    game.wire().holdAnswers = true;
    game.Tap("btnAccept");
    game.Wait(2.5f);
    // One order from StartFirst and three copies of the gem order, which the server must charge as
    // one.
    EXPECT_EQ(game.wire().CountSent("OrderChest"), 1 + 3);
    // While the gem order is unanswered, a tap on another slot opens nothing.
    game.Tap("btnChestSlot3");
    EXPECT_FALSE(IsDialogOpen());

    game.wire().holdAnswers = false;
    TapThroughReveal(game);
    EXPECT_EQ(game.Player().gems, 500 - price);
    ExpectGameAgreesWithServer();

    // The third chest looks ready now, but the first still has the turn.
    game.Tap("btnChestSlot3");
    EXPECT_FALSE(IsDialogOpen());
    EXPECT_THAT(States(), ElementsAre(Unlocking, Free, Lock, Free));
}

TEST_F(ChestSlots, TooFewGemsOrderNothing) {
    Enter(1, 1);
    StartFirst();
    game.Tap("btnChestSlot1");
    game.Tap("btnOpenWithGems");
    game.Until("DialogNotEnoughtResources");
    // That one is StartFirst's; the gem order was stopped in the game.
    EXPECT_EQ(game.wire().CountSent("OrderChest"), 1);
}

TEST_F(ChestSlots, AVideoShortensTheWaitOnceItsCooldownIsOver) {
    Enter(1);
    StartFirst();
    EXPECT_FALSE(game.Sees("VideoSign"));
    game.SkipTime(5min);
    game.Until("VideoSign");

    const Duration before = Slot(0).GetRemainingTime();
    game.Tap("btnChestSlot1");
    game.Tap("btnVideo");
    game.UntilGone("DialogOpenChestSlot", 60);
    game.Wait(1);
    // A video takes 30 minutes off; the 60 seconds of slack cover the time spent on watching it.
    EXPECT_NEAR(TotalSeconds(before - Slot(0).GetRemainingTime()), TotalSeconds(30min), 60);
    EXPECT_FALSE(game.Sees("VideoSign"));
    EXPECT_EQ(game.Player().gems, 500);
}

TEST_F(ChestSlots, ARefusalOrAnAnswerWithoutASlotFreesTheSlotsAgain) {
    Enter(1);
    StartFirst();
    game.SkipTime(24h);
    game.Wait(1);
    // The orders are lost on the way, so the pushed answer is the only one: first a refusal, then
    // an answer that names no slot.
    game.wire().lose = [](const WireMessage& message) { return message.name == "OrderChest"; };
    for (const Json& answer : {Json{{"action", "open"}, {"result", 1}, {"num", 1}}, Json{{"action", "open"}}}) {
        game.Tap("btnChestSlot1");
        game.wire().Push("orderBattleChestComplete", answer);
        game.Wait(1);
        EXPECT_EQ(Slot(0).State(), Complete);
    }
    game.wire().lose = {};
    game.Wait(2);
    // The lost orders must not come back once the line is open again.
    EXPECT_FALSE(game.Sees("ChestDisplayer"));
    game.Tap("btnChestSlot1");
    game.Until("ChestDisplayer");
}

TEST_F(ChestSlots, FullSlotsWarnBeforeTheFirstBattleOnly) {
    Enter(4);
    game.Tap("btnBattle");
    game.Tap("DialogChestSlotFull/btnOK");
    game.UntilGone("btnChestSlot1");

    game.Quit();
    EnterMenu(game);
    game.Tap("btnBattle");
    // A second warning would keep the menu up, and this wait would run out.
    game.UntilGone("btnChestSlot1");
}

TEST(TutorialChests, AreOpenedWhereTheFingerPointsWithoutAnOrder) {
    constexpr Vec2 kSlot{377, 78};
    constexpr Vec2 kStart{780, 169};
    // The dialog promises what the reveal then shows: metal, all cards, and the tanks' among them.
    struct Lesson {
        int at, firstTap, next;
        const char *metal, *cards, *tankCards;
    };
    const Lesson kSteps[] = {{step::FirstChest, 0, step::RageBattle, "0", "9", "x0"},
                             {step::SecondChest, 1, step::AmmoUpgrade, "500", "4", "x0"},
                             {step::ThirdChest, 0, step::MetalCollector, "0", "11", "x6"}};
    for (const auto& [at, firstTap, next, metal, cards, tankCards] : kSteps) {
        SCOPED_TRACE(at);
        Harness game({.account = Account::Beginner});
        game.EditPlayer([at](server::Player& player) { player.tutorialStep = at; });
        EnterMenu(game);
        TutorialManager::SetSubStepNumber(firstTap);

        game.Tap(kSlot);
        game.Wait(0.5f);
        // Backing out of the dialog puts the lesson at its first tap again, so the second try
        // finds the same start.
        game.Back();
        game.Wait(0.5f);
        EXPECT_EQ(TutorialManager::SubStepNumber(), firstTap);

        game.Tap(kSlot);
        game.Wait(0.5f);
        const auto* dialog = dynamic_cast<DialogOpenChestSlot*>(DialogManager::instance->GetLastDialog());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->txtRemainingTime->text, TovLibrary::TimeSpanToText(5s));  // what the slot will take
        EXPECT_EQ(dialog->summary.txtMetal->text, metal);
        EXPECT_EQ(dialog->summary.txtResourceCount->text, cards);
        EXPECT_EQ(dialog->summary.txtResTank->text, tankCards);
        game.Tap(kStart);
        // The slot takes 5 seconds: after 4.5 it is still at work, and 1.5 later, at 6, it is
        // done.
        game.Wait(4.5f);
        EXPECT_EQ(Slot(0).State(), Unlocking);
        EXPECT_FALSE(Slot(0).txtUnlockingTimer->text.empty()) << "its last second still reads as one";
        game.Wait(1.5f);
        EXPECT_EQ(TutorialManager::SubStepNumber(), firstTap + 3);
        game.Tap(kSlot);
        TapThroughReveal(game);
        EXPECT_TRUE(game.WaitFor([&] { return game.Player().tutorialStep == next; }));
        // The chest reaches the player by way of his tutorial step, not through OrderChest.
        EXPECT_EQ(game.wire().CountSent("OrderChest"), 0);
    }
}

}  // namespace
