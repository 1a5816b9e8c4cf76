/*
 * Stages a battle hand with a chosen deck and drives it by ammo ids, taps and rage values, then
 * checks which cards lie where and what is selected. The fixture's Dealt builds the HUD, keeps the
 * hand alive in a Ref and returns it ready for input. Firing and refilling are separate calls:
 * UseAmmo only moves a card out, and AddAnotherCard has to follow before a new one comes in. Cards
 * move over time, so the tests wait before they compare positions.
 */
#include <gtest/gtest.h>

#include "battle/flow/hand/ammo_button.h"
#include "battle/flow/hand/battle_card.h"
#include "battle/flow/hand/restore_cost.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "menu/bars/counter_bar.h"
#include "msg/common.h"
#include "tools/harness/stages/staged_hud.h"
#include "ui/text/text.h"

namespace {

class CardHand : public testing::Test {
protected:
    // Input is enabled only after the dealt cards have had two seconds to reach their places. The
    // returned reference points into hand_, so a second call in the same test replaces the hand it
    // refers to.
    BattleDeckManager& Dealt(const std::vector<int>& deck, int handSize) {
        hand_ = StagedHud(game, deck, handSize).hand;
        hand_->ArrnageDeck(0);
        game.Wait(2);
        hand_->Enable();
        return *hand_;
    }

    // Does not refill the hand; a test that wants the next card calls AddAnotherCard itself.
    void FireSelected() {
        hand_->UseAmmo(hand_->SelectedAmmoId);
        game.Wait(1);
    }

    // Compares local positions, so the card and the anchor must share a parent's frame. Rotation
    // is compared as a plain number without wrapping, which is why a card leaning 5 degrees the
    // other way is expected at 355 and not at -5.
    void ExpectAt(const BattleCard& card, const Object& anchor, Vec2 offset = {}, float rotation = 0) {
        EXPECT_LT(Distance(card.object().LocalPosition(), anchor.LocalPosition() + offset), 0.01f);
        EXPECT_NEAR(card.object().LocalRotation(), rotation, 0.01f);
    }

