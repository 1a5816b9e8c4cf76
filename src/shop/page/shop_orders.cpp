/*
 * Turns taps on the shop page into dialogs and server orders, and brings the answers back into the
 * page. The wallet follows a different path for each kind of order: a metal pack is settled as
 * soon as it is sent, a chest is paid for on sending and refunded if the answer holds no chest,
 * and skins and gift codes take their totals from the answer. Purchases of skins and occasion
 * packs are recorded in the SharedInfo cache as well as on the tile, because the cache outlives
 * the tiles. Completion methods look their tile up again by id rather than remembering which one
 * was tapped.
 */
#include <fmt/format.h>

#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "garage/skins/dialog_buy_skin.h"
#include "garage/skins/skin_reveal.h"
#include "garage/skins/skin_tiles.h"
#include "msg/common.h"
#include "msg/shop.h"
#include "platform/services.h"
#include "shop/market.h"
#include "shop/orders/dialog_accept_buy.h"
#include "shop/orders/dialog_ammo_chain.h"
#include "shop/orders/dialog_shop_chests.h"
#include "shop/orders/dialog_shop_stuff.h"
#include "shop/orders/order_records.h"
#include "shop/orders/prices.h"
#include "shop/page/shop.h"
#include "shop/reveals/chest_displayer.h"
#include "shop/tiles/occasion_tile.h"
#include "shop/tiles/offer_tiles.h"
#include "shop/tiles/price_tiles.h"
#include "tutorial/gift_popup.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/rewards/icon_flight.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

// Indexed by order number less one, like metalPacks, so the two must stay in the same order.
const Swarm kMetalPackSwarms[] = {{10, 0.1f}, {15, 0.07f}, {20, 0.02f}};
const Swarm kGiftSwarm{10, 0.1f};

// Any other status, such as 2, grants nothing and shows no message; OrderBoonComplete merely frees
// the button.
enum BoonStatus { kGranted = 0, kUnknownCode = 1, kCodeUsed = 3 };

void ReportTap(std::string_view slot, const ShopStuffItem& offer) {
    // The enum's number doubles as the position in the list of names, which holds while the values
    // run from 0 without gaps.
    const std::string_view kind = EnumNames(offer.type)[static_cast<std::size_t>(offer.type)];
    platform::Device().analytics.DesignEvent(fmt::format("ShopDaily:{}:{}", slot, kind));
}

bool FliesToACounter(ShopStuffType kind) {
    return kind == ShopStuffType::Metal || kind == ShopStuffType::Gem;
}

// False for anything but metal and gems.
bool FlyGift(Object& from, ShopStuffType kind) {
    if (!FliesToACounter(kind)) return false;
    FlyToCounter(from, kind == ShopStuffType::Gem ? ResourceType::Gem : ResourceType::Metal, kGiftSwarm);
    return true;
}

// Ammo that the cache does not know gets the common sound, like any type other than heavy and
// medium.
const char* ClaimSoundOfAmmo(int ammoId) {
    const GameBullet* ammo = SharedInfo::cache.GetBullet(ammoId);
    if (ammo && ammo->type == AmmoType::Heavy) return "Ready_Claimed(Epic)";
    return ammo && ammo->type == AmmoType::Medium ? "Ready_Claimed(Rare)" : "Ready_Claimed(Common)";
}

// FlyGift comes first in the test because it does the flying as well as telling whether there was
// any. Metal and gems therefore fly and sound, while a boost has the sound alone.
void Celebrate(Object& tile, const ShopStuffItem& offer) {
    using enum ShopStuffType;
    if (FlyGift(tile, offer.type) || IsBoost(offer.type)) return OverlapUiSound("Ready_Claimed(Common)");
    if (offer.type == Ammo || offer.type == UnknownAmmo) OverlapUiSound(ClaimSoundOfAmmo(offer.ammoId));
    if (offer.type == Tank || offer.type == UnknownTank) OverlapUiSound("Ready_Claimed(Tank)");
}

// Both ids have to match, so a skin id that occurs under two tanks still names one offer.
bool IsOffer(const C_ShopSkin& offer, int tankId, const std::string& skinId) {
    return offer.tankId == tankId && offer.skinId == skinId;
}

void ClaimCachedSkin(int tankId, const std::string& skinId) {
    auto& page = SharedInfo::cache.ShopDetails;
    if (!page) return;
    const auto claim = [&](std::vector<C_ShopSkin>& offers) {
        // Or-ing keeps a claim made earlier; a plain assignment would clear it on the offers that
        // do not match.
        for (C_ShopSkin& offer : offers) offer.claimed |= IsOffer(offer, tankId, skinId);
    };
    claim(page->skinList);
    if (page->newSkinList) claim(*page->newSkinList);
}

