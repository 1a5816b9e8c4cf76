/*
 * Builds the objects of the shop's tiles and hands their parts to the components. The states,
 * bools and triggers named here have to match those that the tile code plays and sets. Several
 * tiles hide a label's parent, so a label must lie directly in the box that should vanish with it.
 * Offer tiles share one dress, which the video tile extends, and gem and metal packs share
 * another. Places give a centre, measured from the parent's middle with y upwards, then a width
 * and a height.
 */
#include "shop/tiles/tiles_layout.h"

#include <fmt/format.h>

#include "menu/bars/bars_layout.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "msg/shop.h"
#include "shop/orders/prices.h"
#include "shop/tiles/occasion_tile.h"
#include "shop/tiles/offer_card.h"
#include "shop/tiles/offer_tiles.h"
#include "shop/tiles/price_tiles.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"

namespace {

using kit::Mirrored;

constexpr float kPlateHeight = 54;

// Shows the object while the animator's bool is set.
void ShowWhile(Animator& animator, const std::string& name, Object& object) {
    // Hidden from the start, so nothing shows before the tile's code sets the bool. The first clip
    // below is for false, the second for true.
    object.Hidden();
    animator.Toggle(name, Clip().Active(object, {{0, false}}), Clip().Active(object, {{0, true}}));
}

// The slab of a tile with its dark window, as the face of a button.
Button& AddSlab(Object& root, Tone tone) {
    const Vec2 size = root.Size();
    Button& button = kit::BareButton(root, "btn" + root.name, {0, 0, size.x, size.y});
    kit::Tile(kit::FaceOf(button), tone, {0, 0, size.x, size.y});
    // Leaves 50 above the window and 74 below it at any tile height. `AddHeading` fills 7 to 47
    // from the top and `PlatePlace` 14 to 68 from the bottom, so the three have to change
    // together.
    kit::Panel(kit::FaceOf(button), "kit/night", {0, 12, size.x - 24, size.y - 124});
    return button;
}

Label& AddHeading(Object& face, Vec2 size, const kit::Wording& text = {}) {
    return kit::Title(face, {0, size.y / 2 - 27, size.x - 36, 40}, text, 25);
}

kit::Place PlatePlace(Vec2 size) {
    return {0, 41 - size.y / 2, 220, kPlateHeight};
}

// What looks like the buy button; the whole tile takes the tap.
Object& AddPlate(Object& face, kit::Place place) {
    Image& plate = kit::Panel(face, kit::Surface("button", Tone::Confirm), place);
    plate.detailScale = 0.75f;
    return plate.object();
}

kit::AmountParts AddPrice(Object& face, kit::Place place, const Sprite& unit) {
    return kit::Amount(AddPlate(face, place), unit, {0, 3, place.width - 24, 38});
}

Object& AddClaimedStamp(Object& parent, kit::Place place) {
    return kit::Badge(parent, Tone::Dark, place, msg::Claimed).root;
}

// A star that flashes now and then; `phase` keeps neighbours out of step.
void AddTwinkle(Object& parent, Vec2 at, float phase) {
    Object& star = kit::Picture(parent, "fx/spark", {at.x, at.y, 44, 44}).object();
    // With a phase of 0.6 the star starts at 0.6 s, is full at 0.85, gone at 1.2, and stays away
    // until the loop ends at 2.8. The phase lengthens the loop as well, so neighbours differ in
    // rhythm too.
    kit::Animate(star, Clip(2.2f + phase)
                           .Scale(star, {{phase, 0}, {phase + 0.25f, 1, Ease::OutQuad}, {phase + 0.6f, 0}})
                           .Rotation(star, {{phase, 0}, {phase + 0.6f, 90}})
                           .Loop());
}

Object& AddCover(Object& face, const Sprite& picture, MessageId words) {
    Object& cover = kit::Page(face, "cover");
    kit::Picture(cover, picture, {0, 16, 130, 110});
    AddHeading(cover, kOfferTileSize, words);
    return cover;
}

void AddOfferPrice(OfferTile& tile, Object& goods) {
    Object& plate = AddPlate(goods, PlatePlace(kOfferTileSize));
    // `SetClaimed` sets "Ready" and "Claimed" as opposites, so this plate and the stamp below,
    // which share a place, take turns.
    ShowWhile(*tile.animator, "Ready", plate);
    const auto price = kit::Amount(plate, "icons/gem", {0, 3, 196, 38});
    tile.txtPrice = price.text;
    ShowWhile(*tile.animator, "PriceUnit_Gem", price.icon.object());
    // One price text serves all units, while the icons take turns beside it. A free offer sets
    // none of the three bools and so shows no icon.
    for (const auto& [unit, icon] : {std::pair{"PriceUnit_Metal", "icons/metal"}, {"PriceUnit_Video", "icons/video"}}) {
        Object& mark = kit::Picture(price.root, icon, {0, 0, 38, 38}).object();
        // Moves the icon into the gem's slot; otherwise it would come after everything already in
        // the row.
        mark.SetSiblingIndex(price.icon.object().SiblingIndex());
        ShowWhile(*tile.animator, unit, mark);
    }
    ShowWhile(*tile.animator, "Claimed", AddClaimedStamp(goods, {0, 41 - kOfferTileSize.y / 2, 200, 44}));
}

ShopButton& AddPack(Object& shelf, const std::string& name, Tone tone, const Sprite& goods, ResourceType unit,
                    int number) {
    Object& root = kit::Box(shelf, name, {0, 0, kPriceTileSize.x, kPriceTileSize.y});
    auto& tile = root.Add<ShopButton>();
    tile.resourceType = unit;
    tile.btn1 = AddSlab(root, tone);
    Object& face = kit::FaceOf(*tile.btn1);
    kit::Glow(face, {0, 12, 240, 130}, palette::Sky.WithAlpha(0.5f));
    Object& picture = kit::Picture(face, goods, {0, 16, 168, 136}).object();
    AddTwinkle(picture, {number % 2 ? 26.f : -30.f, 6}, 0.3f * static_cast<float>(number));
    // The count is of what the pack gives, not of what it costs: a pack paid in gems counts metal,
    // any other counts gems.
    const Sprite counted = ResourcePicture(unit == ResourceType::Gem ? ResourceType::Metal : ResourceType::Gem);
    tile.txtCount = kit::Amount(face, counted, {0, kPriceTileSize.y / 2 - 27, 240, 38}).text;
    tile.txtPrice = AddPrice(face, PlatePlace(kPriceTileSize), ResourcePicture(unit)).text;
    tile.txtOriginalPrice = kit::Badge(face, Tone::Danger, {-80, -44, 128, 38}).text;
    // The line belongs to the label, so it disappears with the old price when
    // `ShopButton::FrameStep` hides the label's parent.
    kit::Box(tile.txtOriginalPrice->object(), "strike", {0, 0, 108, 3}).Rotated(10).Add<Image>(palette::Yellow);
    tile.animator = root.Add<Animator>();
    tile.animator->State("Idle").Triggered("Claim", kit::Punch(picture, 0.35f));
    return tile;
}

// One of a bundle's three gifts.
Image& AddBundleGift(Object& row, const Sprite& picture) {
    Object& cell = kit::Panel(row, "kit/night", {0, 0, 206, 214}).object();
    kit::Rays(cell, {0, 8, 196, 196}, palette::Yellow.WithAlpha(0.45f));
    Image& gift = kit::Picture(cell, picture, {0, 18, 180, 150});
    // The new cell is already among the row's children, so the three gifts get 1.7, 1.9 and 2.1
    // here and don't bob in step.
    kit::Animate(gift.object(),
                 kit::Bob(gift.object(), {0, 4}, 1.5f + 0.2f * static_cast<float>(row.children().size())));
    return gift;
}

Label& AddGiftCount(const Image& gift, const kit::Wording& text = {}) {
    // Put in the cell, not on the picture, so the count stays still while the picture bobs, and
    // hiding the cell removes both.
    return kit::Title(*gift.object().parent(), {0, -76, 186, 44}, text, 30);
}

}  // namespace