    Harness game;

private:
    Ref<BattleDeckManager> hand_;
};

TEST_F(CardHand, DealsAFanAndRefillsItAfterAShot) {
    // Five ids make four cards because 9999 is unknown; three are dealt, which leaves one not
    // used.
    auto& hand = Dealt({5, 10, 12, 54, 9999}, 3);
    ASSERT_EQ(hand.deckCards.size(), 3u);
    EXPECT_EQ(hand.txtNotUsedCount->text, "1") << "an unknown ammo gives no card";
    EXPECT_EQ(hand.SelectedAmmoId, hand.deckCards[0]->AmmoId());

    const Ref<BattleCard> fired = hand.deckCards[0];
    hand.UseAmmo(fired->AmmoId());
    hand.AddAnotherCard(-1, 0);
    game.Wait(1);
    ExpectAt(*fired, *hand.usedRectTransform);
    // Three cards stand 90 apart around the ready place, the outer two tilted by 5 degrees and the
    // middle one raised by 6.
    ExpectAt(*hand.deckCards[0], *hand.readyRectTransform, {-90, 0}, 5);
    ExpectAt(*hand.deckCards[1], *hand.readyRectTransform, {0, 6});
    ExpectAt(*hand.deckCards[2], *hand.readyRectTransform, {90, 0}, 355);
    EXPECT_EQ(hand.txtUsedCount->text, "1");
    EXPECT_EQ(hand.SelectedAmmoId, hand.deckCards[0]->AmmoId());
}

TEST_F(CardHand, TakesTapsOnlyUntilTheFireButtonIsPressed) {
    auto& hand = Dealt({5, 10, 12}, 3);
    const int first = hand.deckCards[0]->AmmoId(), last = hand.deckCards[2]->AmmoId();
    game.Tap("Card" + std::to_string(last));
    EXPECT_EQ(hand.SelectedAmmoId, last);
    game.Tap(hand.rageCard->object().Position());
    EXPECT_EQ(hand.SelectedAmmoId, last) << "there is no rage yet";

    // Where the tutorial's fingers point.
    game.Tap({627, 62});
    // The last card was selected just before, so finding the first one here proves that the tap
    // landed.
    EXPECT_EQ(hand.SelectedAmmoId, first);
    game.Tap({1292, 77});
    EXPECT_TRUE(hand.btnFirePressed);

    game.Tap(hand.deckCards[2]->object().Position());
    EXPECT_EQ(hand.SelectedAmmoId, first);
}

TEST_F(CardHand, RefusesTapsThatTheTutorialDoesNotExpect) {
    auto& hand = Dealt({5, 10}, 2);
    TutorialManager::SetStep(step::FirstBattle, 1);
    game.Tap(hand.deckCards[1]->object().Position());
    game.Tap("btnFire");
    EXPECT_EQ(hand.SelectedAmmoId, hand.deckCards[0]->AmmoId());
    EXPECT_FALSE(hand.btnFirePressed);
}

TEST_F(CardHand, GivesAUsedCardBackAtACostOnlyWhenNothingElseIsLeft) {
    auto& hand = Dealt({5, 10}, 2);
    FireSelected();
    // One of the two cards is still in hand, so no used card comes back and the size stays 1.
    hand.AddAnotherCard(5, 10);
    EXPECT_EQ(hand.deckCards.size(), 1u);

    // Each pass fires the only card and asks for one by id. 5 and 10 must come back as named; 777
    // names no used card, so whichever card returns is accepted.
    for (const int named : {5, 10, 777}) {
        FireSelected();
        ASSERT_TRUE(hand.WouldRecoverCard());
        hand.AddAnotherCard(named, 10);
        game.Wait(0.6f);
        ASSERT_EQ(hand.deckCards.size(), 1u);
        EXPECT_TRUE(hand.SelectedAmmoId == named || named == 777);
        ExpectAt(*hand.deckCards[0], *hand.readyRectTransform);
        EXPECT_TRUE(game.Reads("-10%"));
    }
    game.Wait(3);
    EXPECT_EQ(hand.cardRestoreCostDisplayer->object().children().size(), 1u) << "the flying effects are gone";
}

TEST_F(CardHand, RageWakesItsCardWhichTakesOverAnEmptyHand) {
    auto& hand = Dealt({5}, 1);
    // The first level starts at exactly 500: 499 still gives level 0, while 500 gives level 1 and
    // a bar running from 500 to 1100.
    hand.SetRage(499);
    EXPECT_EQ(hand.GetRageLevel(), 0);
    hand.SetRage(500);
    EXPECT_EQ(hand.GetRageLevel(), 1);
    EXPECT_EQ(std::pair(hand.rageBar->Min, hand.rageBar->Max), std::pair(500, 1100));
    EXPECT_EQ(hand.rageCard->txtDamage->text, "500");
    game.Wait(0.6f);
    EXPECT_TRUE(game.Reads("500/1100"));
    EXPECT_EQ(hand.rageCard->txtLevel->text, Text(msg::LevelNumber, 1));

    FireSelected();
    // The hand is empty here, yet the rage card is selected instead of the used card being given
    // back.
    hand.AddAnotherCard(-1, 10);
    EXPECT_EQ(hand.SelectedAmmoId, kRageAmmoId);
    game.Wait(2);
    ExpectAt(*hand.rageCard, *hand.readyRectTransform);

    hand.UseAmmo(kRageAmmoId);
    hand.SetRage(0);
    game.Wait(1);
    ExpectAt(*hand.rageCard, *hand.rageLocationRectTransform);
    EXPECT_FALSE(hand.HasAmmo());

    hand.SetRage(1200);
    hand.SetRage(30000);
    EXPECT_EQ(hand.GetRageLevel(), 0);
    EXPECT_EQ(hand.rageBar->Max, 1800) << "a value beyond the table leaves the bar's bounds alone";
}

TEST_F(CardHand, TheRageBarFillsTowardsTheTablesFirstLevelBeforeAnyRage) {
    // The table is shared by other tests, so it is copied here and put back at the end. The check
    // between uses EXPECT, which carries on after a failure and so still reaches the restoring
    // line.
    const std::vector<C_RageLevel> table = SharedInfo::cache.rageLevels;
    SharedInfo::cache.rageLevels = {{0, 0, 700}, {1, 700, 1500}};
    auto& hand = Dealt({5}, 1);
    EXPECT_EQ(hand.rageBar->Max, 700);
    SharedInfo::cache.rageLevels = table;
}

TEST_F(CardHand, TheCostSwingsOnItsWayButNeverDividesByZero) {
    const auto& cost = *Dealt({}, 1).cardRestoreCostDisplayer;
    EXPECT_EQ(cost.PathBetween({0, 0}, {200, 100}), (std::vector<Vec2>{{50, 250}, {200, 100}}));
    // With equal x the middle point is the plain midpoint (0, 50), without the sideways swing of
    // the path above.
    EXPECT_EQ(cost.PathBetween({0, 0}, {0, 100}), (std::vector<Vec2>{{0, 50}, {0, 100}}));
}

TEST_F(CardHand, TheAmmoButtonShowsWhatItsCardShows) {
    auto& hand = Dealt({5}, 1);
    Object& root = hand.object().AddChild();
    auto& button = root.Add<BattleAmmoButton>();
    // The marks start hidden, so one that is active later was switched on by the button itself.
    for (auto* mark : {&button.skullIcon, &button.healthIcon, &button.shieldIcon, &button.darkPanel})
        *mark = root.AddChild().Hidden();
    button.iconImage = root.Add<Image>();
    button.txtDamage = root.Add<Label>();
    button.txtAmmoLevel = root.Add<Label>();
    button.button = root.Add<Button>();
    button.fireParticleSystem = root.Add<ParticleSystem>();

    button.SetIcon({}, 5, C_TankInfo{}.Damage);
    EXPECT_EQ(button.txtDamage->text, hand.deckCards[0]->txtDamage->text);
    EXPECT_TRUE(button.skullIcon->IsActive());
    // Setting a second icon must also clear the mark that the first one left on.
    button.SetIcon({}, 39, 0);
    EXPECT_TRUE(button.shieldIcon->IsActive() && !button.skullIcon->IsActive());

    button.Disable();
    button.DarkPanel(true);
    EXPECT_FALSE(button.darkPanel->IsActive()) << "a disabled button is grey already";
}

}  // namespace