// Takes in the answer to a skin's order, and tells whether the skin is the player's now.
bool WearSkin(const std::string& status, int tankId, const std::string& skinId, int gems) {
    // The gem total is taken in before the status is looked at, so a refused order still leaves
    // the wallet at the server's figure.
    SharedInfo::resources.Gem = gems;
    // "already" counts as success: the skin is put on and shown as it would be after a purchase.
    if (Lower(status) != "ok" && Lower(status) != "already") return false;
    ProfileData& profile = SharedInfo::profileData;
    profile.SelectedTankId = tankId;
    profile.SelectedTankSkin = skinId;
    if (C_PlayerTank* tank = SharedInfo::playerInfo.FindTank(tankId)) {
        profile.SelectedTankLevel = tank->Level;
        tank->selectedSkin = skinId;
        if (!tank->skins) tank->skins.emplace();
        // The check keeps the list free of duplicates when the answer is "already" or arrives
        // twice.
        if (!Holds(*tank->skins, skinId)) tank->skins->push_back(skinId);
    }
    ClaimCachedSkin(tankId, skinId);
    return true;
}

// Weekly and new skins share this dialog and differ in the message passed as a member pointer. The
// callers bind the matching completion handler first, so that it is in place before the order can
// go out. The skin is captured by value because the action runs long after the click has returned.
void OfferSkin(const C_ShopSkin& skin, bool (OrderMessages::*order)(int, std::string_view)) {
    const auto buy = DialogAction::Unowned([skin, order] {
        if (!(client().*order)(skin.tankId, skin.skinId)) Toast(msg::NoConnection);
    });
    ShowDialog<DialogBuySkin>("DialogBuySkin", {.OKAction = buy}).Initial(skin);
}

}  // namespace

// A number that no tile has costs nothing here; the server decides what it is.
void Shop::MetalPack_Click(int OrderId) {
    // Order numbers start at 1, so order 3 is metalPacks[2].
    const auto* tile = ElementAt(metalPacks, OrderId - 1);
    AskToSpend(Text(msg::ConfirmSpending), ResourceType::Gem, tile ? (*tile)->Price : 0,
               {this, [this, OrderId] { BuyMetalPack(OrderId); }});
}

// The server does not answer this order, so the wallet changes here.
void Shop::BuyMetalPack(int OrderId) {
    // Nothing is charged unless the order went out.
    if (!client().OrderStuff("Metal", OrderId)) return Toast(msg::NoConnection);
    const auto* pack = ElementAt(metalPacks, OrderId - 1);
    if (!pack) return;
    ShopButton& tile = **pack;
    SharedInfo::resources.Gem -= tile.Price;
    // The swarm table is read after the null check on the pack, which has already ruled out order
    // numbers without a tile.
    FlyToCounter(tile.object(), ResourceType::Metal, kMetalPackSwarms[OrderId - 1]);
    AddMetal(tile.Count);
    tile.ShowClaimAnimation();
}

// Only a chest of the page can be opened: chest 0, or one that the page has left out, opens nothing.
void Shop::ChestButton_Click(int ChestId) {
    // Reads the page through shopData, so a page must have arrived before the chest buttons can be
    // used.
    const std::array chests{shopData->chest1, shopData->chest2, shopData->chest3};
    const auto* shown = ElementAt(chests, ChestId - 1);
    if (!shown || !*shown) return;
    // The preview, the price charged and the id ordered come from this one copy, so a page that
    // arrives while the dialog is open cannot change what the player agreed to.
    const C_ChestPreview chest = **shown;
    ShowDialog<DialogShopChestPreview>("DialogShopChestPreview",
                                       {.OKAction = {this, [this, chest] { BuyChest(chest); }}})
        .ChestData = chest;
}

// The price is taken off at once and queued in gemsOnOrder_ until orderChestComplete settles it.
// Sending comes first, so that a failed send leaves neither a charge nor a queue entry.
void Shop::BuyChest(const C_ChestPreview& chest) {
    if (!client().OrderChest(chest.Id, "shop", OrderChestAct::NONE, 0)) return Toast(msg::NoConnection);
    gemsOnOrder_.push_back(chest.GemRequire);
    SharedInfo::resources.Gem -= chest.GemRequire;
    platform::Device().analytics.DesignEvent(fmt::format("ShopChest:ChestId{}", chest.Id));
}

