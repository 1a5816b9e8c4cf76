/*
 * Plays the main menu through the harness: a real client and server run together while the tests
 * tap controls, push or lose messages, skip time and then compare the screen, the shared state and
 * the server's player. The first group covers the menu itself, followed by its pages, reminders,
 * badges and the tutorial steps that take place there. Most tests create a Harness and call
 * EnterMenu before anything else, because the controllers they reach through `instance` belong to
 * the running menu. Many look twice, once while an animation runs and once after it, so their
 * waiting times are part of what is tested.
 */
#include <gtest/gtest.h>

#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/skins/skin_reveal.h"
#include "menu/bars/resource_bar.h"
#include "menu/home/building_view.h"
#include "menu/main/menu_controller.h"
#include "menu/reminders.h"
#include "msg/common.h"
#include "msg/menu.h"
#include "server/players/player.h"
#include "shop/reveals/chest_displayer.h"
#include "tests/support/expected_errors.h"
#include "tests/support/menu_steps.h"
#include "tests/support/stored.h"
#include "tools/harness/harness.h"
#include "tutorial/tutorial_gift.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/theme.h"
#include "ui/sound/voice_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/clock.h"

namespace {

using namespace std::chrono_literals;

// Quits and enters the menu again with the same harness, so the server's player and the stored
// preferences carry over while the game itself starts anew. Fetch controllers from `instance`
// again afterwards.
void Restart(Harness& game) {
    game.Quit();
    EnterMenu(game);
}

TEST(MainMenu, MetalBuildsUpIsCollectedAndSurvivesARestart) {
    Harness game;
    EnterMenu(game);
    game.SkipTime(2h);
    game.Wait(120);
    const int before = SharedInfo::resources.Metal();
    const Building& collector = SharedInfo::menuData.MetalCollector;
    // Two hours were skipped, so at least two hourly rates must have gathered.
    EXPECT_GE(collector.CollectorValue, 2 * collector.CollectRate());
    // Copied now, because `collector` refers to live data that the taps below empty.
    const int waiting = collector.CollectorValue + SharedInfo::menuData.IronMill.CollectorValue;

    game.Tap("MetalCollector");
    game.Wait(0.3f);
    EXPECT_TRUE(game.Sees("flying icon"));
    // The icons are still flying, and the shown total must not run ahead of them.
    EXPECT_EQ(SharedInfo::resources.Metal(), before);
    game.Tap("IronMill");
    game.Wait(3);
    const int after = game.Player().metal;
    // The tolerance allows one unit for each of the two buildings.
    EXPECT_NEAR(after, before + waiting, 2);
    EXPECT_TRUE(game.Reads(std::to_string(after)));

    // The collector has just been emptied, so this tap opens its dialog instead of collecting; the
    // count of two requests, one per building, confirms it.
    game.Tap("MetalCollector");
    game.Until("DialogMetalCollector");
    EXPECT_EQ(game.wire().CountSent("RequestMetalCollect"), 2);

    Restart(game);
    EXPECT_EQ(SharedInfo::resources.Metal(), after);
    // Not compared with 0, since the collector goes on producing after it was emptied.
    EXPECT_LT(SharedInfo::menuData.MetalCollector.CollectorValue, 5);
}

TEST(MainMenu, TheBackKeyClosesADialogBeforeItAsksToQuit) {
    Harness game({.account = Account::Beginner});
    EnterMenu(game);
    game.Tap("IronMill");  // not built yet
    game.Until("DialogIronMill");
    game.Wait(0.5f);
    game.Back();
    // Lets the dialog finish closing, so that the next Back reaches the menu and not the same
    // dialog.
    game.Wait(0.5f);
    EXPECT_FALSE(IsDialogOpen());
    game.Back();
    game.Tap("btnYes");
    EXPECT_TRUE(World::IsQuitRequested());
}

TEST(MainMenu, EveryControlLeadsToItsScreen) {
    struct Route {
        const char* control;
        const char* shows;
        // The default for routes that do not lead to the shop: they must leave the marker set in
        // the loop untouched. btnShop, by contrast, has to clear it, hence its empty string.
        const char* shopSection = "stale";
    };
    constexpr Route kRoutes[] = {
        {"btnBattle", "DeckPage"},
        {"btnPass", "BattlePassPage"},
        {"btnClan", "ClanPage"},
        {"btnLeaderboard", "DialogLeaderboard"},
        {"btnQuests", "DialogQuest"},
        {"btnMenu", "DialogBoxSubMenu"},
        {"btnProfile", "DialogProfile/profilePanel"},
        {"btnReferralFriends", "DialogProfile/friendsPanel"},
        {"btnArena", "DialogArena"},
        {"btnXP", "DialogXPLevels"},
        {"MetalCollector", "DialogMetalCollector"},
        {"IronMill", "DialogIronMill"},
        {"TankShop", SceneName::Garage},
        {"TankDisplayer/tank", SceneName::Garage},
        {"btnOccPack", SceneName::Shop, "OccasionPacks"},
        {"btnGemShop", SceneName::Shop, "Gem"},
        {"btnMetalShop", SceneName::Shop, "Metal"},
        {"btnShop", SceneName::Shop, ""},
    };
    Harness game({.account = Account::Beginner});
    EnterMenu(game);
    for (const auto& [control, shows, shopSection] : kRoutes) {
        SCOPED_TRACE(control);
        SharedInfo::ShopSceneScrollTo = "stale";
        game.Tap(control);
        EXPECT_EQ(SharedInfo::ShopSceneScrollTo, shopSection);
        game.Until(shows, 3);
        game.Wait(1);

        // All routes share one running game, so each has to end in the menu with nothing open; the
        // ASSERT stops the loop there instead of letting later routes fail for the wrong reason.
        game.Back();
        game.Until("btnBattle", 3);
        game.Wait(1);
        ASSERT_FALSE(IsDialogOpen());
    }
    for (const char* control : {"btnTrain", "CoffeeShop"}) {
        // Both controls raise the same message, so the earlier one has to be gone first, or the
        // second control would pass on the first one's text.
        ASSERT_TRUE(game.WaitFor([&] { return !game.Reads(Text(msg::ComingSoon)); }));
        game.Tap(control);
        game.Wait(0.3f);
        EXPECT_TRUE(game.Reads(Text(msg::ComingSoon))) << control;
    }
}

TEST(MainMenu, TileCaptionsFitInsideTheirTilesInEveryLanguage) {
    for (const Languages language : {Languages::Persian, Languages::English, Languages::Arabic}) {
        // A new game for each language, since the language is given among the starting options.
        Harness game({.game = {.language = language}});
        EnterMenu(game);
        game.Wait(1);
        for (const char* tile : {"btnQuests", "btnLeaderboard", "btnReferralFriends"}) {
            const Object& button = *World::Find(tile);
            const Label& caption = *button.GetInChildren<Label>();
            // Brings the text's rectangle into world coordinates, where it can be compared with
            // the tile. Testing its two opposite corners is enough for a rectangle inside a
            // rectangle.
            const Rect text = caption.object().WorldMatrix().Bounds(caption.TextRect());
            const Rect room = button.WorldRect();
            EXPECT_FALSE(caption.IsCut()) << tile;
            EXPECT_TRUE(room.Contains(text.min) && room.Contains(text.max))
                << tile << " in language " << static_cast<int>(language) << ": " << caption.text;
            // Beneath the icon, not written over it.
            EXPECT_LE(text.max.y, button.Find("picture")->WorldRect().min.y) << tile << ": " << caption.text;
        }
    }
}

TEST(MainMenu, StarsWonInBattleFlyToThePassButton) {
    Harness game;
    EnterMenu(game);
    cacheBattlePassInfo& known = SharedInfo::cache.CacheBattlePass;
    // Reports two stars more than the game last showed, which should send off two icons.
    client().getPlayerPassComplete({.currentPassStars = known.lastStars + 2, .currentPass = *known.currentPass});
    game.Wait(1.4f);
    EXPECT_EQ(Sight::FindVisible("flying icon").size(), 2u);
    // lastStars is what the player has been shown and lags behind the reported count until the
    // icons have landed.
    EXPECT_NE(known.lastStars, known.currentPassStars);
    game.Wait(2);
    EXPECT_EQ(known.lastStars, known.currentPassStars);
}

TEST(MainMenu, ABoostSpeedsTheWorksUpUntilItEnds) {
    Harness game;
    EnterMenu(game);
    LevelUpController& mill = *UIController::instance->IronMill;
    mill.SetBoostTime(Time::Wall() + 2s);
    game.Wait(0.6f);
    EXPECT_TRUE(mill.txtBoostTime->object().IsActiveInScene());
    EXPECT_EQ(mill.boostAnimators.front()->speed, 3);
    // The boost has about 1.4 seconds left, some 56 frames of 0.025 seconds; the limit of 80 keeps
    // the loop from running forever if the label never goes away.
    for (int frame = 0; mill.txtBoostTime->object().IsActiveInScene(); ++frame) {
        ASSERT_LT(frame, 80);
        EXPECT_FALSE(mill.txtBoostTime->text.empty()) << frame;  // not even in its last second
        game.Wait(0.025f);
    }
    // Looks once more after half a second, so a label that only flickered off would be noticed.
    // The animation must be back from three times its speed to normal.
    game.Wait(0.5f);
    EXPECT_FALSE(mill.txtBoostTime->object().IsActiveInScene());
    EXPECT_EQ(mill.boostAnimators.front()->speed, 1);
}

TEST(MainMenu, AStepsGiftIsShownAndCreditedAsTheIconsLand) {
    Harness game;
    EnterMenu(game);
    SharedInfo::TutorialGifts = {{.StepId = 30, .Gem = 5, .Metal = 40}};
    UIController& menu = *UIController::instance;
    const int gems = SharedInfo::resources.Gem.Get();
    const int metal = SharedInfo::resources.Metal();

    // Step 31 has no entry in the list above, so neither a popup nor icons may appear.
    menu.GetTutorialGift(31, true);  // a step without a gift
    game.Wait(0.3f);
    EXPECT_FALSE(game.Sees("giftPopup") || game.Sees("flying icon"));

    menu.GetTutorialGift(30, true);
    game.Wait(0.3f);
    EXPECT_TRUE(game.Sees("giftPopup"));
    EXPECT_TRUE(game.Sees("flying icon"));
    // The gems are credited when the icons land, not when the gift is shown.
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), gems);
    game.Wait(3);
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), gems + 5);
    EXPECT_EQ(SharedInfo::resources.Metal(), metal + 40);
}

