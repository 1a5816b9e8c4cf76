/*
 * Builds the shop scene and hands the parts that the page works with to the fields of Shop.
 * BuildShopScene makes the screen and its Shop component first, then the scrolling page, the
 * salesman's stall and the strip along the top, and last the dialogs and displayers that lie
 * outside the screen. The shelves share one geometry: AddBar derives a shelf's height from its
 * goods, and GoodsPlace works back from that height, so a shelf must be sized before its goods are
 * added. AddPage places the five fixed shelves, while bundle and skin shelves start hidden and
 * occasion shelves are kept as templates.
 */
#include "shop/page/shop_layout.h"

#include <fmt/format.h>

#include "battle/flow/developer_controls.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "garage/skins/skin_layout.h"
#include "garage/skins/skin_reveal.h"
#include "garage/skins/skin_tiles.h"
#include "msg/common.h"
#include "msg/shop.h"
#include "shop/page/shop.h"
#include "shop/reveals/bundle_displayer.h"
#include "shop/reveals/card_displayer.h"
#include "shop/reveals/chest_displayer.h"
#include "shop/reveals/reveal_layout.h"
#include "shop/tiles/offer_tiles.h"
#include "shop/tiles/price_tiles.h"
#include "shop/tiles/tiles_layout.h"
#include "tutorial/gift_popup.h"
#include "tutorial/speaker_layout.h"
#include "tutorial/tutorial_character.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/kit/kit.h"
#include "ui/rewards/icon_flight.h"
#include "ui/sound/sound_layout.h"
#include "ui/widgets/clock.h"

