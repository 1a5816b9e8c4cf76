/*
 * Plays the deck page, ammo upgrades, the workshop and a few widgets through a harness that taps
 * like a player and controls the messages to and from the server. Tests of the deck sign in, open
 * the page and tap objects by name, then read the outcome from the live page behind
 * SelectBullet::instance, from the client's state in SharedInfo, and from the player and messages
 * that the harness holds. The waits between taps matter, as they give dialogs, lessons and
 * animations time to move on. Most widget tests stage a small scene of their own instead of
 * signing in.
 */
#include <algorithm>
#include <ranges>

#include <gtest/gtest.h>

#include "core/pages/scene_switcher.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "garage/ammo/ammo_widgets.h"
#include "garage/ammo/upgrade_dialog.h"
#include "garage/ammo/upgrade_reveal.h"
#include "garage/ammo/workshop.h"
#include "garage/ammo/workshop_card.h"
#include "garage/deck/ammo_picker.h"
#include "garage/deck/deck_card.h"
#include "garage/deck/deck_screen.h"
#include "garage/deck/detail_panel.h"
#include "garage/deck/payload_bar.h"
#include "garage/deck/tank_button.h"
#include "menu/tank/canvas_tank.h"
#include "menu/tank/tank_layout.h"
#include "msg/common.h"
#include "msg/deck.h"
#include "platform/services.h"
#include "server/players/player.h"
#include "tests/support/wallet.h"
#include "tools/harness/harness.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/sliced_filled_image.h"