TEST(MainMenu, ARevealHoldsBackTheQuitPrompt) {
    Harness game;
    EnterMenu(game);
    ShopChestDisplayer& chest = *UIController::instance->chestDisplayer;
    C_ChestDetail reward;
    reward.Metal = 10;
    chest.Show(static_cast<int>(ChestType::WarPack), reward, true);
    game.Back();
    EXPECT_FALSE(IsDialogOpen());

    // Gets rid of the chest reveal, so that the skin reveal is tested alone.
    Restart(game);
    for (const char key : {'1', '2', '3'}) {
        game.Press(Key{key});
        game.Wait(1);
    }
    // Without this check the last expectation would prove little: Back has to be pressed while the
    // reveal is really up.
    EXPECT_TRUE(UIController::instance->skinDisplayer->HasDialog());
    game.Back();
    EXPECT_FALSE(IsDialogOpen());
}

TEST(MainMenu, NewsAndPromptsComeOnce) {
    Harness game({.account = Account::Beginner});
    EnterMenu(game);
    game.EditPlayer([](server::Player& player) {
        player.trophies = 30;
        player.wins = 1;
    });
    // Asked twice on purpose: two reports of the same news must lead to one prompt, so a single
    // Back leaves nothing open.
    client().GetPlayerDetails();
    client().GetPlayerDetails();
    game.Until("DialogRateCafeBazaar");
    game.Wait(3);
    EXPECT_EQ(UIController::instance->txtTrophy->text, "30");
    game.Back();
    game.Wait(0.5f);
    EXPECT_FALSE(IsDialogOpen());

    // An older stored version makes the next start show what is new. The start after that must
    // stay silent, although nothing here resets the stored value.
    Stored().SetInt(PlayerPrefKeys::LastVersionCode, 2009);
    Restart(game);
    EXPECT_TRUE(game.Sees("DialogUpdateFeatures2011"));
    // Said at once, over whatever else is being said, and not queued as the next line.
    EXPECT_NE(AudioDialogManager::instance->audio->clip.Name(), "Update");
    Restart(game);
    EXPECT_FALSE(IsDialogOpen());
}

