/*
 * Exercises a player's bar in the battle HUD and the versus screen, both taken from a StagedHud.
 * Calls on the panel set a target, such as a health value, a set of stars or a list of active
 * items, and the display follows over the next frames. Most checks therefore come in pairs around
 * a wait: what shows on the way, and what remains at the end.
 */
#include <gtest/gtest.h>

#include "battle/field/tank/tank_items.h"
#include "battle/flow/hud/chat_widgets.h"
#include "battle/flow/hud/players/status_card.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "msg/battle_hud.h"
#include "msg/common.h"
#include "social/profile/medal.h"
#include "tools/harness/stages/staged_hud.h"
#include "ui/pictures.h"
#include "ui/text/text.h"

namespace {

// The order of the members matters: hud is built on game, and panel refers to an object that hud
// holds.
struct PlayerPanel : testing::Test {
    Harness game;
    StagedHud hud{game};
    HealthBarController& panel = *hud.own;
};

TEST_F(PlayerPanel, HealthEasesToWhatIsPossible) {
    panel.SetHealth(StagedHud::kHealth / 2);
    // Values below zero or above the maximum are ignored, not clamped, so the bar still ends at
    // the half set before them.
    panel.SetHealth(-1);
    panel.SetHealth(StagedHud::kHealth + 1);
    game.Wait(0.2f);
    EXPECT_GT(panel.HealthBarImage->fillAmount, 0);
    EXPECT_LT(panel.HealthBarImage->fillAmount, 0.4f);
    game.Wait(5);
    EXPECT_EQ(panel.HealthText->text, "50.0%");

    // A maximum of zero must give an empty bar instead of the result of a division by zero.
    panel.maxHealth = 0;
    game.Step();
    EXPECT_EQ(panel.HealthBarImage->fillAmount, 0);
}

TEST_F(PlayerPanel, NewStarsComeOneAfterAnother) {
    panel.ShowStar(true, false, false, true);
    game.Wait(0.1f);
    // The first star is already there, so only two are new: the second shows within 0.1 seconds
    // and the third waits its turn.
    panel.ShowStar(true, true, true, true);
    game.Wait(0.1f);
    EXPECT_TRUE(panel.Star2->IsActive());
    EXPECT_FALSE(panel.Star3->IsActive());
    game.Wait(0.3f);
    EXPECT_TRUE(panel.Star3->IsActive());
    EXPECT_FALSE(panel.opponentStar3On->IsActive());
}

TEST_F(PlayerPanel, StatusCardsFollowTheItemsAndCloseUp) {
    // Three items give two cards, as the shield gets none; the second card therefore stands at 65,
    // right beside the first.
    panel.SetEffectiveBullets({{7, LockType::Poison, 3}, {8, LockType::Shield, 2}, {9, LockType::Shot, 1}});
    ASSERT_EQ(panel.effectObjects.size(), 2u);
    const auto poison = panel.effectObjects[0], lock = panel.effectObjects[1];
    EXPECT_EQ(lock->object().LocalPosition().x, 65);

    // Item 7 is no longer listed, so its card is destroyed and the Ref to it turns empty, while
    // the remaining card slides from 65 to 0.
    panel.SetEffectiveBullets({{9, LockType::Shot, 2}});
    game.Wait(1);
    EXPECT_FALSE(poison);
    EXPECT_EQ(lock->txtTurnCount->text, "2");
    EXPECT_NEAR(lock->object().LocalPosition().x, 0, 0.1f);

    // A shield has no card, but it keeps one that bears its id.
    panel.SetEffectiveBullets({{9, LockType::Shield, 4}});
    game.Wait(1);
    EXPECT_EQ(panel.effectObjects.size(), 1u);
    // The count stays at 2, not 4, because the shield keeps the card alive without updating it.
    EXPECT_EQ(lock->txtTurnCount->text, "2");
}

TEST_F(PlayerPanel, APhraseFromTheMenuShowsForTwoSeconds) {
    panel.ShowMessage(1);
    game.Tap("panel1/btnAvatar");
    game.Tap("btnChat3");
    game.Wait(0.6f);
    EXPECT_FALSE(game.Reads(ChatPhrase(1)));
    EXPECT_TRUE(game.Reads(ChatPhrase(3)));

    // Showing the same phrase again restarts its two seconds. It has been up for 0.6, so after
    // another 1.8 it would be gone without the restart. The out-of-range phrase after it must
    // neither replace nor end it.
    panel.ShowMessage(3);
    panel.ShowMessage(kChatPhraseCount);
    game.Wait(1.8f);
    EXPECT_TRUE(game.Reads(ChatPhrase(3)));
    game.Wait(0.6f);
    EXPECT_FALSE(game.Reads(ChatPhrase(3)));
}

TEST_F(PlayerPanel, TheVersusScreenCentresTheMedalsAndPaintsTheOpponentRed) {
    const C_PlayerState& decorated = SharedInfo::battleData.players[0];
    auto& versus = *hud.versus;
    versus.SetAvatars(4, 5000, "a", "b", 1, 2, 2, decorated, {.ClanFlag = 999});

    // Only active medals count: the three that are won close up to 35 apart and are centred on 0,
    // with no gap left for the others.
    std::vector<std::pair<std::string, float>> row;
    for (const Object* medal : versus.left.medals.leaderboardMedals[0]->object().parent()->children()) {
        if (medal->IsActive()) row.emplace_back(medal->name, medal->anchoredPosition.x);
    }
    EXPECT_EQ(row, (decltype(row){{"medal_lb1", -35}, {"medal_lb3", 0}, {"medalWins", 35}}));
    EXPECT_EQ(versus.left.medals.achivementMedals[0]->imgMedal->sprite, MedalPicture("Wins", 2));
    EXPECT_EQ(versus.left.coloured[0]->sprite, versus.redSprites[0]);
    EXPECT_NE(versus.right.coloured[0]->sprite, versus.redSprites[0]);
    EXPECT_EQ(versus.right.avatar->sprite, GuestPicture());
    EXPECT_EQ(versus.right.txtClanName->text, Text(msg::NoClan));

    versus.Show();
    game.Wait(2);
    EXPECT_TRUE(game.Reads(Text(msg::Versus)));
    game.Wait(2);
    EXPECT_FALSE(game.Reads(Text(msg::NoClan))) << "the halves have parted to show the bars filling";
    game.Wait(1.1f);
    // The screen destroys itself after its last animation, which empties the Ref.
    EXPECT_FALSE(hud.versus);
}

}  // namespace