namespace {

// Usable only while the deck page exists, because the instance is dereferenced here; OpenDeck
// waits until it is there and loaded.
SelectBullet& Deck() {
    return *SelectBullet::instance;
}

// Gives one id per slot in slot order. An empty slot gives kEmptySlot, so an index into the result
// is also the slot's index.
std::vector<int> SlotIds() {
    std::vector<int> ids;
    for (const auto& slot : Deck().bullets) ids.push_back(slot->Id());
    return ids;
}

// A failed ASSERT in a helper ends the helper but not the test, so the lines after the call still
// run.
void OpenDeck(Harness& game) {
    game.Tap("btnBattle");
    ASSERT_TRUE(game.WaitFor([] { return SelectBullet::instance && !Deck().isLoading; }));
}

void SignInToDeck(Harness& game) {
    game.SignIn();
    game.Wait(2);
    OpenDeck(game);
}

// The edit comes before the sign-in, so that the client starts from the changed player.
void EditAndSignIn(Harness& game, const std::function<void(server::Player&)>& edit) {
    game.EditPlayer(edit);
    SignInToDeck(game);
}

// Back is pressed while the reveal is up and must not close it, or the taps that follow would find
// nothing. After two taps it has 2 seconds to go away.
void WatchReveal(Harness& game) {
    game.Until("AmmoReveal");
    game.Back();
    game.Wait(0.7f);
    game.Tap("AmmoReveal");
    game.Tap("AmmoReveal");
    game.UntilGone("AmmoReveal", 2);
}

// The tap lands wherever the finger points after the pause, so a lesson can be followed without
// naming its buttons.
void TapTheFinger(Harness& game) {
    game.Wait(0.8f);
    ASSERT_TRUE(Deck().tutorialTapFinger->IsActiveInScene());
    game.Tap(Deck().tutorialTapFinger->Position());
}

TEST(DeckScreen, SlotRowsAreCentredAndEachSortModeOrdersTheList) {
    Harness game;
    SignInToDeck(game);
    // Changing the cached row gives the selected tank seven slots without the server. Five go in
    // the first row at steps of 130, so it starts at -2 * 130 = -260; the two left over are
    // centred at -65 and 65, one card height plus 15 lower.
    for (C_TankInfo& row : SharedInfo::cache.AllTanks) {
        if (row.Id == SharedInfo::profileData.SelectedTankId) row.DeckCount = 7;
    }
    Deck().Initial();
    ASSERT_TRUE(game.WaitFor([] { return !Deck().isLoading; }));
    std::vector<float> columns;
    for (const auto& slot : Deck().bullets) columns.push_back(slot->object().anchoredPosition.x);
    EXPECT_EQ(columns, (std::vector<float>{-260, -130, 0, 130, 260, -65, 65}));
    EXPECT_EQ(Deck().bullets[5]->object().anchoredPosition.y,
              Deck().bullets[0]->object().anchoredPosition.y - kDeckCardSize.y - 15);

    using Card = SelectBullet::Card;
    // Each key is written so that the wanted order is ascending: weight, level and class are
    // negated because the largest comes first. Equal neighbours count as sorted.
    const auto damage = [](const Card& card) { return card.txtDamage->text; };
    const auto weight = [](const Card& card) { return -card.bulletInfo.Weight; };
    const auto level = [](const Card& card) { return -card.Level; };
    const auto element = [](const Card& card) { return static_cast<int>(card.bulletInfo.elementType); };
    const auto weightClass = [](const Card& card) { return -static_cast<int>(card.bulletInfo.type); };
    const auto inOrder = [](const auto& key) {
        return std::ranges::is_sorted(Deck().availableButtons, {}, [&](const auto& card) { return key(*card); });
    };
    // The cycle starts after the opening's order by level.
    game.Tap("btnSort");
    EXPECT_TRUE(Deck().txtSort->text == Text(msg::SortedByElement) && inOrder(element));
    game.Tap("btnSort");
    EXPECT_TRUE(Deck().txtSort->text == Text(msg::SortedByClass) && inOrder(weightClass));
    game.Tap("btnSort");
    EXPECT_TRUE(Deck().txtSort->text == Text(msg::SortedByDamage) && inOrder(damage));  // as text: "1200" before "300"
    game.Tap("btnSort");
    EXPECT_TRUE(Deck().txtSort->text == Text(msg::SortedByWeight) && inOrder(weight));
    game.Tap("btnSort");
    EXPECT_TRUE(Deck().txtSort->text == Text(msg::SortedByLevel) && inOrder(level));
    // Cards of one level keep the order by weight that they had.
    EXPECT_TRUE(inOrder([&](const Card& card) { return std::pair(level(card), weight(card)); }));
}

TEST(DeckScreen, ASwapStaysWithinThePayloadAndSurvivesARestart) {
    Harness game;
    SignInToDeck(game);
    const std::vector<int> before = SlotIds();
    for (int presses = 0; presses < 4; ++presses) game.Tap("btnSort");  // by weight, the heaviest first
    game.Wait(0.6f);
    // Copied, because the list changes once the swap is made.
    const GameBullet heaviest = Deck().availableButtons.front()->bulletInfo;
    const std::string card = Deck().availableButtons.front()->object().name;

    game.Tap(card);
    game.Tap("btnUse");
    game.Wait(0.6f);
    // A tap away from the slots calls off the choice, and the deck stays as it was.
    game.Tap(Vec2{400, 40});
    game.Wait(0.6f);
    EXPECT_EQ(SlotIds(), before);

    game.Tap(card);
    game.Tap("btnUse");
    game.Wait(0.6f);
    const int payload = SharedInfo::cache.FindTank(SharedInfo::profileData.SelectedTankId)->Payload;
    for (const auto& slot : Deck().bullets) {
        // A slot is lit when the deck would still fit after the swap. With 80 of 90 used, a new 40
        // may replace a 30, which gives exactly 90, but not a 20, which gives 100.
        EXPECT_EQ(slot->highlighted, Deck().usedWeight - slot->bulletInfo.Weight + heaviest.Weight <= payload);
    }
    const auto* grey = FindIf(Deck().bullets, [](const auto& slot) { return !slot->highlighted; });
    const auto* lit = FindIf(Deck().bullets, [](const auto& slot) { return slot->highlighted; });
    ASSERT_TRUE(grey && lit);
    game.Tap((*grey)->object().name);
    EXPECT_EQ(SlotIds(), before);

    std::vector<int> after = before;
    // FindIf gives a pointer to the element, so its distance from data() is the slot's index.
    after[lit - Deck().bullets.data()] = heaviest.bltID.Get();
    game.Tap((*lit)->object().name);
    game.Tap("DeckPage/btnClose");  // while the card is still in the air
    // The new deck is already saved at this point, so saving must not wait for the card's flight
    // to end.
    EXPECT_EQ(platform::Device().settings.GetString("tankDeck01"), DeckText(after));
    OpenDeck(game);
    // Owned ammo is either in a slot or in the list; a card lost or doubled by the swap would
    // change the sum.
    EXPECT_EQ(Deck().availableButtons.size() + after.size(), SharedInfo::playerInfo.PlayerAmmoes.size());

    game.Quit();
    SignInToDeck(game);
    EXPECT_EQ(SlotIds(), after);
    // CheckLastDeck writes the saved deck into this vector, which has one place per slot from the
    // start. A saved deck of nothing but empty slots is refused.
    std::vector<GameBullet> friendly(after.size());
    EXPECT_TRUE(SelectBullet::CheckLastDeck(SharedInfo::playerInfo.PlayerAmmoes, friendly));
    EXPECT_EQ(friendly.back().bltID.Get(), after.back());
    platform::Device().settings.SetString("tankDeck01", "-1 -1 -1");
    EXPECT_FALSE(SelectBullet::CheckLastDeck(SharedInfo::playerInfo.PlayerAmmoes, friendly));
}

// Searches from the newest message back, so a name sent several times gives its latest payload.
// The name must have been sent at least once before the call.
const Json& LastSent(Harness& game, std::string_view name) {
    const auto found = std::ranges::find(game.wire().sent | std::views::reverse, name, &WireMessage::name);
    return found->payload;
}

TEST(DeckScreen, ASearchCanBeCancelledAndLeadsIntoABattle) {
    Harness game;
    SignInToDeck(game);
    const std::vector<int> deck = SlotIds();
    // With its requests lost the client keeps asking, and the second request comes within 3.2
    // seconds.
    game.wire().lose = [](const WireMessage& message) { return message.name == "JoinBattle"; };  // no rival yet
    game.Tap("btnStartBattle");
    ASSERT_TRUE(game.WaitFor([&] { return game.wire().CountSent("JoinBattle") == 2; }, 3.2f));
    EXPECT_EQ(LastSent(game, "JoinBattle")["Count"].Int(), 0);
    // These two pushes raise the Count of the next request from 0 to 4; a new search starts from 0
    // again.
    game.wire().Push("IncreaseReqNumber");
    game.wire().Push("IncreaseReqNumber");
    ASSERT_TRUE(game.WaitFor([&] { return game.wire().CountSent("JoinBattle") == 3; }, 1.2f));
    EXPECT_EQ(LastSent(game, "JoinBattle")["Count"].Int(), 4);
    game.Tap("btnCancelJoinBattle");
    game.Wait(0.5f);
    EXPECT_FALSE(SceneSwitcher::instance->DoorIsClosed());
    EXPECT_FALSE(game.Sees("btnStartBattle"));
    // The last repeat came within 1.2 seconds, so a search still running would have sent a fourth
    // request by now.
    game.Wait(3);
    EXPECT_EQ(game.wire().CountSent("JoinBattle"), 3);

    game.wire().lose = {};
    game.Tap("btnStartBattle");
    game.Until(SceneName::Battle);
    EXPECT_EQ(LastSent(game, "JoinBattle")["Count"].Int(), 0);
    // The request leaves out empty slots, while SharedInfo::bullets and the server's record keep
    // one entry per slot, so index 2 is still the third slot.
    std::vector<int> loaded = deck;
    std::erase(loaded, kEmptySlot);
    EXPECT_EQ(LastSent(game, "JoinBattle")["Deck"].Ints(), loaded);
    ASSERT_EQ(SharedInfo::bullets.size(), deck.size());
    EXPECT_EQ(SharedInfo::bullets[2].bltID.Get(), deck[2]);
    EXPECT_EQ(game.Player().tanks.at(1).deck, deck);
}

TEST(DeckScreen, EachWarningComesOnceAndTheSearchStillStarts) {
    Harness game({.account = Account::Beginner});
    // Two kinds of ammo make a deck light enough for the low payload warning; the 20 rewards
    // already received bring the second warning.
    EditAndSignIn(game, [](server::Player& player) { player.ammo = {{5, {}}, {10, {}}}; });
    SceneSwitcher::instance->recievedBattleMetalRewardCount = 20;
    game.Tap("btnStartBattle");
    game.Wait(0.3f);
    // Back must leave the first warning open, since its button is tapped next. On the second one
    // Back closes it and the search goes on, which the closed door shows.
    game.Back();
    game.Tap("DialogLowPayload/btnOk");
    game.Wait(0.5f);
    ASSERT_TRUE(game.Sees("DialogNoMetalReward"));
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(SceneSwitcher::instance->DoorIsClosed());

    game.wire().Push("joinBattleError");
    game.Wait(1.5f);
    game.Tap("btnStartBattle");
    EXPECT_FALSE(IsDialogOpen());
    // A server update also ends the search: the door opens and the dialog shows.
    game.wire().Push("WaitForServerUpdate");
    game.Until("DialogServerUpdating");
    EXPECT_FALSE(SceneSwitcher::instance->DoorIsClosed());
}

TEST(DeckScreen, TheRewardCounterCountsDownAndTheRewardsComeBack) {
    using namespace std::chrono_literals;
    Harness game;
    SignInToDeck(game);
    SceneSwitcher& switcher = *SceneSwitcher::instance;
    const Label& counter = *Deck().txtBattleMetalRewardCount;
    switcher.recievedBattleMetalRewardCount = 6;
    game.Wait(0.1f);
    EXPECT_EQ(counter.text, "14/20");

    switcher.recievedBattleMetalRewardCount = 20;
    switcher.battleMetalRewardResetTime = Time::Wall() + 90min;
    game.Wait(0.1f);
    // The 0.1 seconds waited are already gone from the 90 minutes.
    EXPECT_EQ(counter.text, TovLibrary::TimeSpanToText(90min - 100ms));

    // Two hours go past the reset time, so the client must restore the count by its own clock.
    game.SkipTime(2h);  // with nobody asking the server again
    game.Wait(0.1f);
    EXPECT_EQ(counter.text, "20/20");
    game.Tap("btnStartBattle");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Sees("DialogNoMetalReward"));
}