TEST(MainMenu, ANewArenaIsAnnouncedOnlyTheFirstTimeItIsReached) {
    Harness game({.account = Account::Beginner});
    EnterMenu(game);
    // The test is about crossing from arena 1 to 2 and would mean nothing from another starting
    // point.
    ASSERT_EQ(SharedInfo::profileData.Arena, 1);
    const auto reachTrophies = [&](int trophies) {
        game.EditPlayer([trophies](server::Player& player) { player.trophies = trophies; });
        client().GetPlayerDetails();
        game.Wait(1);
    };

    reachTrophies(400);
    EXPECT_TRUE(game.Sees("DialogArena"));  // which plays the unlock, and takes the mark of a new arena
    EXPECT_EQ(Stored().GetInt(PlayerPrefKeys::MaxArena), 2);
    game.Back();
    game.Wait(0.5f);

    // Cleared by hand, so that the loop can tell whether a later report sets it again.
    SharedInfo::profileData.NewArena = false;
    // Falling to 100 and climbing back to 400 changes the last arena to 1 and then to 2, but arena
    // 2 has been reached before and must not be announced again.
    for (const auto& [trophies, arena] : {std::pair{100, 1}, {400, 2}}) {
        reachTrophies(trophies);
        EXPECT_FALSE(IsDialogOpen()) << trophies;
        EXPECT_FALSE(SharedInfo::profileData.NewArena) << trophies;
        EXPECT_EQ(Stored().GetInt(PlayerPrefKeys::LastArena), arena) << trophies;
    }
}

