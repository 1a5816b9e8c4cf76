/*
 * Plays the season pass through a full game, client and server together, and checks both what the
 * page shows and what the server has paid. Tests prepare the server's player or settings first,
 * then sign in, act on the page and compare the client's wallet with the server's. Changes to the
 * client's cached season come after the sign-in but before the page is opened. The last test calls
 * the pass rules directly, without a game. A step takes 15 stars throughout.
 */
#include "tools/harness/pass.h"

#include <gmock/gmock.h>

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/ui/scroll_view.h"
#include "msg/common.h"
#include "msg/pass.h"
#include "progression/pass/pass_bar.h"
#include "progression/pass/pass_rules.h"
#include "progression/pass/pass_screen.h"
#include "server/game_server.h"
#include "server/players/player.h"
#include "tests/support/wallet.h"
#include "tools/harness/battle_pilot.h"
#include "tools/harness/shop.h"
#include "ui/text/text.h"

namespace {

using namespace std::chrono_literals;
using testing::Contains;

class Pass : public testing::Test {
protected:
    Pass() { SkipToNextSeason(game); }

    // Signs in as well, so it is called once for each session. A test that alters the cached
    // season first signs in itself and taps btnPass later.
    void Open() {
        game.SignIn();
        game.Wait(2);
        game.Tap("btnPass");
        game.Wait(1);
    }
    // The server's answer to the first tap is late, so the player taps again.
    void TapTwice(std::string_view path) {
        // Both taps happen before an answer can arrive, so the second meets a client that has
        // heard nothing about the first. Answers flow again before the caller compares wallets.
        game.wire().holdAnswers = true;
        game.Tap(path);
        game.Tap(path);
        game.wire().holdAnswers = false;
    }
    bool Offers(const std::string& tile) const { return Holds(Sight::Texts(tile), Text(msg::PassClaim)); }

    Harness game{{.account = Account::Beginner}};
};

TEST_F(Pass, ABattlesStarsReachAStepWhoseRewardIsPaidOnce) {
    game.EditPlayer([](server::Player& player) { player.wins = 20; });  // past the requests for a rating
    // 14 stars are one short of the first step, so the tap on free1 is refused and the battle has
    // to bring the rest.
    WinPassStars(game, 14);
    Open();
    game.Tap("free1/btnReward");
    EXPECT_TRUE(game.Reads(Text(msg::PassNeedsStars)));
    game.Tap("BattlePassPage/btnClose");

    BattlePilot pilot(game);
    pilot.Join(
        {.adjust = [](BattleDatas& battle) { FindBy(battle.players, &C_PlayerState::IsAI, false)->Health *= 5; }});
    pilot.PlayToResult();
    pilot.LeaveResult();
    EXPECT_TRUE(game.WaitFor([] { return SharedInfo::cache.CacheBattlePass.lastStars >= kStarsPerPassStep; }));
    EXPECT_THAT(Sight::Texts("btnPass"), Contains("2"));

    const int metal = game.Player().metal;
    game.Tap("btnPass");
    TapTwice("free1/btnReward");
    ExpectTheServersWallet(game);
    EXPECT_EQ(game.Player().metal, metal + 150);
    game.Tap("free1/btnReward");
    EXPECT_TRUE(game.Reads(Text(msg::AlreadyReceived)));
    // By now free1 has been tapped four times, yet only two claims went out and the metal rose by
    // 150 once.
    EXPECT_EQ(game.wire().CountSent("ClaimBattlePass"), 2);
    game.Tap("BattlePassPage/btnClose");
    game.Wait(0.5f);
    EXPECT_THAT(Sight::Texts("btnPass"), Contains("1"));

    game.Quit();
    Open();
    ExpectTheServersWallet(game);
    EXPECT_FALSE(Offers("free1"));
    EXPECT_TRUE(Offers("premium1"));
}

TEST_F(Pass, StepsAreBoughtOneAfterAnotherWhileTheGemsLast) {
    // A step costs 30 gems: 89 - 30 = 59, 59 - 30 = 29, and 29 is one too few for a third.
    game.EditPlayer([](server::Player& player) { player.gems = 89; });
    Open();
    EXPECT_FALSE(game.Sees("step2/btnBuy"));
    TapTwice("step1/btnBuy");
    ExpectTheServersWallet(game);
    EXPECT_EQ(game.Player().gems, 59);
    EXPECT_TRUE(Offers("free1"));
    EXPECT_FALSE(game.Sees("step1/btnBuy"));

    // Leaving while the bar fills must not leave the step shut.
    game.Tap("step2/btnBuy");
    game.Tap("BattlePassPage/btnClose");
    game.Tap("btnPass");
    game.Wait(1);
    EXPECT_TRUE(Offers("premium2"));

    game.Tap("step3/btnBuy");
    game.Until("DialogNotEnoughtResources");
    EXPECT_EQ(game.Player().gems, 29);
}

TEST_F(Pass, APurchaseAnswerWithoutStarsStillReachesTheStep) {
    game.EditPlayer([](server::Player& player) { player.gems = 30; });
    Open();
    // The real request is lost, so the pushed answer is the only one. It names the step but no
    // star count, and the client has to work out the stars from step 1.
    game.wire().lose = [](const WireMessage& message) { return message.name == "BuyPassStep"; };
    game.Tap("step1/btnBuy");
    const cacheBattlePassInfo& known = SharedInfo::cache.CacheBattlePass;
    game.wire().Push("buyPassStepComlete", {{"state", "ok"}, {"id", known.currentPass->id}, {"step", 1}, {"gem", 0}});
    game.Wait(1);
    EXPECT_EQ(known.currentPassStars, kStarsPerPassStep);
}

TEST_F(Pass, LastSeasonsRewardsCanStillBeClaimed) {
    // 30 stars reach two steps on two tracks, which leaves 2 * 2 = 4 rewards on btnPrevPass.
    // Claiming free2 and premium1 brings it down to 2.
    WinPassStars(game, 30);
    SkipToNextSeason(game);
    Open();
    EXPECT_FALSE(Offers("free1"));
    EXPECT_THAT(Sight::Texts("btnPrevPass"), Contains("4"));
    game.Tap("btnPrevPass");
    EXPECT_FALSE(game.Sees("btnBuy"));

    const int ammoRequests = game.wire().CountSent("RequestPlayerAmmo");
    game.Tap("free2/btnReward");
    game.Wait(2);
    EXPECT_GT(game.wire().CountSent("RequestPlayerAmmo"), ammoRequests);
    TapThroughReveal(game);
    game.Tap("premium1/btnReward");
    TapThroughReveal(game);
    ExpectTheServersWallet(game);
    EXPECT_FALSE(Offers("premium1"));

    game.Tap("BattlePassPage/btnClose");
    game.Tap("btnPass");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Sees("CurrentSeason"));
    EXPECT_THAT(Sight::Texts("btnPrevPass"), Contains("2"));
}