// The dealer says his lines in turn, every 45 s, but never the fifth or the eleventh; he speaks Persian only.
TEST(DeckScreen, TheDealerTakesHisLinesInTurn) {
    const auto lineSaid = [] {
        const std::string& said = Deck().forooshandehCharacter->dialogText->text;
        for (int line = 1; line <= 12; ++line) {
            if (line != 5 && line != 11 && said == Text(msg::FirstDealerLine + (line - 1))) return line;
        }
        return said.empty() ? 0 : -1;
    };
    for (const Languages language : {Languages::English, Languages::Arabic}) {
        Harness game{{.game = {.language = language}}};
        SignInToDeck(game);
        game.Wait(50);
        EXPECT_EQ(lineSaid(), 0) << static_cast<int>(language);
    }

    Harness game;
    SignInToDeck(game);
    game.Wait(2.1f);
    std::vector<int> said{lineSaid()};
    for (int turn = 0; turn < 12; ++turn) {
        game.Wait(45);
        said.push_back(lineSaid());
    }
    for (std::size_t turn = 1; turn < said.size(); ++turn) {
        // After 12 comes 12 % 12 + 1 = 1. After 4 the sum is 5, which moves on to 6, and after 10
        // it is 11, which moves on to 12.
        int expected = said[turn - 1] % 12 + 1;
        if (expected == 5 || expected == 11) ++expected;
        EXPECT_EQ(said[turn], expected) << turn;
    }
}