ShopStuffCard& AddOfferCard(Object& parent, kit::Place place) {
    Object& root = kit::Box(parent, "card", place);
    Object& body = kit::Page(root, "body");
    auto& card = root.Add<ShopStuffCard>();
    card.imgGoods = kit::Picture(body, {}, {0, 0, place.width, place.height});

    const float height = place.height;
    // The ammo look is sized by the height alone. At 140 the frame is about 106 wide, the window
    // 91 square, the icon 81 and the detail scale 0.7; from a height of 200 up that scale stays at
    // 1.
    card.imgCardBack = kit::Tile(body, Tone::Neutral, {0, 0, height * 0.76f, height});
    Object& frame = card.imgCardBack->object();
    Image& window = kit::Panel(frame, "kit/night", {0, height * 0.12f, height * 0.65f, height * 0.65f});
    card.imgCardBack->detailScale = window.detailScale = std::min(1.f, height / 200);
    card.imgAmmoIcon = kit::Picture(window.object(), {}, {0, 0, height * 0.58f, height * 0.58f});
    card.txtCount = kit::Title(frame, {0, -height * 0.32f, height * 0.65f, height * 0.24f}, {}, height * 0.16f);

    card.animator = root.Add<Animator>();
    // The flip narrows the body to nothing in 0.2 s, and the event fires at that moment, so the
    // action can swap the pictures while the card is edge-on. Then the body widens again and the
    // card returns to idling.
    card.animator->State("Idle", kit::Bob(body, {0, 3}, 2))
        .State("Buyed", kit::Punch(body))
        .State("Flip", Clip(0.4f)
                           .ScaleXY(body, {{0, {1, 1}}, {0.2f, {0, 1}, Ease::InQuad}, {0.4f, {1, 1}, Ease::OutQuad}})
                           .Event(0.2f, card, &ShopStuffCard::_EndFlip))
        .Then("Flip", "Idle");
    auto& group = body.Add<CanvasGroup>();
    // A claimed card fades to 0.4 within 0.3 s. Clearing the bool sets full alpha at once, so the
    // next offer of a chain doesn't stay dim.
    card.animator->Toggle("Claim", Clip().Alpha(group, {{0, 1}}), Clip(0.3f).Alpha(group, {{0.3f, 0.4f}}));
    return card;
}