TEST(MainMenu, LostTrophiesCountDownInRedAndAnUnchangedCountStartsAtOnce) {
    Harness game({.account = Account::Beginner});
    EnterMenu(game);
    const auto reach = [&](int trophies) {
        game.EditPlayer([trophies](server::Player& player) { player.trophies = trophies; });
        client().GetPlayerDetails();
    };
    // Brings the count to 120 and lets it settle, so that the next report is a loss of 30.
    reach(120);
    game.Wait(3);

    reach(90);
    game.Wait(0.9f);
    const Label& count = *UIController::instance->txtTrophy;
    // Read in the middle of the count, so it must lie strictly between the old value and the new
    // one.
    const int shown = std::stoi(count.text);
    EXPECT_TRUE(shown > 90 && shown < 120) << shown;
    EXPECT_EQ(count.color, palette::Coral);
    game.Wait(2);
    EXPECT_EQ(count.text, "90");
    EXPECT_EQ(count.color, palette::White);

    // Started directly, because this calls for equal old and new values. With 90 to 90 the red has
    // to show within 0.1 seconds and be gone again about a second later.
    UIController::instance->Start(UIController::instance->ShowNewTrophy(90, 90));
    game.Wait(0.1f);
    EXPECT_EQ(count.color, palette::Coral) << "an unchanged count starts at once";
    game.Wait(1);
    EXPECT_EQ(count.text, "90");
    EXPECT_EQ(count.color, palette::White);
}

TEST(MainMenu, ABuildingFliesMoreIconsTheFullerItWasAndGlowsWhenFull) {
    Harness game;
    EnterMenu(game);
    LevelUpController& collector = *UIController::instance->MetalCollector;
    // Half full sends 11 icons; even an empty building sends one.
    for (const auto& [fraction, icons] : {std::pair{0.5f, 11u}, {0.f, 1u}}) {
        collector.Collect(fraction, ResourceType::Metal);
        game.Wait(0.7f);  // all are on their way, and none has landed
        EXPECT_EQ(Sight::FindVisible("flying icon").size(), icons) << fraction;
        game.Wait(2);
    }
    // The order makes the light go on, off and on again. A value above the capacity, 11 of 10,
    // counts as full too.
    for (const auto& [value, glows] : {std::pair{10, true}, {9, false}, {11, true}}) {
        collector.SetCollector(value, 10);
        EXPECT_EQ(collector.collectorLight->IsActive(), glows) << value;
    }
}

TEST(MainMenu, TheResourceBarNoticesARiseInLevelOnce) {
    Harness game({.account = Account::Beginner});
    EnterMenu(game);
    ResourceBarController& bar = *ResourceBarController::instance;
    std::vector<std::pair<int, int>> rises;
    // Records every rise that is reported, so both a second report and a wrong range would show up
    // at the end.
    bar.showLevelUp.Bind(&bar, [&](int from, int to) { rises.emplace_back(from, to); });
    SharedInfo::resources.XP = 90;
    game.Wait(1);
    EXPECT_TRUE(game.Reads("9/74"));

    Scenes::Load("mainMenuScene");  // and the server reports less
    game.Wait(2);
    // The bar outlives the reload: the search finds the same object and no second one beside it.
    EXPECT_EQ(World::FindAll<ResourceBarController>(), std::vector{&bar});
    // 90 experience leads from level 1 straight to 3 and is told as one rise, not two. The fall
    // back to level 1 after the reload adds none.
    EXPECT_EQ(rises, (std::vector{std::pair{1, 3}}));
    EXPECT_EQ(SharedInfo::profileData.XPLevel, 1);
}

TEST(MainMenu, MaintenanceEndsThePollingAndLeadsToSignIn) {
    Harness game;
    EnterMenu(game);
    game.wire().Push("WaitForServerUpdate");
    game.Until("DialogServerUpdating");
    // Counted once the dialog is up. The wait of 125 seconds gives the regular questions ample
    // time to show themselves if they had not ended.
    const int asked = game.wire().CountSent("GetPlayerDetails");
    game.Wait(125);
    EXPECT_EQ(game.wire().CountSent("GetPlayerDetails"), asked);
    game.Back();
    game.Until("SignUp");
    game.Wait(0.2f);
    EXPECT_FALSE(ResourceBarController::instance);
}

TEST(MenuPages, BackLeadsToThePageBefore) {
    Harness game;
    EnterMenu(game);
    SceneSwitcher& pages = *SceneSwitcher::instance;
    game.Tap("btnClan");
    pages.ShowSelectWeapon();
    // Showing the same page again must not make it its own predecessor: going back still has to
    // lead to the clan page.
    pages.ShowSelectWeapon();
    EXPECT_FALSE(game.Sees("btnBattle"));
    // The dialogs move along with the page, so that they open over the deck.
    EXPECT_TRUE(DialogManager::instance->object().IsWithin(*pages.deckPage));
    pages.ShowLastScene();
    EXPECT_EQ(pages.thisScene, "CLAN");
    EXPECT_FALSE(pages.deckPage->IsActive());

    // After a visit to another page and back, the battle button has to work as before;
    // "SELECTBULLET" is the name under which the deck page is known here.
    pages.ShowCoffeeShop();
    game.Tap("btnBack");
    game.Tap("btnBattle");
    EXPECT_EQ(pages.thisScene, "SELECTBULLET");
}

