/*
 * Moves decks between the device's settings and the page's slots. Loading gathers the candidate
 * decks and the owned ammo, lets the tutorial override the choice, and places the result in the
 * slots that CreateSlots has made. Saving writes the slot ids back under the tank's own key.
 * CheckLastDeck reads the same stored text without touching any slot.
 */
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "garage/deck/deck_card.h"
#include "garage/deck/deck_screen.h"
#include "garage/deck/tutorial_decks.h"
#include "platform/services.h"
#include "tutorial/tutorial_manager.h"

namespace {

std::string StoredDeck() {
    return platform::Device().settings.GetString(PlayerPrefKeys::TankDeck(SharedInfo::profileData.SelectedTankId));
}

// The decks to try, the freshest first.
std::vector<std::string> KnownDecks(int tankId) {
    const C_PlayerTank* tank = SharedInfo::playerInfo.FindTank(tankId);
    return {StoredDeck(), tank && tank->Deck ? DeckText(*tank->Deck) : "",
            platform::Device().settings.GetString(PlayerPrefKeys::LastLightBullets)};
}

std::vector<DeckAmmo> OwnedAmmo() {
    std::vector<DeckAmmo> owned;
    for (const C_PlayerAmmo& ammo : SharedInfo::playerInfo.PlayerAmmoes) {
        // Owned ammo without a row in the cache has no known weight and is left out.
        if (const GameBullet* row = SharedInfo::cache.GetBullet(ammo.AmmoId))
            owned.push_back({ammo.AmmoId, row->Weight});
    }
    return owned;
}

}  // namespace

void SelectBullet::LoadLastBullets() {
    if (myTank) {
        const std::vector<DeckAmmo> owned = OwnedAmmo();
        auto deck = TutorialDeck(TutorialManager::StepNumber(), myTank->Id);
        if (!deck) deck = ChooseDeck(KnownDecks(myTank->Id), *SharedInfo::cache.NearestTank(myTank->Id, 1), owned);
        const std::vector<int> ids = PlaceDeck(*deck, *myTank, owned);
        for (int slot = 0; slot < Count(ids); ++slot) {
            // Slots without ammo are passed over, since CreateSlots has already emptied them.
            if (ids[slot] != kEmptySlot) bullets[slot]->Initial(ids[slot], SharedInfo::playerInfo.AmmoLevel(ids[slot]));
        }
    }
    Reweigh();
    lastWeight = -1;  // the payload may be another tank's
}

std::vector<int> SelectBullet::DeckIds() const {
    // One id for each slot, empty ones included, so that positions survive saving.
    std::vector<int> ids;
    for (const auto& slot : bullets) ids.push_back(slot->Id());
    return ids;
}

void SelectBullet::SaveDeck() {
    // In mid-swap the target slot may be empty while its new card is in the air; landing the card
    // first puts it into the saved text.
    if (isReplacing) CompleteSwap();
    if (!myTank) return;
    platform::Device().settings.SetString(PlayerPrefKeys::TankDeck(myTank->Id), DeckText(DeckIds()));
}

bool SelectBullet::CheckLastDeck(const std::vector<C_PlayerAmmo>& playerAmmoes, std::vector<GameBullet>& deck) {
    const std::vector<int> ids = ReadDeck(StoredDeck());
    bool holdsAmmo = false;
    // The caller sets the size of deck: surplus stored ids are dropped, and slots past the stored
    // ones become empty.
    for (int slot = 0; slot < Count(deck); ++slot) {
        const int id = slot < Count(ids) ? ids[slot] : kEmptySlot;
        const GameBullet* row = SharedInfo::cache.GetBullet(id);
        // Ammo counts if the player's arena has reached it or the player owns it. With
        // LevelRequire 4 in arena 3, only owned ammo passes.
        const bool usable = row && (row->LevelRequire <= SharedInfo::profileData.Arena ||
                                    FindBy(playerAmmoes, &C_PlayerAmmo::AmmoId, id));
        deck[slot] = {};
        deck[slot].bltID = usable ? id : kEmptySlot;
        deck[slot].Enabled = usable;
        if (usable) deck[slot].type = row->type;
        holdsAmmo |= usable;
    }
    return holdsAmmo;
}
