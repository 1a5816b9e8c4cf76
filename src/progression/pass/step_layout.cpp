/*
 * Builds the objects and animators for one step of a season's strip: the free tile, the premium
 * tile and the bar between steps. Both tiles come from one shared builder, and the premium one
 * adds sparks to its background. Each builder creates its pictures first and then the clips that
 * switch them, because the clips refer to objects that must already exist. From then on the looks
 * are driven by named bools on the animator, so these names must match the ones the tile and bar
 * components set.
 */
#include "progression/pass/step_layout.h"

#include "engine/core/lists.h"
#include "garage/ammo/ammo_look.h"
#include "msg/pass.h"
#include "progression/pass/pass_bar.h"
#include "progression/pass/pass_tile.h"
#include "progression/road_layout.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"

namespace {

using when::Is;
using when::Not;

constexpr kit::Place kTile{0, 0, 184, 188};
constexpr kit::Place kPrize{0, 0, 140, 116};
constexpr kit::Place kStepMark{0, 0, 68, 68};

// Three cards in a fan, which could be any of their kind.
Object& AddCardFan(Object& prize, Tone tone, const Sprite& face, float faceSize = 52) {
    Object& fan = kit::Box(prize, "cards");
    // The leaning cards come first and the upright one last, so the middle card lies over both.
    // Side -1 puts a card at x -26, y -4, turned by 16; side 1 mirrors it; side 0 leaves it
    // centred and straight.
    for (const float side : {-1.f, 1.f, 0.f}) {
        Image& card = kit::Tile(fan, tone, {side * 26, -std::abs(side) * 4, 70, 94});
        card.detailScale = 0.6f;
        card.object().Rotated(-side * 16);
        kit::Panel(card.object(), "kit/night", {0, 3, 56, 72}).detailScale = 0.4f;
    }
    // The face belongs to the fan and not to a card, so it stays upright and may be wider than the
    // 70 of a card, as the tank's 112 is.
    kit::Picture(fan, face, {0, 3, faceSize, faceSize});
    return fan;
}

// One picture for every kind of reward, each shown by its bool.
void AddPrizes(Object& prize, BattlePassButton& tile) {
    Object& chests = kit::Box(prize, "chests");
    for (int i = 0; i < Count(tile.chestIcons); ++i) {
        // Relies on the pass chests having consecutive enum values: icon 2 takes the kind two
        // above PassChest1.
        const auto kind = static_cast<ChestType>(static_cast<int>(ChestType::PassChest1) + i);
        // All four icons stay switched on here. IsChest only switches the box around them, so the
        // tile keeps them to pick out one.
        tile.chestIcons[i] = kit::Picture(chests, ChestPicture(kind), {0, 4, 144, 128}).object();
    }
    tile.imgAvatar = kit::Picture(prize, {}, {0, 0, 104, 104});
    // The pairs hold references, and a braced list is evaluated from left to right, so the
    // pictures are created in the order of the rows.
    const std::pair<const char*, Object&> prizes[] = {
        {"IsChest", chests},
        {"IsAvatar", tile.imgAvatar->object()},
        {"IsMetal", kit::Picture(prize, "goods/metal_2", kPrize).object()},
        {"IsGem", kit::Picture(prize, "goods/gems_2", kPrize).object()},
        {"IsRandomAmmo1", AddCardFan(prize, AmmoTone(AmmoType::Ligh), "kit/question")},
        {"IsRandomAmmo2", AddCardFan(prize, AmmoTone(AmmoType::Medium), "kit/question")},
        {"IsRandomAmmo3", AddCardFan(prize, AmmoTone(AmmoType::Heavy), "kit/question")},
        {"IsRandomTank", AddCardFan(prize, Tone::Confirm, TankPicture(1), 112)},
    };
    // The kind of reward has its own layer, so it is chosen independently of the claim states. No
    // transition leads out of a kind: the first one picked stays.
    AnimatorLayer& kinds = tile.animator->AddLayer().State("Unknown");
    for (const auto& [kind, picture] : prizes) {
        // Hidden() switches the picture off during building, so nothing shows while the layer is
        // in Unknown.
        kinds.State(kind, Clip().Active(picture.Hidden(), {{0, true}})).Transition("Unknown", kind, {Is(kind)});
    }
}

BattlePassButton& BuildTile(Object& root) {
    auto& tile = root.Anchored(Anchor::Left).Add<BattlePassButton>();
    Object& halo = kit::Rays(root, {0, 0, 330, 330}).object().Hidden();
    tile.button = kit::BareButton(root, "btnReward", kTile);
    Object& card = kit::Box(kit::FaceOf(*tile.button), "card", kTile);
    tile.imgBack = kit::Tile(card, Tone::Primary, kTile);
    tile.sprAvatarCard = kit::Surface("tile", Tone::Confirm);
    kit::Glow(card, {0, 22, 176, 140}, palette::White.WithAlpha(0.75f));
    Object& prize = kit::Box(card, "prize", {0, 24});
    tile.txtName = kit::Title(card, {0, -56, 164, 38}, {}, 22);
    tile.txtCardCount = kit::Title(card, {48, -18, 76, 40}, {}, 30);

    // The shade reuses the background's sprite, so the half-transparent black keeps the outline of
    // the tile. It comes after the prize and the labels but before the marks, which therefore stay
    // bright.
    Image& shade = kit::Panel(card, tile.imgBack->sprite, kTile);
    shade.color = palette::Black.WithAlpha(0.5f);
    const kit::Place corner{-74, 78, 52, 52};
    Object& lock = kit::Picture(card, "icons/lock", corner).object();
    Object& clock = kit::Picture(card, "icons/clock", {74, 78, 46, 46}).object();
    Object& claim = kit::Badge(card, Tone::Confirm, {0, 92, 124, 38}, msg::PassClaim).root.Hidden();
    Object& tick = kit::Badge(card, Tone::Confirm, {0, 18, 72, 72}).root.Hidden();
    kit::Picture(tick, "kit/check", {0, 2, 46, 46});
    Object& confetti = AddConfettiBurst(root, {}, 26, 520).Hidden();

    // Creating this lambda also hides the shade, through the capture of dim. Each look sets all
    // four pictures, so that none is left over from the state before. Waiting has no clip and
    // relies on all four being hidden at the start.
    const auto look = [&, &dim = shade.object().Hidden()](bool claimable, bool claimed) {
        return Clip()
            .Active(halo, {{0, claimable}})
            .Active(claim, {{0, claimable}})
            .Active(dim, {{0, claimed}})
            .Active(tick, {{0, claimed}});
    };
    tile.animator = root.Add<Animator>();
    // A tile that leaves Waiting through Claimed just appears dimmed and ticked. One claimed from
    // Claimable goes through Claiming, which adds the pop and the confetti, and stays there.
    tile.animator->State("Waiting")
        .State("Claimable", kit::Bob(prize, {0, 7}, 1).With(kit::Pulse(claim, 0.1f)).With(look(true, false)))
        .State("Claiming", kit::Pop(tick).With(look(false, true)).Active(confetti, {{0, true}}))
        .State("Claimed", look(false, true))
        .Transition("Waiting", "Claimed", {Is("Claimed")})
        .Transition("Waiting", "Claimable", {Is("Init"), Is("Ready"), Is("Available"), Not("Locked")})
        .Transition("Claimable", "Claiming", {Is("Claimed")});
    // The first clip is for false and the second for true. The lock shows while Locked is set, but
    // the clock shows while Available is not, and both can be seen together because they sit on
    // opposite sides.
    tile.animator->Toggle("Locked", Clip().Active(lock, {{0, false}}), Clip().Active(lock, {{0, true}}));
    tile.animator->Toggle("Available", Clip().Active(clock, {{0, true}}), Clip().Active(clock, {{0, false}}));
    // Has to follow the creation of the animator, to which it adds a layer. The pictures still end
    // up under the shade, since their box was made earlier.
    AddPrizes(prize, tile);
    return tile;
}

}  // namespace