namespace {

using kit::Mirrored;

constexpr float kPageX = 170;
constexpr float kBarWidth = 988;
constexpr float kTileGap = 16;
constexpr float kGoodsTop = 86;  // below a shelf's top
constexpr float kOverhang = 40;  // the goods reach this far below a shelf's rectangle
constexpr float kPosterScale = 0.865f;

// A wooden shelf under a ribbon. Its board reaches `below` past its rectangle.
void DressBar(Object& bar, Tone tone, MessageId title, float below = kOverhang + 32) {
    // Only the width is set here. The height is left to the caller, as AddBar does right after
    // this call.
    bar.Anchored(Anchor::Top).Pivoted(Anchor::Top).sizeDelta.x = kBarWidth;
    kit::Panel(bar, "shop/shelf", {}).object().Stretched(0, -below, 0, 26);
    kit::Ribbon(bar, tone, {0, -38, 420, 70, Anchor::Top}, title);
}

Object& AddBar(Object& page, std::string name, Tone tone, MessageId title, float goodsHeight) {
    Object& bar = page.AddChild(std::move(name));
    DressBar(bar, tone, title);
    // The goods start 86 below the top and may hang 40 below the rectangle. The gift code's 110 of
    // goods gives a shelf of 86 + 110 - 40 = 156, with the goods ending at 196.
    bar.sizeDelta.y = kGoodsTop + goodsHeight - kOverhang;
    return bar;
}

// The shop hides the pill, its text's grandparent, once the countdown is over.
Label& AddTimer(Object& bar) {
    Object& pill = kit::Panel(bar, "kit/well", {Mirrored(-346), -42, 250, 38, Anchor::Top}).object();
    return kit::Amount(pill, "icons/clock", {0, 0, 232, 28}).text;
}

// Gaps lie between rows only, so the one after the last row is taken off again: two rows of tiles
// 100 high need 2 * 116 - 16 = 216. It expects at least one row.
float HeightOf(int rows, Vec2 tile) {
    return static_cast<float>(rows) * (tile.y + kTileGap) - kTileGap;
}

// The reverse of AddBar's sum: a shelf 156 high gives 156 + 40 - 86 = 110 of goods, centred at -86
// - 55 = -141. The width is that of three offer tiles and the two gaps between them, whatever the
// shelf holds.
kit::Place GoodsPlace(const Object& bar) {
    const float height = bar.Size().y + kOverhang - kGoodsTop;
    return {0, -kGoodsTop - height / 2, 3 * kOfferTileSize.x + 2 * kTileGap, height, Anchor::Top};
}

Object& AddGrid(Object& bar, Vec2 tile) {
    return kit::Grid(bar, GoodsPlace(bar), 3, tile, kTileGap);
}

template <class Tile>
Tile& AddOffer(Object& grid, std::string name, Tone tone) {
    auto& tile = grid.AddChild(std::move(name)).Add<Tile>();
    DressOfferTile(tile, tone);
    return tile;
}

void AddDailyOffers(Shop& shop, Object& page) {
    Object& bar = AddBar(page, "BulletBar", Tone::Confirm, msg::DailyOffers, HeightOf(2, kOfferTileSize));
    shop.BulletBar = bar;
    shop.RemainigDOT = AddTimer(bar);
    Object& news = kit::Badge(bar, Tone::Danger, {Mirrored(260), -50, 110, 42, Anchor::Top}, msg::New).root;
    news.name = "NewOffers";
    shop.animBulletBar = bar.Add<Animator>();
    // Idle keeps the badge at scale zero, so it stays out of sight until AnnounceNewOffers plays
    // the other state. That call finds the state by its name, so the two strings must stay the
    // same.
    shop.animBulletBar->State("Idle", Clip().Scale(news, {{0, 0}}))
        .State("Shop_BulletBar", kit::Pop(news).With(kit::Shake(news), 0.3f));

    // The grid has three columns and takes its tiles in the order they are added, so moving one of
    // these calls moves its tile on the page.
    Object& grid = AddGrid(bar, kOfferTileSize);
    shop.freePack = AddOffer<ShopStuffButton>(grid, "FreePack", Tone::Gold);
    shop.videoPack = grid.AddChild("VideoPack").Add<ShopStuffVideoButton>();
    DressVideoTile(*shop.videoPack);
    shop.gemAmmoPack = AddOffer<ShopStuffPack>(grid, "GemAmmoPack", Tone::Special);
    shop.chancePack = AddOffer<ShopStuffButton>(grid, "ChancePack", Tone::Primary);
    shop.metalAmmoPack = AddOffer<ShopStuffPack>(grid, "MetalAmmoPack", Tone::Neutral);
    shop.boostPack = AddOffer<ShopStuffButton>(grid, "BoostPack", Tone::Gold);
}

void AddFixedGoods(Shop& shop, Object& page) {
    shop.ChestBar = AddBar(page, "ChestBar", Tone::Gold, msg::ShopChests, kOfferTileSize.y);
    shop.GemBar = AddBar(page, "GemBar", Tone::Special, msg::Gems, HeightOf(2, kPriceTileSize));
    shop.MetalBar = AddBar(page, "MetalBar", Tone::Primary, msg::Metal, kPriceTileSize.y);
    // Fills a whole array of tile fields and passes each maker a number that counts from 1, in
    // step with the ids that Shop::FillPacks hands out. The grid is made from the shelf's field,
    // so the shelves above must be assigned first.
    const auto stock = [](auto& tiles, Object& grid, auto add) {
        int number = 0;
        for (auto& tile : tiles) tile = add(grid, ++number);
    };
    stock(shop.chestButtons, AddGrid(*shop.ChestBar, kOfferTileSize), AddChestTile);
    stock(shop.gemPacks, AddGrid(*shop.GemBar, kPriceTileSize), AddGemPack);
    stock(shop.metalPacks, AddGrid(*shop.MetalBar, kPriceTileSize), AddMetalPack);
}

void AddGiftCode(Shop& shop, Object& page) {
    shop.BoonBar = AddBar(page, "BoonBar", Tone::Danger, msg::GiftCode, 110);
    Object& sheet = kit::Panel(*shop.BoonBar, "kit/paper", GoodsPlace(*shop.BoonBar)).object();
    Object& gift = kit::Picture(sheet, "goods/mystery", Mirrored({386, 10, 140, 114})).object();
    kit::Animate(gift, kit::Sway(gift));
    shop.boonField = kit::Field(sheet, "fieldBoon", Mirrored({48, 0, 500, 64}), msg::GiftCodeHint);
    shop.btnBoon = kit::Button(sheet, "btnBoon", Tone::Confirm, msg::Claim, Mirrored({-334, 0, 210, 72}));
}

void AddSkinBars(Shop& shop, Object& page) {
    constexpr Vec2 kWeekly{340, 260};
    constexpr float kNewHeight = 300;
    // Indexed by the number of tiles less one. Each set fills about the same width: 2 * 530 + 20 =
    // 1080 and 3 * 346 + 2 * 20 = 1078. Scaled by 0.865 that is about 934, which fits the shelf's
    // 988.
    constexpr float kNewWidths[] = {1080, 530, 346};
    const auto addRow = [](Object& bar) -> Object& { return kit::Row(bar, GoodsPlace(bar), 20).Scaled(kPosterScale); };

    // The shelf is sized for the scaled row: 300 * 0.865 = 259.5 of goods. It stays hidden until
    // Shop::FillNewSkins finds offers whose time is not over.
    shop.NewSkinBar = AddBar(page, "NewSkinBar", Tone::Danger, msg::NewSkins, kNewHeight * kPosterScale).Hidden();
    shop.txtNewSkinAvailableTime = AddTimer(*shop.NewSkinBar);
    Object& fresh = addRow(*shop.NewSkinBar);
    for (int size = 1; size <= 3; ++size) {
        for (int i = 1; i <= size; ++i) {
            // Row size - 1 must end up with exactly size tiles, since Shop::FillNewSkins picks a
            // row by comparing its length with the number of offers. All six tiles share one
            // container, and only the chosen set is left active.
            shop.newSkins[size - 1].emplace_back(AddNewSkinButton(fresh, fmt::format("newSkinSize{}_{}", size, i),
                                                                  {0, 0, kNewWidths[size - 1], kNewHeight}));
        }
    }

    shop.SkinBar = AddBar(page, "SkinBar", Tone::Primary, msg::WeeklySkins, kWeekly.y * kPosterScale).Hidden();
    shop.txtSkinsAvailableTime = AddTimer(*shop.SkinBar);
    Object& weekly = addRow(*shop.SkinBar);
    for (int i = 0; i < 3; ++i) {
        shop.weeklySkins[i] =
            AddWeeklySkinButton(weekly, fmt::format("weeklySkin{}", i + 1), {0, 0, kWeekly.x, kWeekly.y});
    }
}

void BuildOccasionBar(Object& root) {
    root.name = "OccasionBar";
    DressBar(root, Tone::Gold, msg::OccasionPacks);
    // This countdown is handed to a Clock on the shelf itself. Shop::FrameStep updates three
    // labels of its own and does not reach this one.
    root.Add<Clock>().txtTimer = AddTimer(root);
}

void AddPage(Shop& shop, Object& screen) {
    shop.scrollRect = kit::ScrollArea(screen, {kPageX, 0, kBarWidth + 20, kCanvasSize.y});
    Object& page = *(shop.scrollPanel = shop.scrollRect->content);
    shop.BundleBar = page.AddChild("BundleBar").Hidden();
    // A negative reach ends the board 46 above the lower edge of the rectangle instead of below
    // it.
    DressBar(*shop.BundleBar, Tone::Danger, msg::SpecialOffers, -46);
    shop.bundlePrefab_withoutTank = BuildBundleTile;
    shop.OccasionBar = BuildOccasionBar;
    for (const float width : {948.f, 474.f}) {
        // The width is captured by value because the builder is kept in the list after the loop
        // variable is gone. The second width is half of the first.
        shop.shopOccasionPackPrefabTemplates.emplace_back([width](Object& root) {
            BuildOccasionTile(root, {width, 276});
        });
    }
    AddSkinBars(shop, page);
    AddDailyOffers(shop, page);
    AddFixedGoods(shop, page);
    AddGiftCode(shop, page);

    // These are placed by their lower edge: scrolling to one then brings the whole of it into view.
    float y = Shop::kFirstBarY;
    for (const auto& bar : {shop.BulletBar, shop.ChestBar, shop.GemBar, shop.MetalBar, shop.BoonBar}) {
        // With y at -1000, a shelf 156 high gets its lower edge at -1156 and the next one starts
        // at -1248. The 92 between them holds the 72 that a board reaches below its rectangle,
        // with 20 to spare.
        y -= bar->Size().y;
        bar->Pivoted(Anchor::Bottom).At(0, y);
        y -= Shop::kBarSpacing;
    }
    // The y of the last step is negative and already includes the spacing under the gift code
    // shelf, so its opposite is the height of the whole page.
    page.sizeDelta.y = -y;
}

void AddLantern(Object& stall, Vec2 hook, float period) {
    Object& lantern = stall.AddChild("lantern").At(hook);
    // The glow hangs from the lantern and so swings with it. It pulses three times in each sway,
    // and the two lanterns get different periods so that they drift out of step.
    Object& light = kit::Glow(lantern, {0, -104, 190, 190}, palette::Yellow.WithAlpha(0.6f)).object();
    lantern.AddChild("lamp").Add<Image>(Sprite("shop/lantern"));
    kit::Animate(lantern, kit::Sway(lantern, 5, period));
    kit::Animate(light, kit::Pulse(light, 0.1f, period / 3));
}

// The alpha runs from 0 through 0.5 back to 0, so a puff fades in and out instead of popping up.
// At this rate and lifetime only about six are alive at once.
ParticleSettings Steam() {
    return {.sprite = "fx/smoke",
            .rate = 3,
            .loop = true,
            .lifetime = {1.4f, 2},
            .speed = {18, 30},
            .size = {14, 26},
            .spread = 24,
            .startColors = {palette::Cream},
            .alphaOverLife = {0, 0.5f, 0}};
}

void AddStall(Shop& shop, Object& screen) {
    Object& stall = kit::Page(screen, "stall");
    AddLantern(stall, {-634, 300}, 3.1f);
    AddLantern(stall, {-380, 316}, 2.5f);
    shop.forooshandehCharacter = AddSpeaker(stall, Character::Salesman, {-510, -40, 306, 396}, {6, 252, 316, 112});
    kit::Picture(stall, "shop/counter", {-508, -252, 360, 264});
    stall.AddChild("steam").At(-632, -124).Add<ParticleSystem>(Steam());
}

}  // namespace