TEST(DeckScreen, TheArenaStripKeepsThePlayersArenaInView) {
    Harness game;
    SignInToDeck(game);
    const int last = SharedInfo::cache.LastArena();
    // Each entry holds the player's arena, the first arena shown and the index of the coloured
    // thumb. Arena 3 stands in the middle of 2, 3, 4; at either end the strip stops and the
    // coloured place moves instead. An arena past the last one is shown like the last.
    for (const auto& [arena, first, lit] :
         {std::tuple{0, 0, 0}, {3, 2, 1}, {last, last - 2, 2}, {last + 5, last - 2, 2}}) {
        SharedInfo::profileData.Arena = arena;
        Deck().Initial();
        EXPECT_EQ(Deck().arenaThumbs[0]->sprite.Name(), "deck/arena_" + std::to_string(first)) << arena;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Deck().arenaThumbs[i]->grey, i != lit) << arena;
    }
}

TEST(DeckScreen, HoldingAPickerCardTellsOfItOnTheScreenWithoutChoosingIt) {
    Harness game;
    SignInToDeck(game);
    game.Tap("btnAllAmmo");
    game.Wait(2);
    const auto& picker = *World::FindAll<DialogSelectBullet>().at(0);
    picker.scrollRect->SetVerticalPosition(1);
    const auto cards = picker.object().GetAllInChildren<SelectBulletButton>();
    for (const auto* card : {cards.at(0), cards.at(6)}) {
        game.PointerDown(game.Reach(card->object().name));
        game.Wait(0.6f);
        const Object& panel = picker.bulletInfoPanel->object();
        EXPECT_TRUE(game.Reads(MessaageManager::GetBulletName(card->bulletId)));
        EXPECT_LE(panel.WorldRect().max.x, kCanvasSize.x);
        EXPECT_FALSE(panel.WorldRect().Contains(card->object().Position() - Vec2{0, 60}));
        game.PointerUp();
        // Letting go after a hold hides the panel but must not count as a tap, so the picker stays
        // open.
        game.Wait(0.3f);
        ASSERT_TRUE(IsDialogOpen());
        EXPECT_FALSE(panel.IsActive());
    }
}