TEST_F(Pass, CardsAndTheAvatarAreRevealedAndKept) {
    WinPassStars(game, 150);
    Open();
    const server::Player before = game.Player();
    for (const char* tile : {"free4", "premium6", "premium8", "premium10"}) {
        SCOPED_TRACE(tile);
        ScrollPassTo(game, tile);
        TapTwice(std::string(tile) + "/btnReward");
        game.Until("CardDisplayer");
        TapThroughReveal(game);
        EXPECT_FALSE(Offers(tile));
    }
    // Summed over every tank, so a card paid twice, or to the wrong tank as well, shows in the
    // total of 7. The at() throws if a claim added a tank the player did not own before.
    int cardsGained = 0;
    for (const server::Player after = game.Player(); const auto& [id, tank] : after.tanks) {
        cardsGained += tank.cards - before.tanks.at(id).cards;
        EXPECT_EQ(SharedInfo::playerInfo.FindTank(id)->UpdateResource, tank.cards);
    }
    EXPECT_EQ(cardsGained, 2 + 5);
    EXPECT_EQ(game.Player().avatars.size(), before.avatars.size() + 1);
}

TEST_F(Pass, WithoutThePremiumTrackOnlyFreeRewardsAreClaimed) {
    // Switched off before any stars are won, so neither season has the premium track although step
    // 1 is reached in both.
    game.server().Settings().premiumPass = false;
    WinPassStars(game, 15);
    SkipToNextSeason(game);
    WinPassStars(game, 15);
    Open();
    EXPECT_FALSE(game.Reads(Text(msg::PassPremiumActive)));
    EXPECT_FALSE(Offers("premium1"));
    game.Tap("premium1/btnReward");
    game.Tap("btnPrevPass");
    game.Tap("premium1/btnReward");
    EXPECT_TRUE(game.Reads(Text(msg::PassHadNoPremium)));
    EXPECT_EQ(game.wire().CountSent("ClaimBattlePass"), 0);

    game.Tap("free1/btnReward");
    ExpectTheServersWallet(game);
    EXPECT_TRUE(Sight::FindVisible("step1").at(0)->Require<BattlePassBar>().objClaimed->IsActive());
}

