/*
 * Plays the quests window in a full game: daily quests, achievements, the coin chest and the three
 * daily gifts. The fixture signs in, tests set the server's player or clock, open the window,
 * claim, and compare the client's wallet and badge with the server's player. Several tests hold or
 * lose messages, so that claims overlap, or so that an answer pushed by hand is the only one the
 * window gets.
 */
#include "tools/harness/quests.h"

#include <gmock/gmock.h>

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/text/label.h"
#include "menu/bars/progress_bars.h"
#include "menu/main/menu_controller.h"
#include "msg/quests.h"
#include "progression/quests/achievements.h"
#include "progression/quests/daily_gift_button.h"
#include "progression/quests/dialog_quest.h"
#include "progression/quests/quest_button.h"
#include "server/players/player.h"
#include "tests/support/wallet.h"
#include "tools/harness/battle_pilot.h"
#include "tools/harness/shop.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/text.h"

namespace {

using namespace std::chrono_literals;
using Status = AchivementButton::Status;

class Quests : public testing::Test {
protected:
    Quests() {
        game.SignIn();
        game.Wait(1);
    }

    // Waits for the second quest row, so it suits only days with at least two quests; tests that
    // lose GetQuests open the window themselves. The returned reference is of use only while the
    // window stays open.
    DialogQuest& Open() {
        game.Tap("btnQuests");
        game.Until("dQuest2");
        game.Wait(0.5f);
        return DialogManager::instance->GetLastDialog()->object().Require<DialogQuest>();
    }

    void Close() {
        game.Back();
        game.UntilGone("DialogQuest");
    }

    // Lets days pass until that quest is one of the day's, and gives the name of its row.
    std::string WaitForQuest(const std::string& type) {
        // Tries today first, then up to 39 later days, and leaves the window closed. The row name
        // holds only for the day on which the clock stops, so use it before skipping to another.
        for (int day = 0; day < 40; ++day) {
            std::string found;
            for (const auto& row : Open().dQuests) {
                if (row->Type == type) found = row->object().name;
            }
            Close();
            if (!found.empty()) return found;
            game.SkipTime(24h);
        }
        throw std::runtime_error("no day has the quest " + type);
    }

    static int Badge() {
        const CountBadge& badge = UIController::instance->AchivementNotification;
        // A hidden badge means zero, whatever its text still says.
        return badge.root->IsActive() ? std::stoi(badge.text->text) : 0;
    }

    // Searches the window itself and not what is in sight, so it also finds an achievement while
    // the other tab is shown.
    static AchivementButton& Achievement(const DialogQuest& dialog, const std::string& type) {
        return dialog.object().Find("achievement" + type)->Require<AchivementButton>();
    }