TEST(MenuPages, AnotherScreenCanAskForThePassOnce) {
    Harness game;
    // Set before the menu is entered, as another scene would do. The menu clears it on use;
    // otherwise every later return would end at the pass again.
    SharedInfo::MainMenuStartPage = "BattlePass";
    EnterMenu(game);
    EXPECT_EQ(SceneSwitcher::instance->thisScene, "BATTLEPASS");
    EXPECT_TRUE(SharedInfo::MainMenuStartPage.empty());
    game.Tap("btnClose");
    EXPECT_EQ(SceneSwitcher::instance->thisScene, "MAINMENU");
}

TEST(MenuPages, TheBattleButtonWaitsForTheAmmoList) {
    Harness game;
    // Drops the request on its way, so the ammo list never arrives. The tap must then leave the
    // page unchanged, and thisScene is still empty.
    game.wire().lose = [](const WireMessage& message) { return message.name == "RequestPlayerAmmo"; };
    EnterMenu(game);
    game.Tap("btnBattle");
    EXPECT_EQ(SceneSwitcher::instance->thisScene, "");
}

TEST(MenuPages, AFoundBattleReleasesTheHeldScene) {
    Harness game;
    EnterMenu(game);
    Scenes::Register("battleScene", [](Object&) {});
    // Starts loading but holds the scene back: a second later the menu is still current.
    SceneSwitcher::instance->LoadBattleScene();
    game.Wait(1);
    EXPECT_EQ(Scenes::Current(), "mainMenuScene");
    SceneSwitcher::instance->ShowBattleScene();
    SceneSwitcher::instance->CancelShowBattleScene();  // held again before it could come in
    game.Wait(1);
    EXPECT_EQ(Scenes::Current(), "mainMenuScene");

    std::vector<C_PlayerState> players(2);
    players[0].IsAI = true;
    // The leading space is deliberate. The player must still be recognised, as the expected team 2
    // comes from this entry.
    players[1].Id = " " + game.PlayerId();
    players[1].Team = 2;
    players[1].Trophy = 100;
    SharedInfo::battleData.AIAmmoList.clear();
    // The same answer is delivered twice, yet the start of the battle may be reported to analytics
    // only once, and the two ammo rows must still leave a single entry.
    for (int repeat = 0; repeat < 2; ++repeat) {
        client().joinBattleComplete("game", players, 3, 9, std::vector<C_PlayerAmmo>{{0}, {2}}, {});
    }
    game.Until("battleScene");
    EXPECT_EQ(SharedInfo::battleData.team, 2);
    EXPECT_EQ(SharedInfo::battleData.AIAmmoList.size(), 1u);
    EXPECT_EQ(std::ranges::count(platform::Device().analytics.Events(), "design StartBattle:Arena3:AI"), 1);
}

TEST(Reminders, ReachTheDeviceOnPauseAndQuitButNeverAtNight) {
    Harness game;
    EnterMenu(game);
    const auto scheduled = [](std::string_view text) {
        return std::ranges::count(platform::Device().notifications.Scheduled(), text, &platform::Notification::text);
    };
    // Moves the clock to 22:50 local time on the next day, the point from which all the delays
    // below are counted.
    CalendarTime evening = ToLocalCalendar(Time::Wall() + 24h);
    evening.hour = 22;
    evening.minute = 50;
    evening.second = 0;
    game.SkipTime(FromLocalCalendar(evening) - Time::Wall());

    // 10 hours and 10 minutes, the time from 22:50 to 9:00.
    constexpr int kUntilNine = 10 * 3600 + 600;
    // 299 seconds is too soon and 300 is accepted. 599 falls at 22:59:59 and still counts, while
    // 600 falls at 23:00, in the night. The night lasts until one second before nine.
    for (const auto& [delay, count] :
         {std::pair{299, 0}, {300, 1}, {599, 1}, {600, 0}, {kUntilNine - 1, 0}, {kUntilNine, 1}}) {
        NotificationManager::instance->SetNotification(99, delay, "", "test");
        // Pausing hands the reminders to the device and resuming takes them back, which leaves the
        // list empty for the next row.
        World::SetPaused(true);
        EXPECT_EQ(scheduled("test"), count) << delay;
        World::SetPaused(false);
        EXPECT_TRUE(platform::Device().notifications.Scheduled().empty());
    }
    SharedInfo::settings.ActiveNotifications = false;
    // The reminder from the last row is still pending, so it is the setting that keeps it back
    // here. With the setting on again, shutting down hands it over just as a pause does.
    World::SetPaused(true);
    EXPECT_EQ(scheduled("test"), 0);
    World::SetPaused(false);

    SharedInfo::settings.ActiveNotifications = true;
    World::ShutDown();
    EXPECT_EQ(scheduled("test"), 1);
}

