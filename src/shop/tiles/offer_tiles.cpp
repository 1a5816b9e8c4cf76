/*
 * Drives the tiles of the day's offers through a common base. `Init` asks `Unlock` first, then
 * `Present` turns the offer into labels and animator bools, which also decide whether a click gets
 * through to the subclass's `Tap`. Single offers and chains pass the tap to a callback and wait
 * for `Complete` or `SkipCard` to mark the offer used. The video tile opens its own dialog and
 * collects the gift itself. Claims go into the cached shop page as well.
 */
#include "shop/tiles/offer_tiles.h"

#include <fmt/format.h>

#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "msg/shop.h"
#include "shop/orders/dialog_video_pack.h"
#include "shop/orders/prices.h"
#include "shop/reveals/card_displayer.h"
#include "shop/tiles/offer_card.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/percent.h"
#include "ui/text/text.h"

namespace {

bool IsSame(const ShopStuffItem& a, const ShopStuffItem& b) {
    return a.serverPackGroupName == b.serverPackGroupName && a.serverPackName == b.serverPackName;
}

// Also in the cached page, which the next visit shows.
void MarkUsed(ShopStuffItem& offer) {
    offer.used = true;
    auto& page = SharedInfo::cache.ShopDetails;
    if (!page) return;
    for (auto* single : {&page->FreeOffer, &page->ChancePack, &page->BoostPack}) {
        if (*single && IsSame(**single, offer)) (*single)->used = true;
    }
    for (auto* chain : {&page->GemResource, &page->MetalResource}) {
        // The `|=` keeps flags that are already set; a plain assignment would put the chain's
        // other claimed offers back on sale.
        for (ShopStuffItem& cached : *chain) cached.used |= IsSame(cached, offer);
    }
}

}  // namespace

void OfferTile::Setup() {
    button->onClick.Add(this, [this] {
        // Still false for a locked tile and for one whose `Init` gave up before `Unlock`, so both
        // ignore taps. A claimed tile answers with a message instead.
        if (!open_) return;
        if (!animator->GetBool("Claimed")) return Tap();
        Toast(msg::AlreadyReceived);
        PlayUiSound("cancel");
    });
}

void OfferTile::LateFrameStep() {
    ShowPrice(*txtPrice, priceUnit_, _price);
}

void OfferTile::Hide() {
    animator->Play("ShopStuffButton_Hide");
}

void OfferTile::NormalShow() {
    animator->Play("Idle");
}

void OfferTile::NewShowAnimation(float delay) {
    Hide();
    Invoke("NewShow", delay, [this] { animator->Play("ShopStuffButton_New"); });
}

void OfferTile::OpenAnimation() {
    animator->Play("ShopStuffButton_Open");
}

void OfferTile::CloseAnimation() {
    animator->Play("ShopStuffButton_Close");
}

bool OfferTile::Unlock(int xpLevelRequire) {
    open_ = SharedInfo::profileData.XPLevel >= xpLevelRequire;
    // The cover goes even when the level is too low: from here on the tile shows either its goods
    // or its lock.
    objEmpty->SetActive(false);
    animator->SetBool("Lock", !open_);
    animator->SetBool("Open", open_);
    txtXPLevelRequire->text = std::to_string(xpLevelRequire);
    return open_;
}

void OfferTile::Present(const ShopStuffItem& offer) {
    priceUnit_ = offer.priceUnit;
    _price = PriceOf(offer);
    animator->SetBool("PriceUnit_Gem", priceUnit_ == ResourceType::Gem);
    animator->SetBool("PriceUnit_Metal", priceUnit_ == ResourceType::Metal);
    animator->SetBool("PriceUnit_Video", priceUnit_ == ResourceType::Video);
    animator->SetBool("Reward_Ammo", offer.type == ShopStuffType::Ammo);
    objDiscount->SetActive(offer.discount > 0);
    txtDiscount->text = PercentText(offer.discount);
    // Has to follow the discount's `SetActive` above: for a claimed offer it switches the badge
    // off again.
    SetClaimed(offer.used);
    ssCard->Init(offer);

    const bool isAmount = offer.type == ShopStuffType::Metal || offer.type == ShopStuffType::Gem;
    txtName->text = OfferName(offer);
    txtCount->text = isAmount ? std::to_string(offer.value) : "";
    if (offer.type == ShopStuffType::Ammo) ShowCardProgress(*ammoBar, offer.ammoId);
}

void OfferTile::ShowRemaining(int left, int of) {
    txtCardRems->text = Text(msg::OffersLeft, fmt::format("{}/{}", left, of));
}

// What has been claimed is on sale no more, so it has no discount to show either.
void OfferTile::SetClaimed(bool claimed) {
    animator->SetBool("Ready", !claimed);
    animator->SetBool("Claimed", claimed);
    if (claimed) objDiscount->SetActive(false);
}