    Harness game{{.account = Account::Beginner}};
};

TEST_F(Quests, ABattleCompletesAQuestWhichPaysOnceAndRenews) {
    const std::string row = WaitForQuest("GamesInDay");
    // Three wins leave the quest one short of its target of 4, and the battle below supplies the
    // last one.
    CountWins(game, 3);
    Open();
    EXPECT_TRUE(game.Reads("3/4"));
    EXPECT_FALSE(game.Sees(row + "/btnCollect"));
    Close();

    BattlePilot pilot{game};
    pilot.Join();
    pilot.PlayToResult();
    pilot.LeaveResult();
    game.Wait(6);
    if (IsDialogOpen()) game.Back();  // a win may bring the request for a rating
    Open();
    // Taken after the battle, so that its winnings are not mistaken for the quest's pay.
    const server::Player before = game.Player();
    const int badge = Badge();

    game.wire().holdAnswers = true;
    // The position is kept because the button may be gone by the second tap, which must still land
    // on the same spot.
    const Vec2 claim = game.Reach(row + "/btnCollect");
    game.Tap(claim);
    game.Tap(claim);
    Close();
    game.Wait(1.5f);
    // The answer is still held, so the client has already added the 120 metal and lowered the
    // badge on its own. Once the answer arrives, it must not add them a second time.
    EXPECT_EQ(SharedInfo::resources.Metal(), before.metal + 120);
    EXPECT_EQ(Badge(), badge - 1);
    game.wire().holdAnswers = false;
    ExpectTheServersWallet(game);
    EXPECT_EQ(game.Player().metal, before.metal + 120);
    EXPECT_EQ(game.Player().coins, before.coins + 25);

    Open();
    EXPECT_TRUE(game.Sees(row + "/done"));
    Close();
    game.SkipTime(24h);
    Open();
    EXPECT_FALSE(game.Sees("dQuest1/done") || game.Sees("dQuest2/done"));
}

TEST_F(Quests, ClaimsInQuickSuccessionEndWithTheServersWallet) {
    game.SkipTime(48h);  // to a day whose first gift is metal
    // In the second round a quest, an achievement and a gift are all claimed before any answer
    // comes back, so the client's own sums must survive three late answers.
    for (const bool slowAnswers : {false, true}) {
        CountWins(game, 10);
        game.Wait(1);
        Open();
        game.wire().holdAnswers = slowAnswers;
        game.Tap("dQuest1/btnCollect");
        game.Tap("tabAchivements");
        game.Tap("panelAchivements/btnCollect");
        game.Tap("tabDailyQuests");
        game.Tap("btnDailyGift1");
        if (slowAnswers) game.Wait(2);
        game.wire().holdAnswers = false;
        ExpectTheServersWallet(game);
        EXPECT_TRUE(game.Sees("dQuest1/done"));
        Close();
        game.SkipTime(72h);  // the same gifts again
    }
}

TEST_F(Quests, AQuestClaimedAfterAVisitToTheAchievementsShowsItIsDone) {
    CountWins(game, 10);
    game.Wait(1);
    Open();
    // Hides and shows the quest rows once before the claim; the row must still react to it
    // afterwards.
    game.Tap("tabAchivements");
    game.Tap("tabDailyQuests");
    game.Tap("dQuest1/btnCollect");
    game.Wait(1);
    EXPECT_TRUE(game.Sees("dQuest1/done"));
    EXPECT_FALSE(game.Sees("dQuest1/btnCollect"));
}

TEST_F(Quests, NothingIsClaimedWithoutAConnection) {
    CountWins(game, 10);
    game.Wait(1);
    DialogQuest& dialog = Open();
    const int badge = Badge();
    const server::Player before = game.Player();
    game.StopServer();
    game.Step();
    // The handlers are called directly, so the test does not depend on whether the buttons can
    // still be reached on the screen without a server. The achievement stays Full, ready to be
    // claimed later.
    dialog.dQuests[0]->btnCollect_Click();
    dialog.btnDailyGifts[0]->btn_Click();
    Achievement(dialog, "Stars").btnCollect_Click();
    game.Wait(1.5f);

    EXPECT_EQ(SharedInfo::resources.Metal(), before.metal);
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), before.gems);
    EXPECT_EQ(SharedInfo::resources.Coin.Get(), before.coins);
    EXPECT_EQ(Badge(), badge);
    EXPECT_EQ(Achievement(dialog, "Stars").status, Status::Full);
}

TEST_F(Quests, CoinsFillAChestThatOpensOnce) {
    // The chest costs 100 coins, so 90 leave it shut until the quest's coins are added. The bar
    // then keeps what lies above the price.
    game.EditPlayer([](server::Player& player) { player.coins = 90; });
    CountWins(game, 10);
    game.Wait(1);
    DialogQuest& dialog = Open();
    EXPECT_FALSE(game.Sees("btnOpenChest"));
    game.Tap("dQuest1/btnCollect");
    game.Until("btnOpenChest");
    game.wire().Push("QuestAchive");  // the menu asks for the quests, and takes the window's subscription
    game.Wait(1);
    const server::Player before = game.Player();

    game.wire().holdAnswers = true;
    game.Tap("btnOpenChest");
    game.Tap("btnOpenChest");
    game.wire().holdAnswers = false;
    TapThroughReveal(game);
    ExpectTheServersWallet(game);
    EXPECT_GT(game.Player().metal, before.metal);
    EXPECT_EQ(dialog.coinChestBar->Value, before.coins - 100);
    EXPECT_FALSE(game.Sees("btnOpenChest"));
}

