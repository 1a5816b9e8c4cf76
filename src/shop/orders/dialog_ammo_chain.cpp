/*
 * Walks the player through a list of ammo offers, one at a time. SetData makes one entry current
 * by copying it to `_data`, from which drawing, buying and skipping all read. Buying goes through
 * the base class's repeated order. Skipping repeats its own request until the first answer,
 * reports the old offer to the callback, and then lets Flip move on to the next index and turn the
 * buttons back on.
 */
#include "shop/orders/dialog_ammo_chain.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "shop/orders/prices.h"
#include "shop/tiles/offer_card.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"

namespace {

constexpr int kMostCardsInFan = 5;
constexpr float kDegreesPerCard = 2;
constexpr int kFlipSteps = 5;
constexpr float kFanStepSeconds = 0.05f;
constexpr float kTurnStepSeconds = 0.02f;

// Step 0 gives 0, step 2 gives 0.4 and step 5 gives 1. Without the cast the integer division would
// give 0 for each step below 5.
float ShareAt(int step) {
    return static_cast<float>(step) / kFlipSteps;
}

}  // namespace

void DialogHalfPriceAmmo::Initial(std::vector<ShopStuffItem> allData, int index, SkipAction skipCallBack) {
    _allData = std::move(allData);
    _skipCallback = std::move(skipCallBack);
    OkButton->onClick.Add(this, &DialogHalfPriceAmmo::Buy);
    btnSkip->onClick.Add(this, &DialogHalfPriceAmmo::Skip);
    SetData(index);
    EnableButtons();
    Createcards();
}

void DialogHalfPriceAmmo::SetData(int index) {
    index_ = index;
    _data = _allData.at(index);
    barAnimator->SetTrigger("Ready" + std::to_string(index + 1));
    card->Init(_data);
    card->txtCount->text = std::to_string(_data.value) + "X";  // the tile's card reads the other way round
    ShowCardProgress(*upgradeBar, _data.ammoId);
    priceIcon->sprite = ResourcePicture(_data.priceUnit);
    ShowPrice(*txtPrice, _data.priceUnit, _data.price);

    const GameBullet* ammo = SharedInfo::cache.GetBullet(_data.ammoId);
    // Ammo that the cache doesn't know still gets a card: element Misc, with damage and comment
    // left blank.
    elementImage->sprite = ElementPicture(ammo ? ammo->elementType : AmmoElement::Misc);
    txtDamage->text = ammo ? std::to_string(ammo->TotalDamage()) : "";
    txtBulletName->text = OfferName(_data);
    txtComments->text = ammo ? MessaageManager::GetBulletDiscription(_data.ammoId) : "";
}

void DialogHalfPriceAmmo::EnableButtons() {
    OkButton->interactable = true;
    // Skip is off on the last offer. That also keeps `index_ + 1` in Flip inside the list, where
    // `at` would otherwise throw.
    btnSkip->interactable = index_ + 1 < Count(_allData);
}

void DialogHalfPriceAmmo::Createcards() {
    // Counting starts at 1 because the top card is one of the fan: a value of 3 adds two copies, 5
    // or more adds four, and 1 adds none.
    for (int i = 1; i < std::min(_data.value, kMostCardsInFan); ++i) {
        auto& copy = Instantiate<Image>(fanCard, *transformCardLocation);
        copy.sprite = card->imgCardBack->sprite;
        cards.emplace_back(copy.object());
    }
    SpreadFan(1);
}

void DialogHalfPriceAmmo::SpreadFan(float share) {
    for (int i = 0; i < Count(cards); ++i) {
        // The first copy turns furthest: four copies at full share stand at 8, 6, 4 and 2 degrees.
        cards[i]->SetLocalRotation(share * static_cast<float>(Count(cards) - i) * kDegreesPerCard);
    }
}

void DialogHalfPriceAmmo::Buy() {
    if (!CheckWalletOrAdvise(_data.priceUnit, _data.price) || !client().IsConnected()) return;
    BeginOrder();
    btnSkip->interactable = false;
    // The price is taken off at once, ahead of the answer, whose totals replace this figure in the
    // base class.
    Resource& wallet = SharedInfo::resources;
    (_data.priceUnit == ResourceType::Gem ? wallet.Gem : wallet.TotalMetal) -= _data.price;
}

void DialogHalfPriceAmmo::Granted(const ShopOfferResult&) {
    Close();
    CancelAction(*this);
}

void DialogHalfPriceAmmo::Skip() {
    if (!client().IsConnected()) return;
    PreventExit = true;
    OkButton->interactable = btnSkip->interactable = false;
    client().skipShopOfferComplete.Bind(this, &DialogHalfPriceAmmo::SkipShopOfferComplete);
    InvokeRepeating("SkipShopStuff", 0, 1, &DialogHalfPriceAmmo::SkipShopStuff);
}

void DialogHalfPriceAmmo::SkipShopStuff() {
    client().SkipShopOffer(_data.serverPackGroupName, _data.serverPackName);
}

void DialogHalfPriceAmmo::SkipShopOfferComplete() {
    // Repeated requests can bring repeated answers. Once the repeat is cancelled the rest are
    // ignored, or one skip would jump several offers.
    if (!IsInvoking("SkipShopStuff")) return;
    CancelInvoke("SkipShopStuff");
    PreventExit = false;
    // `_data` is still the skipped offer here; Flip replaces it halfway through the turn.
    _skipCallback(_data);
    Start(Flip());
}

// Folds the fan, turns the top card over to the next offer, and spreads that one's fan.
Sequence DialogHalfPriceAmmo::Flip() {
    for (int step = kFlipSteps; step > 0; --step) {
        SpreadFan(ShareAt(step));
        co_await Seconds(kFanStepSeconds);
    }
    cards.clear();
    transformCardLocation->DestroyChildren();

    // The width shrinks from 1 to 0 and grows again to 0.8. The offer is swapped at step 0, when
    // the card has no width, so the change isn't seen.
    for (int step = -kFlipSteps; step < kFlipSteps; ++step) {
        if (step == 0) SetData(index_ + 1);
        card->object().scale.x = ShareAt(std::abs(step));
        co_await Seconds(kTurnStepSeconds);
    }
    card->object().scale.x = 1;

    // This has to follow SetData, since the number of copies and their picture come from the new
    // offer.
    Createcards();
    for (int step = 0; step < kFlipSteps; ++step) {
        SpreadFan(ShareAt(step));
        co_await Seconds(kFanStepSeconds);
    }
    EnableButtons();
}