void BuildShopScene(Object& scene) {
    AddSoundManagers(scene);
    AddMusic(scene, "musicShop");
    Object& screen = kit::Screen(scene, "Shop");
    auto& shop = screen.Add<Shop>();
    // The group sits on the screen, while the displayers below are added to the scene. Switching
    // it off therefore stops taps on the page but not on a reveal, whose last click has to switch
    // it on again.
    shop.canvasRaycaster = screen.Add<CanvasGroup>();
    kit::Panel(screen, "shop/bazaar", {0, 0, kCanvasSize.x, kCanvasSize.y});
    AddPage(shop, screen);
    AddStall(shop, screen);

    // The page scrolls beneath this strip, so it takes the taps itself and keeps them from tiles
    // that have moved under it.
    kit::Panel(screen, "shop/awning", {0, -60, kCanvasSize.x, 120, Anchor::Top}).takesTaps = true;
    shop.BackButton = kit::IconButton(screen, "btnBack", Tone::Danger, "kit/left", {56, -40, 84, 68, Anchor::TopLeft});
    kit::Title(screen, {216, -38, 210, 56, Anchor::TopLeft}, msg::Shop, 36).align = TextAlign::Left;
    // Otherwise the field stays null, which is why Shop::Launch tests it before binding the click.
    if (DeveloperControls::AreSwitchedOn()) {
        shop.btn =
            kit::IconButton(screen, "btnSampleBundle", Tone::Dark, "icons/gift", {50, 46, 72, 68, Anchor::BottomLeft});
    }

    AddDialogManager(scene);
    AddIconFlights(scene);
    shop.gemGift = AddGiftPopup(scene, ResourceType::Gem);
    shop.metalGift = AddGiftPopup(scene, ResourceType::Metal);
    shop.shopChestDisplayer = AddChestDisplayer(scene);
    // The bundle displayer is given the chest displayer, so that one has to exist first.
    shop.shopBundleDisplayer = AddBundleDisplayer(scene, *shop.shopChestDisplayer);
    shop.cardDisplayer = AddCardDisplayer(scene);
    shop.skinDisplayer = AddSkinDisplayer(scene);
}