TEST(MenuPages, AJoinRequestRepeatsUntilAnsweredAndTellsItsOutcome) {
    Harness game;
    EnterMenu(game);
    // The server never hears the request, so the answers pushed below are the only ones the game
    // gets.
    game.wire().lose = [](const WireMessage& message) { return message.name == "JoinClan"; };
    for (const auto& [status, toast] : {std::pair{1, msg::JoinRequestSent}, {2, msg::CannotJoinClan}}) {
        // Starts the count afresh for each outcome: the first request and one repeat make two, and
        // the second after the answer must add none.
        game.wire().sent.clear();
        SceneSwitcher::instance->RequestJoinClan("C");
        game.Wait(1.5f);
        game.wire().Push("joinClanComplete", {{"Result", status}, {"ClanId", "C"}});
        game.Wait(1);
        EXPECT_EQ(game.wire().CountSent("JoinClan"), 2);
        EXPECT_TRUE(game.Reads(Text(toast))) << status;
        EXPECT_FALSE(SharedInfo::playerClan.HasClan());
    }
    SceneSwitcher::instance->RequestJoinClan("C");
    game.Wait(1.5f);
    game.wire().holdAnswers = true;  // the server knows no clan "C", and would say so
    game.wire().Push("joinClanComplete", {{"Result", 3}, {"ClanId", "C"}});  // already a member
    game.Wait(1);
    EXPECT_EQ(SharedInfo::playerClan.id, "C");
    game.wire().holdAnswers = false;
}

TEST(MenuPages, PushedClanMessagesQueueOnce) {
    Harness game;
    EnterMenu(game);
    ClanMessage message;
    // The second "a" is the same message pushed again and is dropped, which leaves two.
    for (const char* id : {"a", "a", "b"}) {
        message.MessageId = id;
        client().getClanMessageComplete(message);
    }
    EXPECT_EQ(SceneSwitcher::instance->uncommitedClanMessages.size(), 2u);

    // A welcome for a player who already has a clan is only news.
    SharedInfo::playerClan.id = "X";
    message.MessageId = "c";
    message.Type = ClanMessageType::AcceptJoin;
    message.TargetPlayerId = SharedInfo::playerInfo.PlayerID;
    client().getClanMessageComplete(message);
    EXPECT_EQ(SceneSwitcher::instance->uncommitedClanMessages.size(), 3u);
}

TEST(MenuBadges, TheShopIsNewUntilEveryOfferWasSeen) {
    Harness game;
    EnterMenu(game);
    UIController& menu = *UIController::instance;
    std::vector<C_OccasionPack> packs(2);
    packs[0].Id = 3;
    packs[1].Id = 5;
    packs[0].Used = true;
    packs[1].EndDate = Time::Wall() + 1h;
    // Pack 5 is the one still on offer. "35" is a single id and must not pass for 3 and 5, which a
    // plain text search would allow; "3,5" names both.
    for (const auto& [seen, isNew] : {std::pair{"", true}, {"3", true}, {"35", true}, {"3,5", false}}) {
        Stored().SetString(PlayerPrefKeys::LastOccPackIdes, seen);
        client().getBundlesComplete({}, {}, packs);
        EXPECT_EQ(menu.shopButtonAnimator->GetBool("NewBundle"), isNew) << seen;
    }
    EXPECT_TRUE(game.Sees("btnOccPack"));
    // With both packs used there is nothing left to offer, so the shortcut and the shop's own mark
    // have to go.
    packs[1].Used = true;
    client().getBundlesComplete({}, {}, packs);
    EXPECT_FALSE(game.Sees("btnOccPack"));
    EXPECT_FALSE(menu.shopButtonAnimator->GetBool("HasBundle"));
}

TEST(MenuBadges, TheInboxBadgeCountsWhatCameAfterTheLastVisit) {
    using namespace std::chrono_literals;
    Harness game;
    EnterMenu(game);
    UIController& menu = *UIController::instance;
    const DateTime seen = FromLocalCalendar({2019, 3, 7, 9, 5, 2}) + 45ms;
    const DateTime firstDay = FromLocalCalendar({2017, 12, 31, 13, 1, 1});
    UIController::Inbox.clear();
    // Without a usable date the count starts after firstDay, which leaves four of the five.
    // Counted from `seen` two remain, because a message dated exactly at the last visit does not
    // count as new.
    for (const DateTime date : {firstDay, firstDay + 1ms, seen, seen + 1ms, seen + 24h}) {
        UIController::Inbox.emplace_back().EventDate = date;
    }
    struct Case {
        const char* stored;  // nothing for a player who never opened the inbox
        const char* shown;
    };
    // The case without a stored date has to come first, since the later rows write one. "soon"
    // cannot be read as a date and counts like none. The stored form has no leading zeros and puts
    // the milliseconds after a comma.
    for (const auto& [stored, shown] : {Case{nullptr, "4"}, Case{"2019-3-7 9:5:2,45", "2"}, Case{"soon", "4"}}) {
        if (stored) Stored().SetString(PlayerPrefKeys::LastMessageSeenDate, stored);
        menu.ShowMessagesNotification();
        EXPECT_TRUE(menu.MessagesNotification.root->IsActive()) << shown;
        EXPECT_EQ(menu.MessagesNotification.text->text, shown);
    }
    UIController::Inbox.clear();
    menu.ShowMessagesNotification();
    EXPECT_FALSE(menu.MessagesNotification.root->IsActive());
}

