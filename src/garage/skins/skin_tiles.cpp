/*
 * Runs the shop's skin tiles, from offer to poster to claim. Fill writes the texts and requests
 * the poster, and ShowPoster reveals the offer and makes it clickable when the picture arrives.
 * The new and weekly tiles differ in their image folder and file prefix, and the weekly one can
 * also be empty or discounted.
 */
#include "garage/skins/skin_tiles.h"

#include <fmt/format.h>

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/skins/skin_showcase.h"
#include "msg/garage.h"
#include "ui/downloads/image_download_manager.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

void SkinTile::Fill(const C_ShopSkin& offer, std::string folder, const std::string& prefix, ClickAction onClick) {
    data = offer;
    click = std::move(onClick);
    txtPrice->text = std::to_string(offer.price);
    txtTankName->text = MessaageManager::GetTankName(offer.tankId);
    txtSkinName->text = SkinName(offer.tankId, offer.skinId);
    animator->SetBool("Claimed", offer.claimed);

    if (!folder.ends_with('/') && !folder.ends_with('\\')) folder += '/';
    // For tank 3 and a skin "gold", a weekly tile asks for "tank3_gold.png" and a new-skin tile of
    // size 2 for "newskinsize2_3_gold.png".
    const std::string address = fmt::format("{}{}{}_{}.png", folder, prefix, offer.tankId, offer.skinId);
    ImageDownloadManager::instance->DownloadImage(address, {this, &SkinTile::ShowPoster});
}

void SkinTile::ShowPoster(TexturePtr poster) {
    tankImage->sprite = Sprite(std::move(poster));
    animator->SetBool("Loaded", true);
    animator->SetBool("Available", true);
    // A tile can be filled again, so its earlier handler is removed to keep one click from
    // ordering twice.
    button->onClick.Remove(this);
    button->onClick.Add(this, [this] {
        // Checked at the click and not when the handler is added, so Claim stops further orders
        // without touching the button.
        if (!data.claimed) click(data);
    });
}

void SkinTile::Claim() {
    data.claimed = true;
    animator->SetBool("Claimed", true);
}

void NewSkinButton::Initial(const C_ShopSkin& offer, int buttonSize, ClickAction onClick) {
    Fill(offer, SharedInfo::cache.gameConfigs.NewSkinImagesURL, fmt::format("newskinsize{}_", buttonSize),
         std::move(onClick));
}

// A skin that is the player's already is on sale no more, at whatever price.
void WeeklySkinButton::Initial(const std::optional<C_ShopSkin>& offer, ClickAction onClick) {
    objDiscount->SetActive(offer && offer->off > 0 && !offer->claimed);
    animator->SetBool("Available", offer.has_value());
    if (offer) {
        txtDiscountValue->text = Text(msg::TankDiscount, offer->off);
        Fill(*offer, SharedInfo::cache.gameConfigs.AllSkinImagesURL, "tank", std::move(onClick));
    } else {
        // Nothing will be downloaded, so Loaded is set here to replace the spinner with "coming
        // soon". The handler goes too, or a click could still order the previous offer.
        animator->SetBool("Loaded", true);
        animator->SetBool("Claimed", false);
        button->onClick.Remove(this);
    }
}

void WeeklySkinButton::Claim() {
    SkinTile::Claim();
    objDiscount->SetActive(false);
}
