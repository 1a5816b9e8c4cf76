#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/object.h"

class BattleCard;
class Button;
class CardRestoreCostDisplayer;
class Label;
class StorageBarController;
class TankController;
struct C_TankInfo;
struct CardPositionRotation;

// The player's cards in a battle: a draw pile, the hand, a used pile, and the rage card beside them. It knows nothing
// of phases: it deals, locks and refills when it is told to.
class BattleDeckManager final : public Component {
public:
    using Pile = std::vector<Ref<BattleCard>>;

    static inline Ref<BattleDeckManager> instance;

    void Initial(int handSize, const C_TankInfo& tankInfo, Ref<TankController> player);
    // Deals the first hand.
    void ArrnageDeck(float delay) { Start(_ArrangeDeck(delay)); }

    void Enable();
    void Disable();
    void Card_Click(int ammoId);
    void btnFire_Click();
    // Forgets the choice; the cards stay as they look.
    void Deselect();

    void UseAmmo(int ammoId);
    // Refills after a shot. With nothing else left, a used card comes back (any, for an id below 0) at that share of
    // the tank's health.
    void AddAnotherCard(int recoveredAmmoId, int healthDec);
    bool HasAmmo() const { return !deckCards.empty() || rageLevel > 0; }
    // Whether a refill now would take a used card back, which is what costs health.
    bool WouldRecoverCard() const { return !HasAmmo() && notUsedCards.empty() && !usedCards.empty(); }

    void SetRage(int rageValue);
    int GetRageLevel() const { return rageLevel; }

    void Setup() override { instance = this; }

    Callback<> Click;  // hears of every tap on a card first
    bool btnFirePressed = false;
    int SelectedAmmoId = -1;
    Pile notUsedCards, deckCards, usedCards;

    Ref<CardRestoreCostDisplayer> cardRestoreCostDisplayer;
    Ref<Button> btnFire;
    Ref<StorageBarController> rageBar;
    Ref<Label> txtUsedCount, txtNotUsedCount;
    Ref<Object> notUsedRectTransform, readyRectTransform, usedRectTransform, rageLocationRectTransform;
    Template battleCardPrefab;
    Ref<BattleCard> rageCard;

private:
    void CreateCards(int tankDamage);
    Sequence _ArrangeDeck(float delay);
    Sequence RaiseRageCard();
    BattleCard* SelectedCard() const;
    void SelectSlot(int slot);
    void InsertToDeck(BattleCard& card);
    void RecoverCard(int ammoId, int healthDec);
    void ShowPiles();
    void ArrangeHand(const BattleCard* except = nullptr);
    static void ArrangeStack(const Pile& pile, const Object& anchor, const BattleCard* except = nullptr);
    CardPositionRotation CalculateDeckPosition(int index, int count) const;
    CardPositionRotation RageRestPlace() const;

    int lastRage = -1;
    int rageLevel = 0;
    int deckCount = 0;
    int selectedIndex = -1;  // a slot of the hand, or the rage card's id
    Ref<TankController> _player;
};