TEST(MenuBadges, TheQuestsBadgeCountsQuestsUnclaimedAchievementsAndAWaitingGift) {
    using namespace std::chrono_literals;
    Harness game;
    EnterMenu(game);
    UIController& menu = *UIController::instance;
    const CountBadge& badge = menu.AchivementNotification;
    struct Case {
        int quests, claimed, unclaimed, giftStep;
        Duration giftIn;
        int shown;
    };
    // Shown is quests plus unclaimed achievements plus one for a waiting gift. The second row
    // gives 2 + 1 = 3, as step 4 has no gift waiting; the last gives 0 + 2 + 1 = 3. Steps 1 and 3
    // count once their time has come, including exactly now, but step 2 an hour ahead does not.
    for (const Case& row : {Case{0, 2, 0, 0, -1h, 0}, Case{2, 1, 1, 4, -1h, 3}, Case{0, 0, 0, 1, -1h, 1},
                            Case{0, 0, 0, 3, 0h, 1}, Case{1, 0, 0, 2, 1h, 1}, Case{0, 0, 2, 3, -1h, 3}}) {
        menu.dailyGiftStep = row.giftStep;
        menu.dailyGiftResetTime = Time::Wall() + row.giftIn;
        // The parentheses make this `claimed` copies of a claimed entry. The resize then appends
        // default entries, which are unclaimed.
        std::vector<C_AchivementRewardClaimed> achievements(row.claimed, {.Claimed = true});
        achievements.resize(row.claimed + row.unclaimed);
        menu.SetAchivements(achievements);
        menu.SetQuests(std::vector<C_Quest>(row.quests));
        EXPECT_EQ(badge.root->IsActive(), row.shown > 0) << row.shown;
        EXPECT_EQ(badge.text->text, std::to_string(row.shown));
    }
}

TEST(MenuBadges, TheOfferShortcutMovesOnWhenItsPackEnds) {
    Harness game;
    EnterMenu(game);
    const Clock& clock = *UIController::instance->clkOccPack;
    std::vector<C_OccasionPack> packs(3);
    packs[0].EndDate = Time::Wall() - 1h;  // already over when it came
    packs[1].EndDate = Time::Wall() + 2s;
    packs[2].EndDate = Time::Wall() + 2h;
    client().getBundlesComplete({}, {}, packs);
    // The shortcut passes over the pack that has ended and counts down to the next.
    EXPECT_EQ(clock.endTime, packs[1].EndDate);

    // 160 frames of 0.025 seconds make 4 seconds, well past the end of the second pack at 2. The
    // text is checked in every frame, so that no gap shows as the clock moves on to the third.
    for (int frame = 0; frame < 160; ++frame) {
        game.Wait(0.025f);
        ASSERT_FALSE(clock.txtTimer->text.empty()) << frame;
    }
    EXPECT_EQ(clock.endTime, packs[2].EndDate);
    EXPECT_TRUE(game.Sees("btnOccPack"));

    // Goes beyond the end of the last pack, after which nothing is left for the shortcut to show.
    game.SkipTime(3h);
    game.Wait(0.1f);
    EXPECT_FALSE(game.Sees("btnOccPack"));
}

// Starts a beginner at a chosen point of the tutorial, for the tests of the steps that take place
// in the menu.
class MenuTutorial : public testing::Test {
protected:
    void StartAt(int step, int subStep) {
        // The first launch comes before the edit, and the restart makes the game read the changed
        // step from the server. The server's player gets the step alone, so the position within it
        // is set in the game last.
        game.Launch();
        game.EditPlayer([step](server::Player& player) { player.tutorialStep = step; });
        Restart(game);
        TutorialManager::SetStep(step, subStep);
    }

    Harness game{{.account = Account::Beginner}};
};

TEST_F(MenuTutorial, TheGarageIsBuiltWhereTheFingerPoints) {
    StartAt(step::BuildGarage, 1);
    EXPECT_EQ(UIController::instance->TankShop->level, 0);
    game.Tap(Vec2{390, 290});
    game.Wait(2.5f);
    // The server's player is still at the old step after 2.5 seconds and the game has moved on 1.5
    // seconds later, so the step ends with the building work and not with the tap.
    EXPECT_EQ(game.Player().tutorialStep, step::BuildGarage);
    game.Wait(1.5f);
    EXPECT_TRUE(TutorialManager::IsAt({step::ChooseTank, 0}));
    EXPECT_EQ(UIController::instance->TankShop->level, 1);
}

