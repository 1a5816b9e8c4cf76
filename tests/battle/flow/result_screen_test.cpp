/*
 * Checks the end of a battle, first through the whole result screen and then through its winner
 * and loser panels alone. ShowResult takes the outcome and presents a title with stars; btnSkip
 * leads on to the rewards, and btnExit appears when they are complete. The two panel tests build
 * just the fields that Show and Click use, and count through the bound action how often the panel
 * asks to leave.
 */
#include <gtest/gtest.h>

#include "battle/flow/result/outcome_panels.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "msg/battle_hud.h"
#include "tools/harness/stages/staged_hud.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

TEST(ResultScreen, ShowsTheOutcomeAndThenTheRewards) {
    Harness game;
    // The own team is 1, so a winner of 1, 2 or 0 means victory, defeat or a draw. Fields left out
    // keep their defaults, and so the last two cases have no chest and the draw shows a trophy
    // change of 0.
    const struct {
        C_GameResult result;
        MessageId title;
    } cases[] = {
        {{.WinnerTeam = 1, .Cup = 3, .ChestType = ChestType::WarPack, .Trophy = 31}, msg::ResultVictory},
        {{.WinnerTeam = 2, .Cup = 0, .Trophy = -18}, msg::ResultDefeat},
        {{.WinnerTeam = 0, .Cup = 1, .MetalReward = 20}, msg::ResultDraw},
    };
    for (const auto& [result, title] : cases) {
        StagedHud(game).result->ShowResult(result);
        game.Wait(3);
        EXPECT_TRUE(game.Reads(Text(title)));
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(game.Sees("resultStar" + std::to_string(star)), star <= result.Cup);

        game.Tap("btnSkip");
        game.Reach("btnExit");
        EXPECT_TRUE(game.Reads(std::to_string(result.Trophy)));
        // The chest objects are named by the number of their enum value, and the type without a
        // chest has an object as well.
        EXPECT_TRUE(game.Sees("chest" + std::to_string(static_cast<int>(result.ChestType))));
        const bool wonChest = result.ChestType != ChestType::NONE;
        EXPECT_TRUE(game.Reads(wonChest ? MessaageManager::GetChestName(1) : Text(msg::NoChestWon)));
    }
}

TEST(ResultScreen, TheTrophiesStandOverThePlayersOwnTankInEveryLanguage) {
    // Persian and Arabic are written from right to left and English from left to right, so both
    // layouts are covered.
    for (const Languages language : {Languages::Persian, Languages::English, Languages::Arabic}) {
        SCOPED_TRACE(static_cast<int>(language));
        Harness game({.game = {.language = language}});
        const StagedHud hud(game);
        hud.result->ShowResult({.WinnerTeam = 1, .Trophy = 31});
        game.Tap("btnSkip");
        game.Reach("btnExit");
        const float middle = hud.result->object().Position().x;
        const float trophies = hud.result->txtTrophy->object().Position().x - middle;
        const float ownTank = hud.result->MyTankPoses[0]->Position().x - middle;
        // Both distances are measured from the middle of the screen, so the product is positive
        // only if they have the same sign, which means the same side.
        EXPECT_GT(trophies * ownTank, 0);
    }
}

TEST(ResultScreen, AnImpatientPlayerMissesNothing) {
    Harness game;
    StagedHud(game).result->ShowResult({.WinnerTeam = 1});
    // Taps beside the buttons while each stage is still appearing. Both buttons must turn up all
    // the same, and the title must still be readable at the end.
    for (const char* button : {"btnSkip", "btnExit"}) {
        game.Wait(0.1f);
        game.Tap({20, 400});
        game.Wait(0.1f);
        ASSERT_TRUE(game.Sees(button));
        if (game.Sees("btnSkip")) game.Tap("btnSkip");
    }
    EXPECT_TRUE(game.Reads(Text(msg::ResultVictory)));
}

TEST(ResultScreen, AHostileSkinGivesThePlainTankAndAnUnknownTankNone) {
    Harness game;
    const StagedHud hud(game);
    // Set before ShowResult, which reads the battle data. A skin name that is a path still leaves
    // one tank in its place, while an unknown tank id leaves the place empty.
    SharedInfo::battleData.players[0].TankSkin = "../../secret";
    SharedInfo::battleData.players[1].TankId = 77;
    hud.result->ShowResult({});
    EXPECT_EQ(hud.result->MyTankPoses[0]->children().size(), 1u);
    EXPECT_TRUE(hud.result->EnemyTankPoses[0]->children().empty());
}

TEST(OutcomePanels, TheWinnerLeavesOnlyOnceTheChestIsThere) {
    Harness game;
    game.Stage();
    Object& root = World::Scene().AddChild("winner");
    auto& panel = root.Add<WinnerController>();
    // Labels that the test does not read share one object; txtTrophy gets its own because its text
    // is checked below.
    panel.txtTotalTrophy = panel.txtMetal = root.Add<Label>();
    panel.txtTrophy = root.Add<Label>();
    panel.rightToLeftHeader = panel.leftToRightHeader = root.AddChild();
    panel.chestStand = root.AddChild();
    panel.chestTemplates[ChestType::WarPack] = [](Object&) {};
    int left = 0;
    panel.action.Bind(&panel, [&left] { ++left; });

    panel.Show(0, {.ChestType = ChestType::WarPack, .Trophy = 30});
    // This click comes before the chest has appeared and must not count, so that the two clicks
    // together leave only once.
    panel.Click();
    game.Wait(0.7f);
    panel.Click();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(panel.txtTrophy->text, "+30");
}

TEST(OutcomePanels, TheLoserSeesItsMedalsInTurnAndLeavesAtTheSecondTap) {
    Harness game;
    game.Stage();
    Object& root = World::Scene().AddChild("loser");
    auto& panel = root.Add<DefeatController>();
    panel.txtTotalTrophy = panel.txtMetal = panel.txtTrophy = root.Add<Label>();
    panel.medalObjects = {root.AddChild().Hidden(), root.AddChild().Hidden()};
    int left = 0;
    panel.action.Bind(&panel, [&left] { ++left; });

    // The medals come one by one: after 0.7 seconds the first is up and the second still hidden.
    // Of the two taps that follow, only one may leave.
    panel.Show(3, {});
    game.Wait(0.7f);
    EXPECT_TRUE(panel.medalObjects[0]->IsActive() && !panel.medalObjects[1]->IsActive());
    panel.Click();
    panel.Click();
    EXPECT_EQ(left, 1);
}

}  // namespace