TEST_F(Pass, AStepWithoutAFreeRewardIsLeftOutOfTheStrip) {
    WinPassStars(game, 30);
    game.SignIn();
    game.Wait(2);
    // Changes only the client's copy, before the page is built from it. Step 3 then follows step 1
    // directly, at 235 where step 2 would have stood, and premium2 goes with its missing free
    // partner.
    std::erase_if(SharedInfo::cache.CacheBattlePass.currentPass->FreeRewareds,
                  [](const PassReward& reward) { return reward.id == 2 || reward.id == 4; });
    game.Tap("btnPass");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("premium2"));
    EXPECT_EQ(Sight::FindVisible("free3").at(0)->anchoredPosition.x, 235);

    // Neither neighbour of the bought step has a bar.
    game.Tap("step3/btnBuy");
    ExpectTheServersWallet(game);
    EXPECT_TRUE(Offers("free3"));
    EXPECT_FALSE(game.Sees("btnBuy"));
}

TEST_F(Pass, TheStripAlternatesItsWidthsAndOpensAtTheFirstStepWithSomethingLeft) {
    WinPassStars(game, 31);
    game.SignIn();
    game.Wait(2);
    BattlePass& season = *SharedInfo::cache.CacheBattlePass.currentPass;
    // With both rewards of step 1 marked as claimed, step 2 is the first with something left, so
    // the strip opens at its place, 235.
    FindBy(season.FreeRewareds, &PassReward::id, 1)->claimed = true;
    FindBy(season.PremiumRewards, &PassReward::id, 1)->claimed = true;
    game.Tap("btnPass");
    game.Wait(1);

    const std::pair<const char*, float> places[] = {{"free1", 0}, {"step2", 235}, {"free3", 557}, {"premium4", 792}};
    for (const auto& [tile, x] : places) EXPECT_EQ(Sight::FindVisible(tile).at(0)->anchoredPosition.x, x) << tile;
    // Widths of 235 and 322 take turns, and the content ends in the middle of the last step. Ten
    // steps would give 5 * 235 + 5 * 322 - 161 = 2624.
    float length = 0;
    for (int step = 1; step <= Count(season.FreeRewareds); ++step) length += step % 2 == 1 ? 235 : 322;
    length -= Count(season.FreeRewareds) % 2 == 1 ? 235 / 2.f : 322 / 2.f;
    const ScrollView& strip =
        *Sight::FindVisible("BattlePassPage").at(0)->Require<BattlePassController>().current.scroll;
    EXPECT_FLOAT_EQ(strip.content->sizeDelta.x, length);
    EXPECT_NEAR(strip.NormalizedPosition().x, 235 / length, 1e-4f);
}

TEST(PassRules, TheButtonCountsDownOnlyForAPlayerWhoHasCaughtUp) {
    const DateTime now = Time::Wall();
    const DateTime tomorrow = now + 24h, nextSeason = now + 240h;
    const auto season = [](std::vector<DateTime> unlocks) {
        BattlePass pass;
        for (const DateTime at : unlocks)
            pass.FreeRewareds.push_back({.id = Count(pass.FreeRewareds) + 1, .unlockTime = at});
        return pass;
    };
    // 29 stars leave the second open step unreached, so there is no countdown. At 30 the player
    // waits for the next unlock, or for the next season if no step is left to unlock. A pass whose
    // first step is still locked also gives nextSeason, not tomorrow.
    EXPECT_EQ(PassEndedUntil(season({now, now, tomorrow}), 29, nextSeason), std::nullopt);
    EXPECT_EQ(PassEndedUntil(season({now, now, tomorrow}), 30, nextSeason), tomorrow);
    EXPECT_EQ(PassEndedUntil(season({now, now}), 30, nextSeason), nextSeason);
    EXPECT_EQ(PassEndedUntil(season({tomorrow}), 0, nextSeason), nextSeason);
    // The badge counts a step that is reached ahead of its time, and no premium reward without the premium track.
    BattlePass early = season({now, tomorrow, tomorrow});
    early.PremiumRewards = early.FreeRewareds;
    EXPECT_EQ(CountReachedRewards(early, 30), 2);
}

}  // namespace
