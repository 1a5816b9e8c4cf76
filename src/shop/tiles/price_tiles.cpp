/*
 * Keeps the shop's priced tiles in line with fields that are set from outside. Packs and ammo read
 * price, count and id again each frame, so a change shows without a further call. A bundle
 * differs: `Init` has to run after `bundleInfo` is set, and only its timer and button follow the
 * clock. Taps leave through `Click`, for packs and ammo only after `CheckWallet` accepts the
 * price.
 */
#include "shop/tiles/price_tiles.h"

#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/ammo/ammo_look.h"
#include "msg/shop.h"
#include "shop/orders/prices.h"

#include "menu/bars/coin_motion.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/clock.h"

void PriceTile::FrameStep() {
    ShowPrice(*txtPrice, resourceType, Price);
}

void ShopButton::Setup() {
    btn1->onClick.Add(this, [this] {
        if (CheckWallet(resourceType, Price)) Click(Id);
    });
}

void ShopButton::FrameStep() {
    // This override replaces the base's step, so without the call the price would not be drawn.
    PriceTile::FrameStep();
    txtCount->text = std::to_string(Count);
    txtOriginalPrice->text = std::to_string(OriginalPrice);
    txtOriginalPrice->object().parent()->SetActive(OriginalPrice > Price);
    btn1->interactable = Count > 0;
    txtCount->SetEnabled(Count > 0);
    txtPrice->SetEnabled(Count > 0);
}

void ShopButton::ShowClaimAnimation() {
    animator->SetTrigger("Claim");
}

void ShopButton::Collect(int count) {
    if (auto* coinMotion = object().Get<CoinMotion>()) coinMotion->Collect(count);
}

void ShopChestButton::Setup() {
    btn1->onClick.Add(this, [this] { Click(Id); });
    txtArena->text = MessaageManager::GetArenaNumber(SharedInfo::profileData.Arena);
}

void ShopAmmoButton::Setup() {
    btn1->onClick.Add(this, [this] {
        if (!CheckWallet(resourceType, Price)) return;
        Click(AmmoId);
        IconAnimated->object().SetActive(true);
    });
}

void ShopAmmoButton::FrameStep() {
    PriceTile::FrameStep();
    // An unknown id, as the initial -1 may be, leaves the pictures and the name as they were.
    if (SharedInfo::cache.GetBullet(AmmoId)) {
        Icon->sprite = IconAnimated->sprite = AmmoPicture(AmmoId);
        Border->sprite = AmmoFrame(AmmoId);
        if (txtName) txtName->text = MessaageManager::GetBulletName(AmmoId);
    }
    // Unlike in `ShopButton`, a count of 0 is still on sale here; -1 brings the tick.
    const bool inStock = Count >= 0;
    txtCount->text = std::to_string(Count);
    btn1->interactable = inStock;
    txtCount->SetEnabled(inStock);
    txtPrice->SetEnabled(inStock);
    Tick->SetActive(!inStock);
    OilIcon->SetActive(inStock);
    Icon->grey = !inStock;
}

void ShopAmmoButton::NewShow() {
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play("ShopAmooButtonAnimation");
}

void ShopAmmoButton::Rest(float alpha) {
    // `Show` and `Hide` leave the animator off and let the alpha alone decide; `NewShow` switches
    // it on again before it plays.
    if (animator) animator->SetEnabled(false);
    canvasGroup->alpha = alpha;
}

void ShopBundleButton::Setup() {
    // Type "Arena" with id "7" goes out as "Arena7".
    btn->onClick.Add(this, [this] { Click(bundleInfo.Type + bundleInfo.Id); });
}

void ShopBundleButton::Init() {
    // Id "7" of type "Arena" looks up arena 7 and asks for name 6, as the names count from 0.
    // Another type, or an id that is no number, becomes 0. When the lookup finds nothing, the
    // bundle's own title is used.
    const int arena = bundleInfo.Type == "Arena" ? ParseInt(bundleInfo.Id).value_or(0) : 0;
    txtTitle->text = SharedInfo::cache.FindArena(arena)
                         ? Text(msg::ArenaBundleOffer, MessaageManager::GetArenaName(arena - 1))
                         : bundleInfo.Title;
    txtValue->text = Text(msg::BundleValue, bundleInfo.ValueRate);
    txtPrice->text = std::to_string(bundleInfo.Price);
    txtMetal->text = std::to_string(bundleInfo.Metal);
    txtGem->text = std::to_string(bundleInfo.Gem);
    rctMetal->SetActive(bundleInfo.Metal != 0);
    chest->sprite = ChestPicture(static_cast<ChestType>(bundleInfo.ChestId));
    chest->object().parent()->SetActive(bundleInfo.ChestId > 0);
}

void ShopBundleButton::Disable() {
    anim->Play("ShopBoundleDisable");
}

void ShopBundleButton::FrameStep() {
    const Duration left = TimeLeftUntil(bundleInfo.RemainingTime);
    // Taps stop by themselves when the time is up; `Disable` only plays a clip.
    btn->interactable = left > Duration::zero();
    txtTimer->text = TovLibrary::TimeSpanToText(left);  // none once the bundle has lapsed
}
