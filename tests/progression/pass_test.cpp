#include "tools/harness/pass.h"

#include <gmock/gmock.h>

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "msg/common.h"
#include "msg/pass.h"
#include "progression/pass/pass_rules.h"
#include "server/players/player.h"
#include "tools/harness/battle_pilot.h"
#include "ui/text/text.h"

namespace {

using namespace std::chrono_literals;
using testing::Contains;

class Pass : public testing::Test {
protected:
    Pass() { SkipToNextSeason(game); }

    void Open() {
        game.SignIn();
        game.Wait(2);
        game.Tap("btnPass");
        game.Wait(1);
    }
    void ExpectWalletOfServer() {
        game.Wait(2);
        EXPECT_EQ(SharedInfo::resources.Metal(), game.Player().metal);
        EXPECT_EQ(SharedInfo::resources.Gem.Get(), game.Player().gems);
    }
    // The server's answer to the first tap is late, so the player taps again.
    void TapTwice(std::string_view path) {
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
    ExpectWalletOfServer();
    EXPECT_EQ(game.Player().metal, metal + 150);
    game.Tap("free1/btnReward");
    EXPECT_TRUE(game.Reads(Text(msg::AlreadyReceived)));
    EXPECT_EQ(game.wire().CountSent("ClaimBattlePass"), 2);
    game.Tap("BattlePassPage/btnClose");
    game.Wait(0.5f);
    EXPECT_THAT(Sight::Texts("btnPass"), Contains("1"));

    game.Quit();
    Open();
    ExpectWalletOfServer();
    EXPECT_FALSE(Offers("free1"));
    EXPECT_TRUE(Offers("premium1"));
}

TEST_F(Pass, StepsAreBoughtOneAfterAnotherWhileTheGemsLast) {
    game.EditPlayer([](server::Player& player) { player.gems = 89; });
    Open();
    EXPECT_FALSE(game.Sees("step2/btnBuy"));
    TapTwice("step1/btnBuy");
    ExpectWalletOfServer();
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
    game.wire().lose = [](const WireMessage& message) { return message.name == "BuyPassStep"; };
    game.Tap("step1/btnBuy");
    const cacheBattlePassInfo& known = SharedInfo::cache.CacheBattlePass;
    game.wire().Push("buyPassStepComlete", {{"state", "ok"}, {"id", known.currentPass->id}, {"step", 1}, {"gem", 0}});
    game.Wait(1);
    EXPECT_EQ(known.currentPassStars, kStarsPerPassStep);
}

TEST_F(Pass, LastSeasonsRewardsCanStillBeClaimed) {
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
    game.Tap(Vec2{680, 20});
    game.Tap("premium1/btnReward");
    for (int tap = 0; tap < 16; ++tap) {
        game.Wait(1);
        game.Tap(Vec2{20, 20});
    }
    ExpectWalletOfServer();
    EXPECT_FALSE(Offers("premium1"));

    game.Tap("BattlePassPage/btnClose");
    game.Tap("btnPass");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Sees("CurrentSeason"));
    EXPECT_THAT(Sight::Texts("btnPrevPass"), Contains("2"));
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
