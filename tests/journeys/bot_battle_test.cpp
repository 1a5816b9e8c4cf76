/*
 * Plays battles against the bot from joining to the result, and checks the outcome on the server's
 * player as well as on the client. Each test bends the rules through the adjust callback of Join,
 * which receives the battle's data, so that one particular ending becomes certain or likely.
 * BattlePilot then carries the battle to a given GameStatus or to its result, and LeaveResult must
 * come before the next Join. The final test drives a staged battle through text commands instead.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/ground.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/flow/bot/tank_ai.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/shot/field_object.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/summoning/void_portal.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/frame.h"
#include "engine/scene/world.h"
#include "net/battle_terms.h"
#include "server/players/player.h"
#include "tools/harness/battle_pilot.h"
#include "tools/harness/script.h"

namespace {

// Whole battles against the bot, by pointer, with the real server as referee.
class BotBattle : public testing::Test {
protected:
    // The player is copied after signing in and before any battle, as the baseline for trophies
    // and metal.
    BotBattle() {
        game.SignIn();
        before = game.Player();
    }

    // So that neither side can finish the other.
    static void Armour(BattleDatas& battle) {
        for (C_PlayerState& participant : battle.players) participant.Health *= 1000;
    }

    // Members are built in the order of their declaration, so game has to stand before the pilot
    // that is constructed from it.
    Harness game{{.account = Account::Beginner}};
    BattlePilot pilot{game};
    server::Player before;
};

TEST_F(BotBattle, AWinPaysAndTheNextBattleStartsClean) {
    // Five times the health for the human side lets the pilot outlast the bot.
    pilot.Join(
        {.adjust = [](BattleDatas& battle) { FindBy(battle.players, &C_PlayerState::IsAI, false)->Health *= 5; }});
    pilot.Until(GameStatus::Move);
    // Taken at the first Move, the same point at which the second battle is counted. With 500
    // objects here, the second may have fewer than 600, so objects left behind by the first battle
    // show up.
    const int objects = World::CountObjects();
    pilot.PlayToResult();
    ASSERT_TRUE(pilot.battle().WINNER);
    pilot.LeaveResult();
    const server::Player after = game.Player();
    EXPECT_GT(after.trophies, before.trophies);
    EXPECT_GT(after.metal, before.metal);
    // The server is already paid at this point, while the client's own total may arrive a little
    // later.
    EXPECT_TRUE(game.WaitFor([&] { return SharedInfo::resources.Metal() == after.metal; }));
    EXPECT_EQ(SharedInfo::menuData.Trophy, after.trophies);

    // A leftover is planted in the static list on purpose: the next battle must start with the
    // list empty.
    Shellik::explosions.push_back({{680, 260}, 90});
    // This has to be a copy, because the next Join replaces the shared battle data. Reusing its
    // map and background keeps the two object counts comparable.
    const BattleDatas first = SharedInfo::battleData;
    pilot.Join({.adjust = [&](BattleDatas& battle) {
        EXPECT_NE(battle.gameId, first.gameId);
        battle.MapId = first.MapId;
        battle.BackgroundId = first.BackgroundId;
    }});
    pilot.Until(GameStatus::Move);
    EXPECT_EQ(pilot.battle().turnNumber, 1);
    EXPECT_EQ(pilot.own().healthPercent, 100);
    EXPECT_EQ(pilot.own().rage, 0);
    EXPECT_EQ(TerrainManager::tanks.size(), 2u);
    EXPECT_TRUE(Shellik::explosions.empty());
    EXPECT_LT(World::CountObjects(), objects * 1.2);
    pilot.PlayToResult();
}

TEST_F(BotBattle, HoldingFireTooLongLoses) {
    // Nobody on this side fires, and the armour rules out a defeat by damage, so the battle can
    // only be lost through the limit on turns without fire.
    pilot.Join({.adjust = Armour});
    pilot.Until(GameStatus::End);
    EXPECT_EQ(pilot.battle().turnNumber, SharedInfo::cache.gameConfigs.NoFireThreshold);
    pilot.CollectSpoils();
    EXPECT_FALSE(pilot.battle().WINNER || pilot.battle().DRAW);
    EXPECT_TRUE(pilot.own().exploded);
    game.Wait(1.5f);
    // If hiding the terrain leaves the number of batches unchanged, the terrain was not being
    // drawn in the first place.
    const auto draws = BuildDrawList()->batches.size();
    pilot.battle().field.terrain->object().SetActive(false);
    EXPECT_EQ(BuildDrawList()->batches.size(), draws) << "the field is not drawn under the result";
    pilot.LeaveResult();
    // Equality is allowed because trophies stop at 0, and an account already there has nothing to
    // lose.
    EXPECT_LE(game.Player().trophies, before.trophies);
}

TEST_F(BotBattle, DestroyingEachOtherIsADraw) {
    game.EditPlayer([](server::Player& player) { player.trophies = 3000; });
    pilot.Join({.deck = {5}, .adjust = [](BattleDatas& battle) {
                    battle.MapId = 41;
                    battle.battleObjectGifts.clear();
                    // With 1 health each, a single exchange can destroy both tanks, and the draw
                    // must leave the 3000 trophies untouched.
                    for (C_PlayerState& participant : battle.players) participant.Health = 1;
                }});
    pilot.enemy().AI->deckInitialized = true;
    pilot.enemy().AI->tankDeck = {20};  // its blast is wide enough to forgive the bot's error
    pilot.PlayToResult();
    ASSERT_EQ(pilot.own().health() + pilot.enemy().health(), 0);
    EXPECT_TRUE(pilot.battle().DRAW);
    pilot.LeaveResult();
    EXPECT_EQ(game.Player().trophies, 3000);
}

TEST_F(BotBattle, TheRefereeEndsItAfterTheLastTurn) {
    pilot.Join({.adjust = [](BattleDatas& battle) {
        // Armour keeps both tanks alive to the end, so the turn limit is what finishes the battle.
        Armour(battle);
        SharedInfo::cache.gameConfigs.RestoreCardDamageIncrease = 0;
    }});
    pilot.PlayToResult();
    EXPECT_EQ(pilot.battle().turnNumber, terms::kLastTurn);
    // Once the battle is decided the client must stop asking for turns, so the count may not grow
    // during the next five seconds.
    const int requests = game.wire().CountSent("AIRequestNextTurn");
    game.Wait(5);
    EXPECT_EQ(game.wire().CountSent("AIRequestNextTurn"), requests);
}

TEST_F(BotBattle, WhatStaysOnTheFieldStrikesInLaterTurnsAndLeaves) {
    constexpr int kDrone = 31, kMinigun = 32, kPortal = 67;
    for (const int ammoId : {kDrone, kMinigun, kPortal}) {
        SCOPED_TRACE(ammoId);
        // The ammo is added to the server's player first, as the deck below is made of it alone.
        game.EditPlayer([&](server::Player& player) { player.ammo[ammoId] = {}; });
        pilot.Join({.deck = {ammoId}, .adjust = [](BattleDatas& battle) {
                        Armour(battle);
                        battle.MapId = 41;
                        battle.battleObjectGifts.clear();
                        // After its one shot the player stays idle for many turns, and the usual
                        // limit could end the battle before the object has struck and left.
                        SharedInfo::cache.gameConfigs.NoFireThreshold = 99;
                    }});
        // With the bot switched off, the player's ammo is the only thing at work on the field.
        pilot.enemy().EnableAI = false;
        pilot.PlayTurn();
        pilot.Until(GameStatus::Move);
        // Portals are kept in a list of their own, so both lists are counted and the same check
        // serves all three kinds of ammo.
        const auto onField = [] { return Count(InBattleInteractableObject::All()) + Count(VoidPortalObject::lists); };
        EXPECT_EQ(onField(), 1);

        // Read after the turn of the shot is over, so a lower value later on comes from the object
        // that stayed and not from its arrival.
        const float health = pilot.enemy().health();
        EXPECT_TRUE(game.WaitFor([&] { return onField() == 0; }, 150));
        EXPECT_TRUE(pilot.Until(GameStatus::Move));
        EXPECT_LT(pilot.enemy().health(), health);
        pilot.battle().ExitBattle();
        game.Until(SceneName::MainMenu);
        game.Wait(3);
    }
}

TEST_F(BotBattle, SurrenderAsksFirstAndCostsTrophies) {
    // Starting at 200 leaves room for the loss to show, which it would not at 0.
    game.EditPlayer([](server::Player& player) { player.trophies = 200; });
    pilot.Join();
    pilot.PlayTurn();
    // The first request is declined and the battle goes on; only the second, confirmed with OK,
    // leads to the menu.
    game.Back();
    game.Tap("btnFightOn");
    game.UntilGone("DialogSurrender");
    game.Tap("btnSurrender");
    game.Tap("DialogSurrender/btnOK");
    game.Until(SceneName::MainMenu);
    game.Wait(1);
    EXPECT_LT(game.Player().trophies, 200);
}

TEST_F(BotBattle, FinishesOnAFaultyLinkAndPaysOnce) {
    // A tenth of the messages are lost and a tenth arrive twice, so both resending and ignoring
    // repeats are put to work.
    game.wire().faults = {.drop = 0.1f, .duplicate = 0.1f, .delay = 1};
    pilot.Join();
    pilot.PlayToResult();
    game.Back();
    EXPECT_FALSE(game.Sees("DialogSurrender")) << "a decided battle cannot be given up";
    const WireMessage* result = FindBy(game.wire().received, &WireMessage::name, "getGameResultComplete");
    ASSERT_TRUE(result);
    // The value is a signed change, and the total is floored at 0: with 10 trophies before and a
    // change of -20, the player ends at 0. Paying a repeated result twice would miss this sum.
    const int trophies = result->payload["Trophy"].Int();
    pilot.LeaveResult();
    EXPECT_EQ(game.Player().trophies, std::max(before.trophies + trophies, 0));
}

// The switch of the harness and the drive: the server puts the battle on its map and the pilot brings its hand, and the
// drive's commands name the cards by their ammo, in the deck screen and in the hand.
TEST(StagedBattle, IsOnItsMapWithItsHandAndItsCardsGoByTheirAmmo) {
    using testing::ContainsRegex;
    const std::vector<int> hand = {63, 33, 5};
    Harness game{{.account = Account::Beginner, .stagedBattle = server::StagedBattle{.map = 41, .hand = hand}}};
    game.SignIn();
    // Runs one line of the drive and returns what it printed, so that tests can match the output;
    // errors pass through as exceptions.
    const auto command = [&game](const std::string& line) {
        std::ostringstream out;
        RunCommand(game, line, out);
        return out.str();
    };
    command("tap btnBattle");
    game.Until("btnStartBattle");
    EXPECT_THAT(command("tree"), ContainsRegex("control slot1 \\([0-9]+, [0-9]+\\) ammo [0-9]+\n"));
    command("back");
    game.Until(SceneName::MainMenu);

    command("battle");
    // The command has already started the battle, so the pilot takes over without a Join.
    BattlePilot pilot(game);
    ASSERT_TRUE(pilot.Until(GameStatus::Target));
    EXPECT_EQ(SharedInfo::battleData.MapId, 41);
    EXPECT_EQ(game.Player().Tank().deck, hand) << "the server fights with it too";
    EXPECT_THAT(command("tree"), ContainsRegex("control Card63 \\([0-9]+, [0-9]+\\) ammo 63\n"));
    command("card 33");
    EXPECT_EQ(pilot.battle().deckManager->SelectedAmmoId, 33);
    EXPECT_THROW(command("card 12"), std::runtime_error) << "not in the hand";
}

}  // namespace