TEST(DeckScreen, TheFirstLessonIsPlayedByFollowingTheFinger) {
    Harness game({.account = Account::Beginner});
    EditAndSignIn(game, [](server::Player& player) { player.tutorialStep = step::MovementBattle; });
    ASSERT_TRUE(game.WaitFor([] { return TutorialManager::IsAt(moment::LoadLessonCard); }));
    game.Tap("btnStartBattle");
    EXPECT_TRUE(game.Reads(Text(msg::LockedForNow)));
    for (int taps = 0; taps < 3; ++taps) TapTheFinger(game);
    game.Tap(Vec2{1255, 107});
    game.Until(SceneName::Battle);
    EXPECT_EQ(SharedInfo::bullets[3].bltID.Get(), 54);
    EXPECT_EQ(SharedInfo::battleData.players[1].Id, "Dravok");
    // The lesson's battle starts without asking the server for a rival.
    EXPECT_EQ(game.wire().CountSent("JoinBattle"), 0);
}

TEST(DeckScreen, TheFirstLessonKeepsTheDeckInViewWhileTheDealerSpeaks) {
    Harness game({.account = Account::Beginner});
    // The steps of EditAndSignIn are written out here because its OpenDeck would wait past the
    // first moments of the page, and those are to be checked too.
    game.EditPlayer([](server::Player& player) { player.tutorialStep = step::MovementBattle; });
    game.SignIn();
    game.Wait(2);
    game.Tap("btnBattle");
    int framesAway = 0;
    // The condition doubles as a probe: each time it is tried, it also counts whether the loaded
    // page is scrolled away from the deck or lacks slot1.
    ASSERT_TRUE(game.WaitFor([&] {
        const bool shown = SelectBullet::instance && !Deck().isLoading;
        if (shown && (Deck().scrollRect->NormalizedPosition().y != 1 || !game.Sees("slot1"))) ++framesAway;
        return TutorialManager::IsAt(moment::LoadLessonCard);
    }));
    EXPECT_EQ(framesAway, 0);
    EXPECT_TRUE(game.Sees("finger"));
}