void DressOfferTile(OfferTile& tile, Tone tone) {
    Object& root = tile.object().Sized(kOfferTileSize);
    tile.button = AddSlab(root, tone);
    Object& slab = tile.button->object();
    Object& face = kit::FaceOf(*tile.button);
    Object& goods = kit::Page(face, "goods");
    Animator& animator = *(tile.animator = root.Add<Animator>());
    // The clips scale the slab and leave the root alone, so a hidden or folded tile keeps its own
    // size. "Idle" sets the scale back to 1, which is how `NormalShow` undoes `Hide`.
    animator.State("Idle", Clip().Scale(slab, {{0, 1}}))
        .State("ShopStuffButton_Open", Clip(0.2f).ScaleXY(slab, {{0, {0, 1}}, {0.2f, {1, 1}, Ease::OutQuad}}))
        .State("ShopStuffButton_Close", Clip(0.2f).ScaleXY(slab, {{0, {1, 1}}, {0.2f, {0, 1}, Ease::InQuad}}))
        .State("ShopStuffButton_Hide", Clip().Scale(slab, {{0, 0}}))
        .State("ShopStuffButton_New", kit::Pop(slab, 0, 0.35f))
        .Triggered("Claim", kit::Punch(slab, 0.08f));

    kit::Glow(goods, {0, 16, 250, 180}, palette::Sky.WithAlpha(0.45f));
    tile.ssCard = AddOfferCard(goods, {0, 24, 180, 140});
    tile.txtName = AddHeading(goods, kOfferTileSize);
    tile.txtCount = kit::Title(goods, {0, -56, 240, 42}, {}, 32);
    // Shares the strip under the card with `txtCount`, which `Present` leaves empty for ammo.
    tile.ammoBar = AddUpgradeBar(goods, {4, -61, 190, 30});
    ShowWhile(animator, "Reward_Ammo", tile.ammoBar->object());
    tile.txtCardRems = kit::Paragraph(goods, {Mirrored(-98), 72, 58, 56}, {}, 19);
    tile.txtCardRems->color = palette::Mist;
    const auto discount = kit::Badge(goods, Tone::Danger, {Mirrored(98), 80, 84, 44});
    tile.objDiscount = discount.root.Rotated(Mirrored(-10));
    tile.txtDiscount = discount.text;
    AddOfferPrice(tile, goods);

    // Not hidden here, unlike the goods and the lock, so a tile says that it is coming soon until
    // `Unlock` switches this cover off.
    tile.objEmpty = AddCover(face, "goods/mystery", msg::ComingSoon);
    Object& lock = AddCover(face, "icons/lock", msg::OpensAtLevel);
    tile.txtXPLevelRequire = kit::Amount(lock, "icons/xp", PlatePlace(kOfferTileSize)).text;
    ShowWhile(animator, "Open", goods);
    ShowWhile(animator, "Lock", lock);
}

