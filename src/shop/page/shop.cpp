/*
 * Runs the shop page: it gets the day's page, spreads it over the tiles and keeps the countdowns,
 * the scrolling and the salesman going. Launch binds the answers first, then either shows the
 * cached page or asks the server every second until getShopComplete cancels the repeats. That
 * method stores the page in shopData before it calls the Fill methods, which read it without a
 * test. Taps on the tiles are bound as the tiles are filled.
 */
#include "shop/page/shop.h"

#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/skins/skin_reveal.h"
#include "garage/skins/skin_tiles.h"
#include "msg/shop.h"
#include "platform/services.h"
#include "shop/orders/prices.h"
#include "shop/reveals/bundle_displayer.h"
#include "shop/reveals/card_displayer.h"
#include "shop/reveals/chest_displayer.h"
#include "shop/tiles/offer_tiles.h"
#include "shop/tiles/price_tiles.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/sfx_manager.h"
#include "ui/sound/voice_manager.h"
#include "ui/text/language.h"
#include "ui/text/text.h"
#include "ui/widgets/clock.h"

namespace {

constexpr int kChancePackLevel = 4;
constexpr int kMetalChainLevel = 8;
constexpr int kBoostLevel = 10;

constexpr int kSalesmanLines = 6;
constexpr int kBundleLines = 2;
constexpr float kFirstLineDelay = 2;
constexpr float kLinePeriod = 45;

// A page is good until the day's offers change, or a spent video pack is back.
bool IsCurrent(const C_ShopDetail& page) {
    const DateTime now = Time::Wall();
    // The default time stands for no return time, so it is ruled out before the comparison with
    // now. A full stock of videos never makes the page stale.
    const bool videoIsBack = Count(page.VideoPack) < ShopStuffVideoButton::kStock &&
                             page.newVideoAvailableTime != DateTime{} && page.newVideoAvailableTime <= now;
    return page.ExpireTime > now && !videoIsBack;
}

// Sums the offers up as text for AnnounceNewOffers to compare. A missing single offer adds
// nothing, while a chain adds a semicolon for each of its kLength places, filled or not, so a
// chain that gets shorter changes the text. Any change of this format makes the stored text differ
// once and replays the animations.
std::string SignatureOf(const C_ShopDetail& page) {
    std::string signature;
    for (const auto& offer : {page.FreeOffer, page.ChancePack, page.BoostPack}) {
        if (offer) signature += offer->ToString() + ";";
    }
    const auto addChain = [&signature](const std::vector<ShopStuffItem>& chain) {
        for (int i = 0; i < ShopStuffPack::kLength; ++i)
            signature += (i < Count(chain) ? chain[i].ToString() : "") + ";";
    };
    if (!page.GemResource.empty()) addChain(page.GemResource);
    addChain(page.MetalResource);
    return signature;
}

// Without a pack the tile gets a count of -1 and keeps the prices it had.
void Stock(ShopButton& tile, int id, const std::optional<C_ShopPack>& pack) {
    tile.Id = id;
    tile.Count = pack ? pack->Count : -1;
    if (!pack) return;
    tile.Price = pack->Price;
    tile.OriginalPrice = pack->OriginalPrice;
}

// A countdown in its pill, which goes once the moment has come.
void ShowTimeLeft(Label& label, DateTime end) {
    const Duration left = TimeLeftUntil(end);
    label.object().parent()->parent()->SetActive(left > Duration::zero());
    if (left > Duration::zero()) label.text = TovLibrary::TimeSpanToText(left);
}

}  // namespace

void Shop::Launch() {
    btnBoon->onClick.Add(this, &Shop::btnBoon_Click);
    BackButton->onClick.Add(this, &Shop::BackButton_Click);
    if (btn) btn->onClick.Add(this, &Shop::btn_click);
    cardDisplayer->Init();
    // Taps on the page are switched off when a reveal starts, as in btn_click, and the last click
    // on the chest displayer gives them back.
    shopChestDisplayer->LastClick.Bind(this, [this] { canvasRaycaster->interactable = true; });

    client().DoLogin.Bind(this, [] { Scenes::Load(SceneName::SignIn); });
    client().getShopComplete.Bind(this, &Shop::getShopComplete);
    client().orderChestComplete.Bind(this, &Shop::orderChestComplete);
    client().orderOccasionPackComplete.Bind(this, &Shop::orderOccasionPackComplete);
    client().GetBundles();

    ShowSections();
    // The cached page is taken by value because getShopComplete overwrites the cache while still
    // reading its argument.
    if (const auto cached = SharedInfo::cache.ShopDetails; cached && IsCurrent(*cached)) {
        getShopComplete(*cached);
    } else {
        InvokeRepeating("GetShop", 0, 1, &Shop::GetShop);
    }
    AimScroll();
}