TEST(DeckScreen, TheFirstLessonHoldsTheSlotsOnlyWhileTheCardGoesIn) {
    Harness game({.account = Account::Beginner});
    EditAndSignIn(game, [](server::Player& player) { player.tutorialStep = step::MovementBattle; });
    ASSERT_TRUE(game.WaitFor([] { return TutorialManager::IsAt(moment::LoadLessonCard); }));
    // The sub-steps are set directly instead of being played. The panel is hidden after each
    // round, or the next one would find it still open.
    for (const auto& [at, opens] :
         {std::pair{moment::DeckTour, true}, {moment::StartFirstBattle, false}, {moment::MovementBattleBegins, true}}) {
        TutorialManager::SetSubStepNumber(at.subStep);
        game.Tap("slot1");
        EXPECT_EQ(Deck().selectedBulletPanel->showing, opens) << at.subStep;
        Deck().selectedBulletPanel->Hide();
        game.Wait(0.5f);
    }
}

TEST(AmmoUpgrade, TheLessonIsPlayedOnTheDeviceAndReported) {
    Harness game({.account = Account::Beginner});
    EditAndSignIn(game, [](server::Player& player) { player.tutorialStep = step::AmmoUpgrade; });
    for (int taps = 0; taps < 2; ++taps) TapTheFinger(game);
    game.Wait(0.5f);
    game.Back();  // the lesson starts over
    for (int taps = 0; taps < 2; ++taps) TapTheFinger(game);
    game.Wait(0.5f);
    game.Tap(Vec2{822, 229});
    game.Until("AmmoReveal");
    EXPECT_FALSE(game.Sees("finger"));  // it pointed at the button, which the reveal now covers
    WatchReveal(game);
    EXPECT_TRUE(game.WaitFor([] { return TutorialManager::IsAt(moment::LastBattleButton); }));
    EXPECT_EQ(Deck().bullets[2]->Level, 2);
    EXPECT_EQ(SharedInfo::resources.Metal(), 580);
    EXPECT_EQ(game.wire().CountSent("UpdateAmmo"), 0);
}

TEST(AmmoUpgrade, AShortfallIsPaidInGemsOnceEvenIfTheAnswerIsLost) {
    Harness game;
    EditAndSignIn(game, [](server::Player& player) { player.metal = 15; });
    const int ammoId = SlotIds()[0];
    const server::Player before = game.Player();
    // Drops the first answer to the upgrade and lets later ones through. std::exchange returns the
    // old flag while setting it, and it runs only for a matching name, so other messages do not
    // use up the one loss.
    game.wire().lose = [&, lost = false](const WireMessage& message) mutable {
        return message.name.starts_with("updateAmmoC") && !std::exchange(lost, true);
    };
    game.Tap("slot1");
    game.Tap("btnUpdate");
    game.Tap("btnUpgrade");
    game.Tap("btnAccept");
    WatchReveal(game);
    // The client asks again after the lost answer, but the server must raise the level once: two
    // requests, one level.
    EXPECT_EQ(game.wire().CountSent("UpdateAmmo"), 2);
    EXPECT_EQ(game.Player().ammo.at(ammoId).level, before.ammo.at(ammoId).level + 1);
    EXPECT_EQ(Deck().bullets[0]->Level, before.ammo.at(ammoId).level + 1);
    EXPECT_LT(game.Player().gems, before.gems);
    ExpectTheServersWallet(game, 0);
}

