/*
 * Deals, selects, spends and recovers the player's battle cards. A card passes from notUsedCards
 * to deckCards to usedCards, and from there back into the hand once the untouched stack is empty;
 * the rage card belongs to no pile and has places of its own. Initial builds the cards and must
 * run before _ArrangeDeck deals them. After a change to the piles the cards are sent to their new
 * places and ShowPiles refreshes the counts and the overlap. The selection is a pair,
 * selectedIndex and SelectedAmmoId, which has to change together.
 */
#include "battle/flow/hand/card_hand.h"

#include <numbers>

#include "battle/field/controls/aiming_panel.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/hand/battle_card.h"
#include "battle/flow/hand/restore_cost.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "menu/bars/counter_bar.h"
#include "tutorial/button_access.h"
#include "tutorial/tutorial_manager.h"
#include "ui/sound/sfx_manager.h"

namespace {

using Pile = BattleDeckManager::Pile;

constexpr float kDealSeconds = 0.25f;
constexpr float kRageRaiseSeconds = 1.5f;
constexpr float kFanSpacing = 90;
constexpr float kFanDegrees = 5;
constexpr float kFanLiftPerCard = 2;
constexpr Vec2 kStackStep{10, -2};
constexpr Vec2 kFirstStackStep{10, -3};

// How many places a card lies to the right of the middle of its pile.
float FromMiddle(int index, int count) {
    // Three cards lie at -1, 0 and 1, four at -1.5, -0.5, 0.5 and 1.5, so a pile stays centred on
    // its anchor whatever its size.
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

CardPositionRotation StackPosition(const Object& anchor, int index, int count, Vec2 step = kStackStep) {
    // With the usual step the last of three cards lies 10 to the right of the anchor and 4 below
    // it.
    return {anchor.LocalPosition() + Vec2{step.x * FromMiddle(index, count), step.y * static_cast<float>(index)}};
}

// -1 when the pile has no such card.
int IndexOf(const Pile& pile, int ammoId) {
    const auto* found = FindIf(pile, [ammoId](const auto& card) { return card->AmmoId() == ammoId; });
    return found ? static_cast<int>(found - pile.data()) : -1;
}

// The card is in no pile afterwards, so the caller has to put it into one.
BattleCard& Take(Pile& pile, int index) {
    BattleCard& card = *pile.at(index);
    pile.erase(pile.begin() + index);
    return card;
}

// The pile must hold at least one card, as there is nothing to pick from an empty one.
BattleCard& TakeAny(Pile& pile) {
    return Take(pile, Random::Range(0, Count(pile)));
}

}  // namespace

void BattleDeckManager::Initial(int handSize, const C_TankInfo& tankInfo, Ref<TankController> player) {
    _player = std::move(player);
    btnFirePressed = false;
    btnFire->onClick.Add(this, &BattleDeckManager::btnFire_Click);
    usedCards.clear();
    deckCount = handSize;

    CreateCards(tankInfo.Damage);
    for (int i = 0; i < Count(notUsedCards); ++i) {
        const auto place = StackPosition(*notUsedRectTransform, i, Count(notUsedCards), kFirstStackStep);
        // Set at once and without a slide, as nothing has been dealt yet.
        notUsedCards[i]->object().SetLocalPosition(place.position);
    }
    GameBullet rage;
    rage.bltID = kRageAmmoId;
    rageCard->Initial(rage, 1, 0, {this, &BattleDeckManager::Card_Click});
    ShowPiles();
}

void BattleDeckManager::CreateCards(int tankDamage) {
    for (const GameBullet& slot : SharedInfo::bullets) {
        const GameBullet* ammo = SharedInfo::cache.GetBullet(slot.bltID.Get());
        const C_PlayerAmmo* owned = SharedInfo::playerInfo.FindAmmo(slot.bltID.Get());
        // An ammo gets a card only if the cache knows it and the player owns it; other slots are
        // passed over.
        if (!ammo || !owned) continue;
        auto& card = Instantiate<BattleCard>(battleCardPrefab, object());
        card.Initial(*ammo, owned->Level, tankDamage, {this, &BattleDeckManager::Card_Click});
        card.object().name = "Card" + std::to_string(card.AmmoId());
        notUsedCards.emplace_back(card);
    }
}

Sequence BattleDeckManager::_ArrangeDeck(float delay) {
    if (delay > 0) co_await Seconds(delay);
    for (int slot = 0; slot < deckCount && !notUsedCards.empty(); ++slot) {
        // Places are reckoned for a full hand from the first card on, so the cards already dealt
        // need not shift as more arrive.
        deckCards.emplace_back(TakeAny(notUsedCards))->Available(CalculateDeckPosition(slot, deckCount));
        ShowPiles();
        co_await Seconds(kDealSeconds);
    }
    ArrangeStack(notUsedCards, *notUsedRectTransform);
    // The selection waits for the end of the deal, and is left out when there were no cards to
    // deal.
    if (!deckCards.empty()) SelectSlot(0);
    ShowPiles();
}

void BattleDeckManager::Enable() {
    btnFirePressed = false;
    // Fire stays off while no ammo is selected, even though the cards can be tapped again.
    if (SelectedAmmoId != -1) btnFire->interactable = true;
    rageCard->Enable();
    for (const auto& card : deckCards) card->Enable();
}

void BattleDeckManager::Disable() {
    if (AimingControll::instance) AimingControll::instance->Disable();
    btnFire->interactable = false;
    rageCard->Disable();
    for (const auto& card : deckCards) card->Disable();
}

void BattleDeckManager::Card_Click(int ammoId) {
    Click();
    if (!CheckButtonAccess::CheckOrScold(AccessName::battleChangeAmmo)) return;
    OverlapUiSound("ShotgunEquip");

    // Has to come before the selection changes, since SelectedCard would then give the new card
    // and the old one would stay raised.
    if (BattleCard* chosen = SelectedCard()) chosen->Deselect();
    if (ammoId == kRageAmmoId) {
        // The rage card has no slot, so its ammo id stands in for one. SelectedCard looks for that
        // value before it treats the index as a slot.
        selectedIndex = SelectedAmmoId = kRageAmmoId;
        rageCard->Select();
    }
    for (int slot = 0; slot < Count(deckCards); ++slot) {
        if (deckCards[slot]->AmmoId() == ammoId) SelectSlot(slot);
    }
    btnFire->interactable = selectedIndex >= 0 && SelectedAmmoId >= 0;
    ShowPiles();
}

BattleCard* BattleDeckManager::SelectedCard() const {
    if (selectedIndex == kRageAmmoId) return rageCard.get();
    const auto* card = ElementAt(deckCards, selectedIndex);
    return card ? card->get() : nullptr;
}

void BattleDeckManager::SelectSlot(int slot) {
    selectedIndex = slot;
    SelectedAmmoId = deckCards[slot]->AmmoId();
    deckCards[slot]->Select();
}

void BattleDeckManager::Deselect() {
    selectedIndex = SelectedAmmoId = -1;
}

void BattleDeckManager::btnFire_Click() {
    if (!CheckButtonAccess::CheckOrScold(AccessName::battleFireBtn)) return;
    // A press refused here leaves no trace: the lesson does not advance, no sound plays and the
    // hand stays enabled.
    if (_player && _player->Lock_Shot()) return;
    if (TutorialManager::IsAt(moment::FireLesson)) {
        TutorialManager::NextSubStep();
        InputManager::instance->SetTimerOn();
    }
    PlayUiSound("shotgunReload");
    // The press is only recorded here, and the hand is locked. Enable clears the flag again.
    btnFirePressed = true;
    Disable();
}

void BattleDeckManager::UseAmmo(int ammoId) {
    BattleCard* fired = nullptr;
    if (ammoId == kRageAmmoId) {
        // The rage card returns to its rest place instead of joining the used stack, so it never
        // has to be recovered.
        Deselect();
        rageCard->UseAmmo(RageRestPlace());
    } else if (const int slot = IndexOf(deckCards, ammoId); slot >= 0) {
        fired = usedCards.emplace_back(Take(deckCards, slot)).get();
        // The card is already in the pile, so its place is the last one of the new count, the same
        // that ArrangeStack would give it.
        fired->UseAmmo(StackPosition(*usedRectTransform, Count(usedCards) - 1, Count(usedCards)));
        Deselect();
    }
    // The fired card is left out because its clip is taking it there; MoveTo would replace its
    // starting angle and start a slide as well.
    ArrangeStack(usedCards, *usedRectTransform, fired);
    ArrangeHand();
    ShowPiles();
}

// Sources are tried in order: the untouched stack, then the rage card if the hand is empty and
// rage has reached a level, then a used card. A full hand takes nothing. Both arguments matter for
// a used card alone.
void BattleDeckManager::AddAnotherCard(int recoveredAmmoId, int healthDec) {
    if (Count(deckCards) >= deckCount) return;
    if (!notUsedCards.empty()) {
        InsertToDeck(TakeAny(notUsedCards));
        ArrangeStack(notUsedCards, *notUsedRectTransform);
    } else if (deckCards.empty() && rageLevel > 0) {
        rageCard->MoveRageToDeck({readyRectTransform->LocalPosition()});
        // Selected at once, so it can be fired, while RaiseRageCard lifts it 1.5 seconds later,
        // after its way into the hand.
        selectedIndex = SelectedAmmoId = kRageAmmoId;
        Start(RaiseRageCard());
    } else if (WouldRecoverCard()) {
        RecoverCard(recoveredAmmoId, healthDec);
    }
    // Keeps a choice that is still valid; the first card is taken only when nothing is selected.
    if (SelectedAmmoId < 0 && !deckCards.empty()) SelectSlot(0);
    ShowPiles();
}

Sequence BattleDeckManager::RaiseRageCard() {
    co_await Seconds(kRageRaiseSeconds);
    rageCard->Select();
}

void BattleDeckManager::RecoverCard(int ammoId, int healthDec) {
    const int index = IndexOf(usedCards, ammoId);
    // Falls back to a random used card when the wanted one is not in the pile, as with -1.
    InsertToDeck(index < 0 ? TakeAny(usedCards) : Take(usedCards, index));
    ArrangeStack(usedCards, *usedRectTransform);
    // Shows the price and no more; whoever asked for the card has already taken the health.
    if (healthDec > 0) cardRestoreCostDisplayer->Show(healthDec);
}

void BattleDeckManager::InsertToDeck(BattleCard& card) {
    deckCards.emplace_back(card);
    // The count includes the new card. It comes in by its clip, while the others slide aside to
    // make room and it is left out of that slide.
    card.Available(CalculateDeckPosition(Count(deckCards) - 1, Count(deckCards)));
    ArrangeHand(&card);
}

void BattleDeckManager::SetRage(int rageValue) {
    const Cache& cache = SharedInfo::cache;
    // An unchanged value is skipped, so repeated calls cost little and do not move the card.
    if (rageValue == lastRage || cache.rageLevels.empty()) return;
    const int level = cache.RageLevelOf(rageValue);
    const C_RageLevel* row = cache.RageRowHolding(rageValue);

    // The card moves only when the level changes. A rise within one level touches just the bar and
    // the figures.
    if (level != cache.RageLevelOf(lastRage)) {
        rageLevel = level;
        level < 1 ? rageCard->UseAmmo(RageRestPlace()) : rageCard->Available(RageRestPlace());
    }
    rageBar->Value = lastRage = rageValue;
    rageCard->ShowLevel(level);
    // With no row holding the value, the bar keeps its old limits and the card its old damage.
    if (!row) return;
    rageBar->Min = row->From;
    rageBar->Max = row->To;
    rageCard->ShowDamage(row->From);
}

// The counts, and which card lies over which: stacks fall away to the right, the fan rises to it.
void BattleDeckManager::ShowPiles() {
    txtUsedCount->text = std::to_string(usedCards.size());
    txtNotUsedCount->text = std::to_string(notUsedCards.size());
    for (const Pile* stack : {&usedCards, &notUsedCards}) {
        // Each card put at 0 pushes the earlier ones up, so the first card of a stack ends on top.
        // BringToFront works the other way round: the last card of the hand lies over the rest,
        // and the selected one over them all.
        for (const auto& card : *stack) card->object().SetSiblingIndex(0);
    }
    for (const auto& card : deckCards) card->object().BringToFront();
    if (BattleCard* chosen = SelectedCard()) chosen->object().BringToFront();
}

void BattleDeckManager::ArrangeHand(const BattleCard* except) {
    for (int i = 0; i < Count(deckCards); ++i) {
        if (deckCards[i] != except) deckCards[i]->MoveTo(CalculateDeckPosition(i, Count(deckCards)));
    }
}

void BattleDeckManager::ArrangeStack(const Pile& pile, const Object& anchor, const BattleCard* except) {
    for (int i = 0; i < Count(pile); ++i) {
        if (pile[i] != except) pile[i]->MoveTo(StackPosition(anchor, i, Count(pile)));
    }
}

CardPositionRotation BattleDeckManager::CalculateDeckPosition(int index, int count) const {
    // Runs from 0 at the left end to 1 at the right, which makes the sine 0 at both ends and
    // highest in the middle. Of five cards the middle one has a lift of 1 * 2 * 5 = 10 and no
    // tilt; the first has no lift, lies 180 to the left and is turned by 10 degrees.
    const float along = Ratio(static_cast<float>(index), static_cast<float>(count - 1));
    const float lift = std::sin(along * std::numbers::pi_v<float>) * kFanLiftPerCard * static_cast<float>(count);
    const float slot = FromMiddle(index, count);
    return {readyRectTransform->LocalPosition() + Vec2{kFanSpacing * slot, lift}, -kFanDegrees * slot};
}

CardPositionRotation BattleDeckManager::RageRestPlace() const {
    return {rageLocationRectTransform->LocalPosition()};
}