void Shop::FrameStep() {
    DoScroll();
    if (Input::WentDown(Key::Escape) && !IsDialogOpen()) BackButton_Click();
    PutAwayEndedOffers();
    // Scrolling and the Escape key work before the first page arrives, but the countdowns below
    // need shopData.
    if (!shopData) return;
    ShowTimeLeft(*RemainigDOT, shopData->ExpireTime);
    ShowTimeLeft(*txtNewSkinAvailableTime, shopData->newSkinAvailableTime);
    ShowTimeLeft(*txtSkinsAvailableTime, shopData->skinsAvailableTime);
}

void Shop::GetShop() {
    client().GetShop();
}

void Shop::getShopComplete(const C_ShopDetail& data) {
    // Once a visit: a later answer would start another round of his lines over the first.
    if (!shopData && TutorialManager::StepNumber() >= step::Completion) WakeSalesman();
    // This has to follow the salesman's test above, which takes an empty shopData as the sign of
    // the visit's first page.
    SharedInfo::cache.ShopDetails = shopData = data;
    CancelInvoke("GetShop");
    FillPacks();
    FillChests();
    FillOffers();
    AnnounceNewOffers();
    FillWeeklySkins();
    FillNewSkins();
    // The skin shelves are switched on or off by the two calls above, so the stacking waits for
    // both.
    StackBars();
    if (doScroll) AimScroll();
}

void Shop::FillPacks() {
    const C_ShopDetail& page = *shopData;
    const std::array gems{page.gemPack1, page.gemPack2, page.gemPack3, page.gemPack4, page.gemPack5, page.gemPack6};
    // Ids count from 1 while the arrays count from 0: gemPacks[5] shows gemPack6 under Id 6. The
    // metal tiles follow the same rule.
    for (int i = 0; i < Count(gems); ++i) Stock(*gemPacks[i], i + 1, gems[i]);
    const std::array metal{page.metalPack1, page.metalPack2, page.metalPack3};
    for (int i = 0; i < Count(metal); ++i) {
        Stock(*metalPacks[i], i + 1, metal[i]);
        metalPacks[i]->Click.Bind(this, &Shop::MetalPack_Click);
    }
}

void Shop::FillChests() {
    const auto stock = [this](ShopChestButton& tile, const auto& chest, auto& cached) {
        // A chest missing from the page leaves its tile, the tile's tap handler and the cached
        // record as they were.
        if (!chest) return;
        tile.Id = chest->Id;
        tile.Price = chest->GemRequire;
        tile.Click.Bind(this, &Shop::ChestButton_Click);
        cached = chest;
    };
    stock(*chestButtons[0], shopData->chest1, SharedInfo::cache.ShopChest1);
    stock(*chestButtons[1], shopData->chest2, SharedInfo::cache.ShopChest2);
    stock(*chestButtons[2], shopData->chest3, SharedInfo::cache.ShopChest3);
}

// The three single offers are skipped when absent, but the video tile and the two chains are set
// up even from empty lists. The chance and boost packs share a tap handler, as do both chains, so
// a handler has just the offer it receives to tell them apart.
void Shop::FillOffers() {
    const C_ShopDetail& page = *shopData;
    if (page.FreeOffer) freePack->Init(*page.FreeOffer, {this, &Shop::FreeOffer_Click}, 0);
    if (page.ChancePack) chancePack->Init(*page.ChancePack, {this, &Shop::ChancePack_Click}, kChancePackLevel);
    if (page.BoostPack) boostPack->Init(*page.BoostPack, {this, &Shop::ChancePack_Click}, kBoostLevel);
    videoPack->Init(page.VideoPack, page.newVideoAvailableTime, 0);
    gemAmmoPack->Init(page.GemResource, {this, &Shop::HalfPrice_Click}, 0);
    metalAmmoPack->Init(page.MetalResource, {this, &Shop::HalfPrice_Click}, kMetalChainLevel);
}

// The signature is kept in the device's settings, so the same offers are announced once and not
// again on the next visit. The video pack and the skins are not part of it, and a change in them
// alone plays nothing.
void Shop::AnnounceNewOffers() {
    auto& settings = platform::Device().settings;
    const std::string signature = SignatureOf(*shopData);
    if (signature == settings.GetString(PlayerPrefKeys::AmmoData)) return;
    settings.SetString(PlayerPrefKeys::AmmoData, signature);
    animBulletBar->Play("Shop_BulletBar");
    freePack->NewShowAnimation(0.5f);
    gemAmmoPack->NewShowAnimation(0.65f);
    chancePack->NewShowAnimation(0.95f);
    metalAmmoPack->NewShowAnimation(1.1f);
    boostPack->NewShowAnimation(1.25f);
}