void DressVideoTile(ShopStuffVideoButton& tile) {
    // Has to come first, as it creates the name label, whose parent is the goods page. The clock
    // goes where the amount would be, which a video offer leaves empty.
    DressOfferTile(tile, Tone::Danger);
    tile.remainingTime = kit::Amount(*tile.txtName->object().parent(), "icons/clock", {0, -60, 200, 32}).text;
}

ShopButton& AddGemPack(Object& shelf, int number) {
    return AddPack(shelf, fmt::format("GemPack{}", number), Tone::Special, fmt::format("goods/gems_{}", number),
                   ResourceType::Toman, number);
}

ShopButton& AddMetalPack(Object& shelf, int number) {
    return AddPack(shelf, fmt::format("MetalPack{}", number), Tone::Primary, fmt::format("goods/metal_{}", number),
                   ResourceType::Gem, number);
}

ShopChestButton& AddChestTile(Object& shelf, int number) {
    const auto kind = static_cast<ChestType>(number + kShopChestOffset);
    Object& root = kit::Box(shelf, fmt::format("Chest{}", number), {0, 0, kOfferTileSize.x, kOfferTileSize.y});
    auto& tile = root.Add<ShopChestButton>();
    tile.btn1 = AddSlab(root, Tone::Gold);
    Object& face = kit::FaceOf(*tile.btn1);
    // The names count from 0 and the chest kinds from 1, hence the step down.
    AddHeading(face, kOfferTileSize, MessaageManager::GetChestName(static_cast<int>(kind) - 1));
    kit::Rays(face, {0, 12, 184, 184}, palette::Yellow.WithAlpha(0.5f));
    Object& chest = kit::Picture(face, ChestPicture(kind), {0, 26, 180, 160}).object();
    // The number is the second at which the shake starts within a loop of 4 s: chest 2 shakes one
    // second after chest 1.
    kit::Animate(chest, Clip(4).With(kit::Shake(chest, 4), static_cast<float>(number)).Loop());
    tile.txtArena = kit::Title(face, {0, -62, 240, 30}, {}, 20);
    tile.txtPrice = AddPrice(face, PlatePlace(kOfferTileSize), "icons/gem").text;
    return tile;
}