// 1.06 of 100 lies just below 106 in single precision, and a damage figure drops its fraction.
TEST(AmmoUpgrade, DamageGrowsByTheTruncatedProductOfItsMultiplier) {
    Harness game;
    game.SignIn();
    game.Wait(1);
    Cache& cache = SharedInfo::cache;
    // Each row is a level followed by multipliers, light first and medium second. Light ammo of 60
    // + 40 = 100 becomes 105 and not 106, shown as a gain of 5; medium ammo of 200 times 1.09
    // becomes 218.
    cache.updateAmmoValues = {{1, 1, 1, 1}, {2, 1.06f, 1.09f, 1.12f}};
    // Takes the first ammo of the class that has an upgrade from level 1 and overwrites its damage
    // in the cache, so the expected figures do not depend on the game's data.
    const auto ammoOf = [&cache](AmmoType weightClass, std::vector<int> damage) {
        GameBullet* ammo = FindIf(cache.AllBulletsInfo, [weightClass](const GameBullet& each) {
            return each.type == weightClass && each.GetUpdateRequires(1);
        });
        ammo->Damage = std::move(damage);
        return ammo->bltID.Get();
    };
    const int light = ammoOf(AmmoType::Ligh, {60, 40});
    const int medium = ammoOf(AmmoType::Medium, {200});

    auto& dialog = ShowDialog<DialogBuyAmmo>("DialogBuyAmmo");
    dialog.Initial(1, false, light);
    EXPECT_EQ(dialog.txtDamage2->text, "100");
    EXPECT_EQ(dialog.txtDamage->text, "100+<color=#00ff00>5</color>");

    CardUpdaterController& reveal = *CardUpdaterController::instance;
    reveal.Show(medium, 2, {});
    EXPECT_EQ(reveal.txtDamage1->text, "200");
    EXPECT_EQ(reveal.txtMeshNextLevelDamage->text, "218");
}

TEST(AmmoUpgrade, WithoutTheMeansNothingIsTaken) {
    Harness game;
    EditAndSignIn(game, [](server::Player& player) { player.metal = player.gems = 1; });
    game.Tap("slot1");
    game.Tap("btnUpdate");
    game.Tap("btnUpgrade");
    EXPECT_TRUE(game.Sees("DialogNotEnoughtResources"));
    EXPECT_EQ(game.wire().CountSent("UpdateAmmo"), 0);
    // An answer that nobody asked for must leave the wallet as it is.
    game.wire().Push("updateAmmoComplete", Json::Parse(R"({"State":3})"));
    game.Wait(0.5f);
    ExpectTheServersWallet(game, 0);
}

TEST(Workshop, IsReachedThroughThePickerAndItsCardsFollowAnUpgrade) {
    Harness game;
    SignInToDeck(game);
    game.Tap("btnAllAmmo");
    game.Tap("btnWorkshop");
    game.Until(SceneName::AmmoShop);
    game.Wait(1);
    // The reference is kept across the upgrade, so this same card must be updated in place.
    const BuyBulletButton& card = *AmmoShopController::instance->bulletButtons.front();
    const int level = card.ammoLevel;
    EXPECT_FALSE(AmmoShopController::instance->bulletButtons.back()->object().IsActive());

    game.Tap(card.object().name + "/btnBuy");
    game.Tap("btnUpgrade");
    WatchReveal(game);
    EXPECT_EQ(card.ammoLevel, level + 1);
    EXPECT_EQ(card.Count, game.Player().ammo.at(card.BulletId).cards);
    ExpectTheServersWallet(game, 0);

    game.Tap("DialogBuyAmmo/btnClose");
    game.Wait(0.5f);
    game.Back();
    game.Until(SceneName::MainMenu);
}

TEST(AmmoWidgets, ATankButtonShowsItsTankAndReportsIt) {
    Harness game;
    Ref<SelectTankButton> choice;
    game.Stage([&](Object& scene) {
        Button& button = kit::BareButton(kit::Screen(scene, "tanks"), "choice", {0, 0, 220, 180});
        choice = button.object().Add<SelectTankButton>();
        choice->btnIcon = button;
        choice->txtTankName = kit::Title(button.object(), {0, -70, 220, 40});
        choice->tankChanger = AddCanvasTank(kit::FaceOf(button));
        choice->TankId = 3;
    });
    int chosen = 0;
    choice->ClickSelect.Bind(choice.get(), [&](int tankId) { chosen = tankId; });
    // The level is set after the button is staged, and the tank it draws must still follow.
    choice->TankLevel = 5;
    game.Tap("choice");
    EXPECT_EQ(chosen, 3);
    EXPECT_TRUE(game.Reads(MessaageManager::GetTankName(3)));
    EXPECT_EQ(std::pair(choice->tankChanger->lastTank->TankId, choice->tankChanger->lastTank->level), std::pair(3, 5));
}

