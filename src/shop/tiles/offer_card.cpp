/*
 * Draws what an offer gives, and supplies its name and its ammo progress. `Init` chooses between
 * two looks on the same card, plain goods or framed ammo, and sets the claimed state. `Flip` keeps
 * an action that the animation clip later calls back through `_EndFlip`.
 */
#include "shop/tiles/offer_card.h"

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "garage/ammo/ammo_look.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "msg/shop.h"
#include "shop/orders/prices.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

using enum ShopStuffType;

Sprite GoodsPicture(const ShopStuffItem& offer) {
    switch (offer.type) {
        case Metal: return "goods/metal_2";
        case Gem: return "goods/gems_2";
        case Chest: return ChestPicture(static_cast<ChestType>(offer.chestId));
        case BoostMetalCollector: return "icons/boost_collector";
        case BoostBattleMetalReward: return "icons/boost_battle";
        case Avatar: return AvatarPicture(offer.avatarId);
        case Video: return "goods/video_pack";
        default: return "goods/mystery";
    }
}

}  // namespace

void ShopStuffCard::Init(const ShopStuffItem& data) {
    const bool isAmmo = data.type == Ammo;
    animator->SetBool("Claim", data.used);
    // Just one of the two looks is on. The ammo's icon and count lie inside the frame and vanish
    // with it, so the early return below needn't clear them.
    imgGoods->object().SetActive(!isAmmo);
    imgCardBack->object().SetActive(isAmmo);
    if (!isAmmo) {
        imgGoods->sprite = GoodsPicture(data);
        return;
    }
    imgAmmoIcon->sprite = AmmoPicture(data.ammoId);
    imgCardBack->sprite = AmmoFrame(data.ammoId);
    txtCount->text = "X" + std::to_string(data.value);
}

void ShopStuffCard::Claim() {
    animator->SetBool("Claim", true);
}

void ShopStuffCard::Flip(Callback<> endFlipAction) {
    // Stored before the clip starts, since the clip's event calls whatever is kept here.
    flipAction = std::move(endFlipAction);
    animator->Play("Flip");
}

std::string OfferName(const ShopStuffItem& offer) {
    switch (offer.type) {
        case Metal: return Text(msg::Metal);
        case Gem: return Text(msg::Gems);
        case Ammo: return SharedInfo::cache.GetBullet(offer.ammoId) ? MessaageManager::GetBulletName(offer.ammoId) : "";
        // Chest ids count from 1 and the names from 0, so chest 3 asks for name 2.
        case Chest: return ChestContentOf(offer) ? MessaageManager::GetChestName(offer.chestId - 1) : "";
        case BoostMetalCollector: return Text(msg::CollectorBoost);
        case BoostBattleMetalReward: return Text(msg::BattleBoost);
        case Avatar: return Text(msg::AvatarGoods);
        case Video: return Text(msg::VideoPack);
        default: return "";
    }
}

void ShowCardProgress(UpgradeBar& bar, int ammoId) {
    constexpr int kCardsWithoutRow = 2;
    const C_PlayerAmmo* owned = SharedInfo::playerInfo.FindAmmo(ammoId);
    const GameBullet* ammo = SharedInfo::cache.GetBullet(ammoId);
    // An ammo that the player doesn't own counts as level 1 with 0 cards. Where no further level
    // is found, the maximum falls back to 2, so the bar never gets a maximum from a null row.
    const AmmoUpdateRequire* next = ammo ? ammo->GetUpdateRequires(owned ? owned->Level : 1) : nullptr;
    bar.Max = static_cast<float>(next ? next->ResourceRequire : kCardsWithoutRow);
    bar.Value = static_cast<float>(owned ? owned->ResourceCount : 0);
}