// Answers are matched to orders by sequence alone. With chests of 50 and 80 gems on order, a first
// answer without a chest gives back 50 and leaves 80 at the front for the second.
void Shop::orderChestComplete(int, const std::optional<C_ChestDetail>& chestDetail) {
    // With nothing on order the answer does not belong to a purchase made here, and taking it in
    // would refund or reveal something that was not paid for.
    if (gemsOnOrder_.empty()) return;
    if (!chestDetail) SharedInfo::resources.Gem += gemsOnOrder_.front();
    // The entry goes whether the order succeeded or not; otherwise the next answer would be
    // settled with this price.
    gemsOnOrder_.pop_front();
    if (!chestDetail) return;
    AddMetal(chestDetail->Metal);
    // The reveal reads the pointer directly, so without this a tap on it would also press the shop
    // button underneath.
    canvasRaycaster->interactable = false;
    // The offset leads to the models of the shop's own chests; a chest from a gift code is looked
    // up by its plain id.
    shopChestDisplayer->Show(chestDetail->ChestId + kShopChestOffset, *chestDetail, false);
}

void Shop::FreeOffer_Click(const ShopStuffItem& offer) {
    ReportTap("Free", offer);
    OpenOffer(offer, *freePack);
}

void Shop::ChancePack_Click(const ShopStuffItem& offer) {
    ReportTap(IsBoost(offer.type) ? "Boost" : "Chance", offer);
    // The tile follows the offer's pack group, whereas the report above follows its type.
    OpenOffer(offer, offer.serverPackGroupName == "BoostPack" ? *boostPack : *chancePack);
}

// The offer is captured by value since the dialog closes well after the caller's reference may
// have gone. The tile is passed by reference because it is the one to be marked complete.
void Shop::OpenOffer(const ShopStuffItem& offer, ShopStuffButton& tile) {
    const DialogAction finish(&tile, [&tile, offer](Dialog& dialog) {
        // The closing action runs on cancel too in the plain dialog, so the dialog's own flag
        // decides whether anything was obtained, not the button that closed it.
        if (!dialog.object().Require<OfferDialog>().completed) return;
        tile.Complete();
        Celebrate(tile.object(), offer);
    });
    if (offer.type != ShopStuffType::Chest) {
        ShowDialog<DialogShopStuff>("DialogShopStuff", {.OKAction = finish, .CancelAction = finish}).Initial(offer);
    } else if (const C_ChestContent* content = ChestContentOf(offer)) {
        ShowDialog<DialogShopStuffChest>("DialogShopStuffChest", {.OKAction = finish})
            .Initial(*content, offer, *shopChestDisplayer, *canvasRaycaster);
    }
}

void Shop::HalfPrice_Click(const ShopStuffItem& offer) {
    // Checked ahead of the report, so that a tap on an ended sale is not counted.
    if (shopData->ExpireTime < Time::Wall()) return;
    const bool forGems = offer.priceUnit == ResourceType::Gem;
    ReportTap(forGems ? "GemCard" : "MetalCard", offer);
    const ShopStuffPack& tile = forGems ? *gemAmmoPack : *metalAmmoPack;
    const DialogAction finish(this, &Shop::ContinuehalfPriceAmmo);
    // Closing by either button goes through the same method, since the player may have bought
    // something and then cancelled.
    ShowDialog<DialogHalfPriceAmmo>("DialogHalfPriceAmmo", {.OKAction = finish, .CancelAction = finish})
        .Initial(tile.data, tile.defaultIndex, {this, &Shop::SkipAmmoPackItem});
}

// The last offer of a chain cannot be passed over, so a skip of it changes nothing.
void Shop::SkipAmmoPackItem(const ShopStuffItem& itemData) {
    for (const auto& chain : {gemAmmoPack, metalAmmoPack}) {
        // The last card has index kLength - 1. Were the length 3, indexes 0 and 1 could be skipped
        // and index 2 could not.
        if (chain->defaultIndex + 1 < ShopStuffPack::kLength) chain->SkipCard(itemData);
    }
}

void Shop::ContinuehalfPriceAmmo(Dialog& dialog) {
    const auto& sale = dialog.object().Require<OfferDialog>();
    // A dialog that was closed without a purchase leaves both chains where they are.
    if (!sale.completed) return;
    for (const auto& chain : {gemAmmoPack, metalAmmoPack}) chain->Complete(sale._data);
}

void Shop::SkinOffer_Click(const C_ShopSkin& data) {
    client().orderSkinOfferComplete.Bind(this, &Shop::OrderSkinOfferComplete);
    OfferSkin(data, &OrderMessages::OrderSkinOffer);
}

void Shop::NewSkin_Click(const C_ShopSkin& data) {
    client().orderNewSkinOfferComplete.Bind(this, &Shop::OrderNewSKinOfferComplete);
    OfferSkin(data, &OrderMessages::OrderNewSkinOffer);
}