TEST_F(Quests, TheThreeGiftsOpenFourHoursApart) {
    Open();
    const int ammoRequests = game.wire().CountSent("RequestPlayerAmmo");
    for (int step = 1; step <= 3; ++step) {
        const std::string gift = "btnDailyGift" + std::to_string(step);
        // A gift tapped ahead of its time must send nothing: in round 2 the count is still 1 after
        // the early tap. The wait gives the countdown more than a second to notice the skipped
        // four hours.
        if (step > 1) {
            game.Tap(gift);
            game.SkipTime(4h);
            game.Wait(1.1f);
        }
        EXPECT_EQ(game.wire().CountSent("OpenDailyGift"), step - 1);
        game.Tap(gift);
        ExpectTheServersWallet(game);
        if (game.Sees("CardDisplayer")) TapThroughReveal(game);
        EXPECT_TRUE(game.Sees(gift + "/done"));
    }
    EXPECT_GT(game.wire().CountSent("RequestPlayerAmmo"), ammoRequests);

    game.Quit();
    game.SignIn();
    ExpectTheServersWallet(game);
    Open();
    EXPECT_TRUE(game.Sees("btnDailyGift3/done"));
}

TEST_F(Quests, AShortDayShowsOnlyWhatItHas) {
    // The window's own request is lost, so the pushed answer alone decides what it shows. It has
    // one quest without progress, read as 0 of 60, and one gift.
    game.wire().lose = [](const WireMessage& message) { return message.name == "GetQuests"; };
    game.Tap("btnQuests");
    game.Until("DialogQuest");
    game.Wait(0.5f);
    game.wire().Push("getQuestsComplete", Json::Parse(R"({
        "quests":{"Trophy":{"Target":60,"Gem":0,"Metal":100,"Exp":0,"Coin":5}},"questValueList":{},"rem":90000,
        "coin":0,"coinRequire":100,"coinsChestType":"WarPack",
        "dailyGift":{"Gifts":{"1":{"Gem":5}}},"dailyGiftContentStep":1,"dailyGiftRemainTime":0})"));
    game.Wait(1);
    EXPECT_TRUE(game.Reads("0/60"));
    EXPECT_THAT(Sight::Texts("dQuest2"), testing::IsEmpty());

    // Even with the request lost, the gift shows as done, so the client marks it without waiting
    // for the server.
    game.wire().lose = [](const WireMessage& message) { return message.name == "OpenDailyGift"; };
    game.Tap("btnDailyGift1");
    game.Wait(1.5f);
    EXPECT_TRUE(game.Sees("btnDailyGift1/done"));
    EXPECT_FALSE(game.Sees("btnDailyGift2") || game.Sees("btnDailyGift3"));
}