// The last tile is kept for a discounted skin and the first two take plain ones in list order. For
// plain A, discounted B, plain C and plain D the tiles show A, C and B, and D is dropped. Of
// several discounted skins the last one wins. A tile with no skin is still initialised, with an
// empty offer.
void Shop::FillWeeklySkins() {
    constexpr int kDiscountTile = 2;
    std::array<std::optional<C_ShopSkin>, 3> offers;
    int plain = 0;
    for (const C_ShopSkin& offer : shopData->skinList) {
        if (offer.off > 0) {
            offers[kDiscountTile] = offer;
        } else if (plain < kDiscountTile) {
            offers[plain++] = offer;
        }
    }
    SkinBar->SetActive(!shopData->skinList.empty() && shopData->skinsAvailableTime > Time::Wall());
    for (int i = 0; i < Count(offers); ++i) weeklySkins[i]->Initial(offers[i], {this, &Shop::SkinOffer_Click});
}

// Shows the row that has exactly as many tiles as there are offers, up to three. Two offers light
// up newSkins[1], and five offers fill newSkins[2] with the first three. With none, every tile is
// hidden and the last loop does not run, so the index shown - 1 is never used at -1.
void Shop::FillNewSkins() {
    const auto offers = shopData->newSkinList.value_or(std::vector<C_ShopSkin>{});
    const int shown = std::min(Count(offers), Count(newSkins));
    NewSkinBar->SetActive(shown > 0 && shopData->newSkinAvailableTime > Time::Wall());
    for (const auto& row : newSkins) {
        for (const auto& tile : row) tile->object().SetActive(Count(row) == shown);
    }
    for (int i = 0; i < shown; ++i) newSkins[shown - 1][i]->Initial(offers[i], shown, {this, &Shop::NewSkin_Click});
}

// He speaks only Persian.
void Shop::WakeSalesman() {
    TutorialManager::Disable();
    forooshandehCharacter->FollowVoice();
    audioDialogId = Random::Range(1, kSalesmanLines);
    // The tutorial is already disabled and the character set up by now, so other languages lose
    // just the spoken lines and their texts.
    if (CurrentLanguage() != Languages::Persian) return;

    const bool hasBundles = BundleBar->IsActive();
    if (hasBundles) {
        const int line = Random::Range(0, kBundleLines);
        forooshandehCharacter->dialogText->text = Text(msg::FirstBundleLine + line);
        PlayVoice("ForooshandehSpecial" + std::to_string(line + 1));
    }
    // After a bundle line the regular round waits the full 45 seconds, so the two do not start
    // together. Without bundles it starts after 2 seconds.
    InvokeRepeating("PlayForooshandehDialogs", hasBundles ? kLinePeriod : kFirstLineDelay, kLinePeriod,
                    &Shop::PlayForooshandehDialogs);
}

// The id counts from 1 and the messages from 0, so id 6 shows FirstSalesmanLine + 5 and plays
// Forooshandeh6. It is then left at 7, and the next call wraps it to 1.
void Shop::PlayForooshandehDialogs() {
    if (audioDialogId > kSalesmanLines) audioDialogId = 1;
    forooshandehCharacter->dialogText->text = Text(msg::FirstSalesmanLine + (audioDialogId - 1));
    PlayVoice("Forooshandeh" + std::to_string(audioDialogId++));
}

// Each press undoes one layer: the skin reveal first, then the last dialog, and only with neither
// open does it leave for the main menu.
void Shop::BackButton_Click() {
    PlayUiSound("close");
    if (skinDisplayer->HasDialog()) return skinDisplayer->Click();
    if (IsDialogOpen()) return DialogManager::instance->CloseLastDialog();
    StopVoice();
    Scenes::Load(SceneName::MainMenu);
}

// Tries the bundle reveal. The server hears nothing of it.
void Shop::btn_click() {
    C_ChestDetail chest;
    chest.ChestId = chest.Gem = 1;
    chest.Metal = 2;
    for (int i = 1; i <= 3; ++i) chest.ChestAmmo.push_back({.AmmoId = i, .Count = i, .PowerType = i});
    const C_BundleDetails sample{.Metal = 100, .Gem = 1000, .chestDetail = chest, .TankId = 2, .tankLevel = 3};
    // Gems rise by 1001 and metal by 102, or less where the capacity cuts it. These totals are
    // only local, and the next SetWallet replaces them.
    SharedInfo::resources.Gem += sample.Gem + chest.Gem;
    AddMetal(sample.Metal + chest.Metal);
    canvasRaycaster->interactable = false;
    shopBundleDisplayer->Show(sample);
}