bool Near(Color a, Color b) {
    constexpr float kClose = 1e-4f;
    return std::abs(a.r - b.r) < kClose && std::abs(a.g - b.g) < kClose && std::abs(a.b - b.b) < kClose &&
           std::abs(a.a - b.a) < kClose;
}

TEST(AmmoWidgets, ThePayloadBarPulsesRedUpToHalfAndTurnsGoldWhenFull) {
    constexpr Color kEmpty{0, 0, 0, 1}, kFull{1, 1, 1, 1}, kGold{1, 0.8f, 0, 1};
    Harness game;
    Ref<PayloadSlicedBar> decoration;
    game.Stage([&](Object& scene) {
        Object& track = kit::Screen(scene, "payload");
        decoration = track.Add<PayloadSlicedBar>();
        decoration->bar = track.AddChild("fill").Add<SlicedFilledImage>(Sprite("deck/bar"));
        decoration->imgLight = track.AddChild("light").Add<Image>(kFull);
        decoration->myGradient = {kEmpty, kFull};
        decoration->goldLightColor = kGold;
        decoration->animator = track.Add<Animator>();
        decoration->animator->Toggle("Gold", Clip(0.1f), Clip(0.1f));
        // A full bar is the gold state, which brings the sound, the animator's flag and the light
        // that are checked below.
        decoration->bar->SetFillAmount(1);
    });
    SlicedFilledImage& bar = *decoration->bar;
    const Image& light = *decoration->imgLight;
    const AudioSource& ui = *SFXManager::instance->audioSourceUI;
    EXPECT_EQ(ui.clip.Name(), "gearget");
    EXPECT_EQ(ui.pitch, 1.5f);
    EXPECT_TRUE(decoration->animator->GetBool("Gold"));
    EXPECT_TRUE(light.object().IsActive());
    EXPECT_TRUE(Near(light.color, kGold.WithAlpha(0.25f)));  // half the base opacity, at the start of the blink

    // Above half, the bar takes the gradient's colour at its fill, so black to white gives a grey
    // of 0.6 at 0.6. Exactly 0.5 already counts as low and turns it red. The light's colour is
    // compared only while it is lit.
    const struct {
        float fill;
        bool lit;
        Color barColor;
        Color lightColor;
    } steps[] = {
        {0.6f, false, {0.6f, 0.6f, 0.6f, 1}, {}},
        {0.5f, true, {0.9275f, 0, 0, 1}, {1, 0, 0, 0.25f}},  // the red pulse starts from its beginning
        {0.7f, false, {0.7f, 0.7f, 0.7f, 1}, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.fill);
        bar.SetFillAmount(step.fill);
        game.Step();
        EXPECT_FALSE(decoration->animator->GetBool("Gold"));
        EXPECT_EQ(light.object().IsActive(), step.lit);
        EXPECT_TRUE(Near(bar.color, step.barColor));
        EXPECT_TRUE(!step.lit || Near(light.color, step.lightColor));
    }
}

TEST(AmmoWidgets, AHandFansOutTwelveDegreesApart) {
    Harness game;
    game.Stage();
    std::vector<Ref<TankAmmoButton>> hand;
    for (int i = 0; i < 4; ++i)
        hand.emplace_back(Instantiate<TankAmmoButton>(BuildTankAmmoButton))->Initial(5, i, 4, {});
    game.Wait(1);
    // The cards spread evenly around the middle: the first of four stands at 1.5 * 12 = 18, and
    // the third at 18 - 24 = -6, which reads back as 354.
    EXPECT_FLOAT_EQ(hand[0]->object().LocalRotation(), 18);
    EXPECT_FLOAT_EQ(hand[2]->object().LocalRotation(), 354);
}

}  // namespace