TEST_F(Quests, TheGiftTrackTakesTheServersStep) {
    game.wire().lose = [](const WireMessage& message) { return message.name == "GetQuests"; };
    game.Tap("btnQuests");
    game.Until("DialogQuest");
    game.Wait(0.5f);
    const auto& dialog = DialogManager::instance->GetLastDialog()->object().Require<DialogQuest>();
    const auto track = [](int step) {
        Json answer = Json::Parse(R"({
            "quests":{},"questValueList":{},"rem":90000,"coin":0,"coinRequire":100,"coinsChestType":"WarPack",
            "dailyGift":{"Gifts":{"1":{"Gem":5},"2":{"Metal":300},"3":{"Coins":20}}},"dailyGiftRemainTime":-1000})");
        answer.Set("dailyGiftContentStep", step);
        return answer;
    };
    const auto timer = [&](int step) { return dialog.btnDailyGifts.at(step - 1)->txtTimer->text; };

    game.wire().Push("getQuestsComplete", track(2));
    game.Wait(1.1f);
    EXPECT_TRUE(game.Sees("btnDailyGift1/done"));
    EXPECT_FALSE(game.Sees("btnDailyGift2/done"));
    EXPECT_EQ(timer(2), Text(msg::TakeGift));
    EXPECT_EQ(timer(3), Text(msg::GiftComesLater));

    // Step 4 lies past the third gift, which means that all three are taken and tapping them sends
    // nothing.
    game.wire().Push("getQuestsComplete", track(4));
    game.Wait(1.1f);
    for (int step = 1; step <= 3; ++step) {
        const std::string gift = "btnDailyGift" + std::to_string(step);
        EXPECT_TRUE(game.Sees(gift + "/done")) << step;
        game.Tap(gift);
    }
    game.Wait(1.1f);
    EXPECT_EQ(game.wire().CountSent("OpenDailyGift"), 0);
}

TEST_F(Quests, AnAchievementMovesThroughItsTiersEvenBehindTheOtherTab) {
    // 120 wins complete the tiers of 10 and 100 at once but not that of 500, so two claims follow
    // each other and the bar ends at 120/500. Each time the tab is changed right after the claim.
    game.EditPlayer([](server::Player& player) { player.wins = 120; });
    DialogQuest& dialog = Open();
    const server::Player before = game.Player();
    const int badge = Badge();
    for (int tier = 0; tier < 2; ++tier) {
        game.Tap("tabAchivements");
        game.Tap("achievementWins/btnCollect");
        game.Tap("tabDailyQuests");
        ExpectTheServersWallet(game);
    }
    EXPECT_EQ(game.Player().gems, before.gems + 10);
    EXPECT_EQ(game.Player().metal, before.metal + 2500);
    EXPECT_EQ(Badge(), badge - 2);
    EXPECT_EQ(Achievement(dialog, "Wins").status, Status::Normal);
    game.Tap("tabAchivements");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Reads("120/500"));
}

TEST_F(Quests, AchievementsStackAndMeasureByTheirKind) {
    DialogQuest& dialog = Open();
    std::vector<Ref<AchivementButton>>& rows = dialog.achivementsPanel->allButtons;
    for (const C_MainQuestDetails& tier : SharedInfo::cache.mainQuests) {
        EXPECT_TRUE(FindIf(rows, [&](const auto& row) { return row->achivementType == tier.Type; })) << tier.Type;
    }

    SharedInfo::menuData.MetalCollector.Level = 7;
    // Of the Used tiers U_50 is claimed and U_500 is not, so the row stands at index 1. All three
    // Wins tiers are claimed, which ends that achievement and places it 170 below Used.
    dialog.achivementsPanel->Initial(
        {{"Install", Duration(400 * 24h).count()}},
        {{"W_10", true}, {"W_100", true}, {"W_500", true}, {"U_50", true}, {"U_500", false}});
    EXPECT_EQ(Achievement(dialog, "Used").object().anchoredPosition.y, -95);
    EXPECT_EQ(Achievement(dialog, "Used").subQuestIndex, 1);
    EXPECT_EQ(Achievement(dialog, "Wins").object().anchoredPosition.y, -265);
    EXPECT_EQ(Achievement(dialog, "Wins").status, Status::End);

    const struct {
        const char* type;
        float value, max;
    } bars[] = {{"Arena", 1, 2}, {"Building", 3, 15}, {"Install", 400, 365}};
    // Install is handed over as a length of time and shown in days. Its 400 exceeds the maximum of
    // 365, so the bar's value is not cut off at Max.
    for (const auto& [type, value, max] : bars) {
        EXPECT_EQ(Achievement(dialog, type).bar->Value, value) << type;
        EXPECT_EQ(Achievement(dialog, type).bar->Max, max) << type;
    }
}

}  // namespace