TEST_F(MenuTutorial, TheShopIsAskedForAfterTheTutorialAndThenTakenFromTheCache) {
    StartAt(step::ThirdChest, 0);
    // The test rests on an empty cache; with the shop already there, no request would be expected
    // at all.
    ASSERT_FALSE(SharedInfo::cache.ShopDetails);
    const int before = game.wire().CountSent("GetShop");
    game.Wait(3);
    EXPECT_EQ(game.wire().CountSent("GetShop"), before);

    TutorialManager::SetStep(step::Finished, 0);
    ASSERT_TRUE(game.WaitFor([] { return SharedInfo::cache.ShopDetails.has_value(); }));
    // Leaves time for the requests to settle before they are counted. After that, a reload of the
    // menu must take the shop from the cache and ask no more.
    game.Wait(2);
    const int asked = game.wire().CountSent("GetShop");
    Scenes::Load("mainMenuScene");
    game.Wait(3);
    EXPECT_EQ(game.wire().CountSent("GetShop"), asked);
}

TEST_F(MenuTutorial, EveryOtherControlIsRefused) {
    StartAt(step::BuildGarage, 1);
    UIController& menu = *UIController::instance;
    for (const auto& button :
         {menu.BattleButton, menu.ShopButton, menu.btnPass, menu.btnQuests, menu.btnClan, menu.btnMenu, menu.btnProfile,
          menu.btnReferralFriends, menu.btnLeaderboard, menu.btnArena}) {
        SCOPED_TRACE(button->object().name);
        // All the buttons answer with the same message, so the last one has to vanish before the
        // next is tried.
        ASSERT_TRUE(game.WaitFor([&] { return !game.Reads(Text(msg::LockedForNow)); }));
        button->onClick();  // the tutorial's own panel would take a real tap
        game.Wait(0.3f);
        EXPECT_TRUE(game.Reads(Text(msg::LockedForNow)));
        // The message alone is not enough: the button must also have opened no page and no dialog.
        ASSERT_TRUE(game.Sees("btnBattle") && !IsDialogOpen());
    }
}

TEST_F(MenuTutorial, TheCollectorLeadsToOneCompletionGift) {
    StartAt(step::MetalCollector, 0);
    game.Tap(Vec2{145, 250});
    game.Wait(4.5f);
    game.Tap(Vec2{170, 445});
    // A second, hasty tap on the same spot must not send a second request.
    game.Tap(Vec2{170, 445});
    game.Until("DialogTutorialCompleteGift");
    EXPECT_EQ(game.wire().CountSent("RequestMetalCollect"), 1);

    // Another report of the same state arrives while the dialog is open and must not open a second
    // one.
    client().GetPlayerDetails();
    game.Wait(1);
    EXPECT_EQ(World::FindAll<Dialog>().size(), 1u);
    // The speaker appears and leaves again before the button is pressed, so the wait has to see it
    // come first; otherwise it could pass before the speaker had appeared.
    game.Until("Tutorial/speaker");
    game.UntilGone("Tutorial/speaker");
    game.Tap("btnOK");
    EXPECT_TRUE(game.Sees("giftPopup"));
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), 200);
    game.Wait(3.5f);
    EXPECT_TRUE(UIController::instance->chestDisplayer->object().IsActive());
}

TEST_F(MenuTutorial, TheLastChestBooksItsGiftOrNothingWhenTheServerHasNone) {
    StartAt(step::Completion, 4);
    SharedInfo::TutorialGifts = {{.StepId = step::Completion, .Gem = 7, .Metal = 30}};
    const int gems = SharedInfo::resources.Gem.Get(), metal = SharedInfo::resources.Metal();
    // Calls the handler for a closed chest directly. It books the gift at once, without waiting
    // for icons, and moves on to position 5.
    UIController::instance->ChestDisplayer_Close();
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), gems + 7);
    EXPECT_EQ(SharedInfo::resources.Metal(), metal + 30);
    EXPECT_TRUE(TutorialManager::IsAt({step::Completion, 5}));

    SharedInfo::TutorialGifts.clear();
    // Collects the error lines from here on, so the one expected complaint can be counted. With no
    // gift in the list, the balance and the position in the tutorial must stay as they were.
    ExpectedErrors errors;
    UIController::instance->ChestDisplayer_Close();
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), gems + 7);
    EXPECT_TRUE(TutorialManager::IsAt({step::Completion, 5}));
}

TEST_F(MenuTutorial, ALostReportIsRepeatedAndDoesNotThrowThePlayerBack) {
    StartAt(step::FirstChest, 4);
    game.wire().lose = [](const WireMessage& message) { return message.name == "NextTutorialStep"; };
    UIController::instance->ChestDisplayer_Close();
    // The report was lost, so the server's answer still names the old step. The game must keep its
    // own, later one.
    client().GetPlayerDetails();
    game.Wait(2);
    EXPECT_EQ(TutorialManager::StepNumber(), step::RageBattle);
    // Messages pass again from here, and a repeat of the report has to reach the server without
    // further action by the player.
    game.wire().lose = nullptr;
    game.Wait(2);
    EXPECT_EQ(game.Player().tutorialStep, step::RageBattle);
}

}  // namespace