// Unlike a new skin, a weekly one leads to the garage once its reveal is over. The reveal runs
// even when the tile is no longer on the page, because WearSkin has already recorded the skin.
void Shop::OrderSkinOfferComplete(const std::string& status, int tankId, const std::string& skinId, int gems) {
    if (!WearSkin(status, tankId, skinId, gems)) return;
    const auto* tile = FindIf(weeklySkins, [&](const auto& weekly) { return IsOffer(weekly->data, tankId, skinId); });
    if (tile) (*tile)->Claim();
    skinDisplayer->Show(tankId, skinId, {this, [] { Scenes::Load(SceneName::Garage); }});
}

void Shop::OrderNewSKinOfferComplete(const std::string& status, int tankId, const std::string& skinId, int gems) {
    if (!WearSkin(status, tankId, skinId, gems)) return;
    // The search does not stop at a match, so a skin that is shown in several rows is claimed in
    // all of them.
    for (const auto& row : newSkins) {
        for (const auto& tile : row) {
            if (IsOffer(tile->data, tankId, skinId)) tile->Claim();
        }
    }
    skinDisplayer->Show(tankId, skinId);
}

// Only a free pack can be ordered.
void Shop::OccasionPack_Click(int packId) {
    // The tiles that lead here are made by ShowSections, which also fills an empty optional with
    // an empty list; value() relies on that.
    const C_OccasionPack* pack = FindBy(SharedInfo::cache.ShopOccasionPacks.value(), &C_OccasionPack::Id, packId);
    if (!pack || pack->Price != 0) return;
    if (!client().OrderOccasionPack(packId, "", "", StoreManager::market)) return Toast(msg::NoConnection);
    for (const auto& tile : occasionPackList) {
        // The tile changes state after the order has gone out, so that a failed send leaves it
        // free to be tapped again.
        if (tile->GetPackId() == packId) tile->Buying();
    }
}

void Shop::orderOccasionPackComplete(const OccasionPackResult& answer) {
    const auto* tile = FindIf(occasionPackList, [&](const auto& each) { return each->GetPackId() == answer.packId; });
    if (!tile) return;
    (*tile)->Show(answer);
    (*tile)->Complete();
    // AddOccasionBars builds its tiles from these records, so without the mark a rebuilt page
    // would offer the pack again.
    if (auto* cached = FindBy(SharedInfo::cache.ShopOccasionPacks.value(), &C_OccasionPack::Id, answer.packId)) {
        cached->Used = true;
    }
}

// Starts a request that is repeated until an answer comes. The button stays locked meanwhile,
// which keeps lastBoonCode the same for all the repeats.
void Shop::btnBoon_Click() {
    // Spaces and letter case do not matter: " ab12 " is sent as "AB12". Input of nothing but
    // spaces clears the field and sends nothing.
    lastBoonCode = Upper(Trim(boonField->Text()));
    boonField->SetText("");
    if (lastBoonCode.empty()) return;
    btnBoon->interactable = false;
    client().orderBoonComplete.Bind(this, &Shop::OrderBoonComplete);
    // Sends at once and then every second.
    InvokeRepeating("SendBoonRequest", 0, 1, &Shop::SendBoonRequest);
}

void Shop::SendBoonRequest() {
    client().OrderBoon(lastBoonCode);
}

void Shop::OrderBoonComplete(const BoonResult& answer) {
    // Repeats can bring several answers. If the first takes 2.5 seconds, the code has gone out at
    // 0, 1 and 2 seconds; the first answer stops the repeating, and the later ones end here
    // instead of showing the gift again.
    if (!IsInvoking("SendBoonRequest")) return;
    CancelInvoke("SendBoonRequest");
    btnBoon->interactable = true;
    if (answer.status == kUnknownCode) Toast(msg::UnknownGiftCode);
    if (answer.status == kCodeUsed) Toast(msg::GiftCodeUsed);
    // The totals at the end are taken from a granted code alone.
    if (answer.status != kGranted) return;

    if (answer.rewardType == ShopStuffType::Chest && answer.chestDetail) {
        shopChestDisplayer->Show(answer.chestDetail->ChestId, *answer.chestDetail, false);
    } else if (answer.rewardValue > 0 && FliesToACounter(answer.rewardType)) {
        TutorialGiftController& popup = answer.rewardType == ShopStuffType::Gem ? *gemGift : *metalGift;
        // The popup has to be up before FlyGift, which uses it as the starting point of the swarm.
        popup.Show(answer.rewardValue);
        FlyGift(popup.object(), answer.rewardType);
    }
    // After a chest as well: the reveal only shows its metal and gems, which the server has already counted in.
    SetWallet(answer.metal, answer.gem);
}