void ShopStuffButton::Init(const ShopStuffItem& data, ClickAction click, int xpLevelRequire) {
    // Tested before `Unlock`, so that a chest without known content leaves the tile under its
    // cover and deaf to taps.
    const bool unknownChest = data.type == ShopStuffType::Chest && !ChestContentOf(data);
    if (unknownChest || !Unlock(xpLevelRequire)) return;
    _data = data;
    Click = std::move(click);
    Present(data);
}

void ShopStuffButton::Tap() {
    Click(_data);
}

void ShopStuffButton::Complete() {
    MarkUsed(_data);
    SetClaimed(true);
    ssCard->Claim();
}

void ShopStuffPack::Init(const std::vector<ShopStuffItem>& chain, ClickAction click, int xpLevelRequire) {
    if (Count(chain) < kLength || !Unlock(xpLevelRequire)) return;
    data.assign(chain.begin(), chain.begin() + kLength);
    Click = std::move(click);
    // The search stops at the last offer even if that is used too: flags of used, used, unused
    // give 2, and so do three used ones. The index thus stays valid, and a finished chain shows
    // its last offer as claimed.
    defaultIndex = 0;
    while (defaultIndex + 1 < kLength && data[defaultIndex].used) ++defaultIndex;
    ShowCurrent();
}

void ShopStuffPack::ShowCurrent() {
    const ShopStuffItem& offer = data[defaultIndex];
    Present(offer);
    // With the first offer claimed the index is 1 and the label says 2/3; a finished chain says
    // 0/3, not 1/3.
    ShowRemaining(offer.used ? 0 : kLength - defaultIndex, kLength);
}

void ShopStuffPack::Tap() {
    Click(data[defaultIndex]);
}

bool ShopStuffPack::IsOnSale(const ShopStuffItem& item) const {
    return !data.empty() && IsSame(data[defaultIndex], item);
}

void ShopStuffPack::Complete(const ShopStuffItem& item) {
    if (!IsOnSale(item)) return;
    CardDisplayer::instance->Show(item.ammoId, item.value, ShopStuffType::Ammo);
    SkipCard(item);
}

void ShopStuffPack::SkipCard(const ShopStuffItem& item) {
    if (!IsOnSale(item)) return;
    MarkUsed(data[defaultIndex]);
    // No offer is left to flip to, so the same one is shown again, now as claimed.
    if (defaultIndex + 1 == kLength) return ShowCurrent();
    // The index moves at once, but the labels and the card change only when the flip calls
    // `ShowCurrent`.
    ++defaultIndex;
    animator->SetTrigger("Claim");
    ssCard->Flip({this, &ShopStuffPack::ShowCurrent});
}

void ShopStuffVideoButton::Init(std::vector<ShopVideoPack> packs, DateTime nextPackTime, int xpLevelRequire) {
    data = std::move(packs);
    // Only unclaimed packs stay, so `front()` in `Tap` is the next one due. With none left the
    // offer counts as claimed, and the click handler stops before `Tap` could read an empty list.
    std::erase_if(data, [](const ShopVideoPack& pack) { return pack.used; });
    newVideoAvailableTime = nextPackTime;
    if (!Unlock(xpLevelRequire)) return;
    ShopStuffItem offer;
    offer.type = ShopStuffType::Video;
    offer.priceUnit = ResourceType::Video;
    offer.used = data.empty();
    Present(offer);
    ShowRemaining(Count(data), kStock);
}

void ShopStuffVideoButton::Tap() {
    ShowDialog<DialogVideoAmmo>("DialogVideoAmmo", {.OKAction = {this, &ShopStuffVideoButton::Collect}})
        .Initial(data.front().id);
}

void ShopStuffVideoButton::Collect(Dialog& dialog) {
    const VideoPackResult gift = dialog.object().Require<DialogVideoAmmo>().gift.value();
    // The tile was open when it was tapped, so the level requirement is passed as 0.
    Init(gift.videoPacks, gift.newVideoAvailableTime, 0);
    animator->SetTrigger("Claim");
    if (gift.count > 0) CardDisplayer::instance->Show(gift.id, gift.count, gift.type);
    SetWallet(gift.metal, gift.gem);
    if (auto& page = SharedInfo::cache.ShopDetails) {
        // The whole list is cached, used packs included; `Init` filters it at the next visit.
        page->VideoPack = gift.videoPacks;
        page->newVideoAvailableTime = gift.newVideoAvailableTime;
    }
}

void ShopStuffVideoButton::FrameStep() {
    const Duration left = newVideoAvailableTime - Time::Wall();
    // The parent holds the clock icon too, so both go when the wait is over.
    remainingTime->object().parent()->SetActive(left > Duration::zero());
    if (left > Duration::zero()) remainingTime->text = TovLibrary::TimeSpanToText_ShortNumber(left);
}