void BuildBundleTile(Object& root) {
    constexpr Vec2 kSize{932, 306};
    root.name = "Bundle";
    auto& tile = root.Anchored(Anchor::Top).Sized(kSize).Add<ShopBundleButton>();
    tile.btn = kit::BareButton(root, "btnBundle", {0, 0, kSize.x, kSize.y});
    Object& face = kit::FaceOf(*tile.btn);
    kit::Tile(face, Tone::Special, {0, 0, kSize.x, kSize.y});
    tile.txtTitle = kit::Title(face, {0, 118, 860, 50}, {}, 32);

    // Three cells of 206 and two gaps of 12 make 642, which just fits the width of 646.
    Object& row = kit::Row(face, Mirrored({128, -20, 646, 214}), 12);
    tile.chest = AddBundleGift(row, {});
    AddGiftCount(*tile.chest, "X1");
    tile.txtGem = AddGiftCount(AddBundleGift(row, "goods/gems_4"));
    tile.txtMetal = AddGiftCount(AddBundleGift(row, "goods/metal_3"));
    // The whole cell, so that a bundle without metal loses the picture and the count together.
    tile.rctMetal = tile.txtMetal->object().parent();

    // Before mirroring, the gifts reach from -195 to 451. The widest part of this column, the
    // timer with 236, ends at -208 and so stays 13 clear of them.
    const float side = Mirrored(-326);
    const auto value = kit::Badge(face, Tone::Danger, {side, 48, 220, 58});
    kit::Animate(value.root.Rotated(4), kit::Pulse(value.root));
    tile.txtValue = value.text;
    tile.txtTimer = kit::Amount(face, "icons/clock", {side, -18, 236, 30}).text;
    tile.txtPrice = AddPrice(face, {side, -88, 226, 68}, "icons/toman").text;

    tile.anim = root.Add<Animator>();
    tile.anim->State("ShopBoundleShow", kit::Pop(root, 0.6f)).State("ShopBoundleDisable", kit::Shrink(root));
}

void BuildOccasionTile(Object& root, Vec2 size) {
    const Vec2 poster = size - Vec2{16, 16};
    root.name = "OccasionPack";
    auto& tile = root.Anchored(Anchor::Top).Sized(size).Add<ShopOccasionPack>();
    tile.button = kit::BareButton(root, "btnOccasionPack", {0, 0, poster.x, poster.y});
    Object& face = kit::FaceOf(*tile.button);
    kit::Panel(face, "kit/night", {0, 0, poster.x, poster.y});
    tile.imgBackGround = kit::Panel(face, {}, {0, 0, poster.x, poster.y});

    // Every poster keeps its right side clear for these.
    const float column = poster.x / 2 - 128;
    // The widest part, 226, ends 15 inside the poster's edge. A tile 600 wide has a poster of 584,
    // so the column's centre is at 164 and the name runs from 51 to 277.
    tile.txtName = kit::Title(face, {column, 88, 226, 46}, {}, 29);
    // Rewards, price and stamp start hidden under the spinner: `ShowPoster` brings the rewards,
    // `Enable` the price of an unused pack, and `Complete` the stamp.
    tile.objRewards = kit::Column(face, {column, 14, 220, 88}, 4).Hidden();
    tile.txtGemReward = kit::Amount(*tile.objRewards, "icons/gem", {0, 0, 220, 38}).text;
    tile.txtMetalReward = kit::Amount(*tile.objRewards, "icons/metal", {0, 0, 220, 38}).text;
    tile.objPrice = AddPlate(face, {column, -76, 200, 58}).Hidden();
    tile.txtPrice = kit::Title(*tile.objPrice, {0, 3, 176, 40});
    kit::Animate(*tile.objPrice, kit::Pulse(*tile.objPrice));
    // Takes the place of the price plate, which `Enable` hides once the pack is used.
    tile.objBuyed = AddClaimedStamp(root, {column, -76, 200, 48}).Hidden();
    tile.objLoading = kit::Spinner(root, {0, 0, 72, 72});
}
