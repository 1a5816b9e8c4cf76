#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/text/label.h"
#include "garage/deck/deck_screen.h"
#include "menu/bars/counter_bar.h"
#include "menu/bars/resource_bar.h"
#include "server/players/player.h"
#include "tools/harness/harness.h"
#include "tools/harness/recruit.h"
#include "tools/harness/shop.h"
#include "tutorial/tutorial_manager.h"

namespace {

// What the counters over the screen read: experience, trophies, metal and gems.
std::string Header() {
    const ResourceBarController& bar = *ResourceBarController::instance;
    return fmt::format("{} | {} | {} | {}", bar.barXP->text->text, bar.barTrophy->text->text, bar.barMetal->text->text,
                       bar.barGem->text->text);
}

// What they should read for the server's totals.
std::string Header(const server::Player& player) {
    const C_Level level = SharedInfo::cache.biuldingLevels.ExpRowOf(player.xp);
    return fmt::format("{}/{} | {} | {} | {}", player.xp - level.LMinValue, level.LMaxValue - level.LMinValue,
                       player.trophies, player.metal, player.gems);
}

void OpenDeck(Harness& game) {
    game.Wait(2);
    game.Tap("btnBattle");
    ASSERT_TRUE(game.WaitFor([] { return SelectBullet::instance && !SelectBullet::instance->isLoading; }));
}

// A new player plays the tutorial up to its lesson on upgrading ammo, where the deck screen is open and the lesson
// points at the card to upgrade.
void OpenDeckInTheLesson(Harness& game) {
    Recruit(game).PlayUntil(moment::ChooseUpgradeCard.step, moment::ChooseUpgradeCard.subStep);
}

void OpenGarage(Harness& game) {
    game.Tap("TankShop");
    game.Until(SceneName::Garage);
    game.UntilGone("Waiting");
    game.Wait(1.5f);
}

void TapThroughLevelUp(Harness& game, const char* backdrop) {
    game.Until(backdrop);
    game.Wait(1.2f);
    game.Tap(backdrop);
    game.Wait(0.2f);
    game.Tap(backdrop);
    game.UntilGone(backdrop, 2);
}

void UpgradeAmmo(Harness& game) {
    game.Tap("slot1");
    game.Tap("btnUpdate");
    game.Tap("btnUpgrade");
    TapThroughLevelUp(game, "AmmoReveal");
}

// The lesson's upgrade is played on the device, at the price that the server takes when the lesson is reported.
void UpgradeAmmoInTheLesson(Harness& game) {
    for (const char* control : {"slot3", "btnUpdate", "btnUpgrade"}) {
        game.Wait(0.8f);
        game.Tap(control);
    }
    TapThroughLevelUp(game, "AmmoReveal");
}

void UpgradeTank(Harness& game) {
    game.Tap("btnBuyUpgrade");
    game.Tap("btnUpgradeTank");
    TapThroughLevelUp(game, "btnReveal");
}

// The server changes every total, and the next player record that the menu asks for brings them.
void ChangeEveryTotal(Harness& game) {
    game.EditPlayer([](server::Player& player) {
        player.metal += 1234;
        player.gems += 56;
        player.trophies += 78;
        player.xp += 90;
    });
    game.Wait(125);
}

// The server changes the metal and the gems, as another device of the player's would; the answer to what `make` does
// carries the server's totals, and brings those changes too.
void ThenTheNextAnswer(Harness& game, const std::function<void(Harness&)>& make) {
    game.EditPlayer([](server::Player& player) {
        player.metal += 1234;
        player.gems += 56;
    });
    make(game);
}

// A chest shows what it holds before the price is confirmed, and what it gave after.
void BuyInTheShop(Harness& game, const std::string& tile, bool chest) {
    BrowseTo(game, tile);
    game.Tap("btn" + tile);
    game.Wait(0.5f);
    if (chest) game.Tap("btnBuy");
    game.Tap("btnAccept");
    if (chest) TapThroughReveal(game);
}

void RedeemAGift(Harness& game) {
    BrowseTo(game, "BoonBar");
    game.Tap("fieldBoon");
    game.Type("crater\n");
    game.Tap("btnBoon");
    TapThroughReveal(game);
}

TEST(ResourceHeader, FollowsEveryChangeOfTheWalletWhileItsScreenIsOpen) {
    const struct {
        std::string change;
        Account account;
        std::function<void(Harness&)> open, make;
    } cases[] = {
        {"an ammo upgrade on the deck screen", Account::Veteran, OpenDeck, UpgradeAmmo},
        {"the lesson's ammo upgrade on the deck screen", Account::New, OpenDeckInTheLesson, UpgradeAmmoInTheLesson},
        {"an answer that sets the totals on the deck screen", Account::Veteran, OpenDeck, ChangeEveryTotal},
        {"a tank upgrade in the garage", Account::Beginner, OpenGarage, UpgradeTank},
        {"a tank upgrade's answer that sets totals changed elsewhere, in the garage", Account::Beginner, OpenGarage,
         [](Harness& game) { ThenTheNextAnswer(game, UpgradeTank); }},
        {"a gift's answer that sets totals changed elsewhere, in the shop", Account::Veteran, EnterShop,
         [](Harness& game) { ThenTheNextAnswer(game, RedeemAGift); }},
        {"a metal pack bought in the shop", Account::Veteran, EnterShop,
         [](Harness& game) { BuyInTheShop(game, "MetalPack2", false); }},
        {"a chest bought in the shop", Account::Veteran, EnterShop,
         [](Harness& game) { BuyInTheShop(game, "Chest1", true); }},
        {"a gift in the shop", Account::Veteran, EnterShop, RedeemAGift},
    };
    for (const auto& each : cases) {
        Harness game({.account = each.account});
        if (each.account == Account::New) {
            game.Launch();
        } else {
            game.SignIn();
        }
        each.open(game);
        const server::Player before = game.Player();
        each.make(game);
        game.Wait(3);  // every icon has landed, and every counter has counted
        const server::Player after = game.Player();
        EXPECT_NE(Header(after), Header(before)) << each.change << " changes nothing";
        EXPECT_EQ(Header(), Header(after)) << each.change;
    }
}

}  // namespace