void BuildFreePassTile(Object& root) {
    BuildTile(root);
}

void BuildPremiumPassTile(Object& root) {
    Object& card = BuildTile(root).imgBack->object();
    for (const Vec2 at : {Vec2{-62, 52}, Vec2{66, 30}}) {
        // The left spark gets 1.3 and the right one 1.9, so that the two do not pulse in step.
        Object& sparkle = kit::Picture(card, "fx/spark", {at.x, at.y, 26, 26}).object();
        kit::Animate(sparkle, kit::Pulse(sparkle, -0.7f, at.x < 0 ? 1.3f : 1.9f));
    }
}

void BuildPassBar(Object& root) {
    constexpr float kWidth = 235;
    auto& step = root.Anchored(Anchor::Left).Pivoted(Anchor::Left).Sized(kWidth, 36).Add<BattlePassBar>();
    const auto track = kit::Bar(root, Tone::Gold, {0, 0, kWidth, 36});
    step.objBarBack = track.root.Stretched(18, 0, 18, 0);
    step.bar = track.fill;
    step.txtValue = track.text;
    kit::Picture(track.text.object().At(-4, 0).Sized(110, 44), "icons/pass_star", {-50, 1, 36, 36});

    const auto price = kit::PriceButton(root, "btnBuy", Tone::Confirm, "icons/gem", {38, 0, 132, 60, Anchor::Left});
    step.btnBuy = price.button;
    step.txtPrice = price.amount;

    Object& mark = kit::Box(root, "mark", {0, 0, 0, 0, Anchor::Left});
    // The dark badge is never switched. The gold and green ones lie over it, and the number comes
    // last so that no badge covers it.
    kit::Badge(mark, Tone::Dark, kStepMark);
    step.objReady = kit::Badge(mark, Tone::Gold, kStepMark).root;
    step.objClaimed = kit::Badge(mark, Tone::Confirm, kStepMark).root;
    step.txtStep = kit::Title(mark, {0, 1, 52, 52}, {}, 30);

    // The number steps aside for the buy button.
    const auto look = [&](bool buy, bool ready, bool claimed) {
        // Every look sets all four tracks, since the states can follow one another in any order:
        // going from Buy to Ready has to bring the mark back to 0 and remove the button.
        return Clip()
            .Position(mark, {{0, {buy ? -46.f : 0.f, 0}}})
            .Active(price.button.object(), {{0, buy}})
            .Active(*step.objReady, {{0, ready}})
            .Active(*step.objClaimed, {{0, claimed}});
    };
    step.animator = root.Add<Animator>();
    step.animator->keepStateWhenInactive = true;
    // The Not conditions rank the states, so at most one transition fits at a time: with Buy and
    // Ready both set, Ready wins, and Claimed beats both. Only Buy also waits for Init.
    step.animator->State("Ahead")
        .State("Buy", kit::Pop(price.button.object()).With(look(true, false, false)))
        .State("Ready", kit::Punch(mark, 0.35f).With(look(false, true, false)))
        .State("Claimed", kit::Punch(mark).With(look(false, false, true)))
        .Transition(kAnyState, "Buy", {Is("Init"), Is("Buy"), Not("Ready"), Not("Claimed")})
        .Transition(kAnyState, "Ready", {Is("Ready"), Not("Claimed")})
        .Transition(kAnyState, "Claimed", {Is("Claimed")});
}
