/*
 * Builds the templates for reward cards in each of their uses, and the particle burst that chests
 * and bundle items share. A large card is a tree of halo, burst, flying card and words, run by one
 * animator: it waits, flies in, turns over and then floats until it is dismissed. Epic cards
 * tremble between the flight and the turn. A cell of the totals has just the front and a pop.
 * `RewardCards` picks the colours and returns functions that do the building later.
 */
#include "shop/reveals/reward_card_layout.h"

#include "engine/particles/particle_system.h"
#include "msg/common.h"
#include "shop/reveals/reward_card.h"
#include "ui/kit/kit.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr Vec2 kCardSize{216, 296};
// Close to the proportions of the large card, so `AddFront` can lay out both.
constexpr Vec2 kCellSize{90, 123};
constexpr float kFlightSeconds = 0.3f;
constexpr float kSuspenseSeconds = 0.62f;  // with the flight, as long as the rising sound
constexpr float kHalfFlipSeconds = 0.09f;
// The count starts once the card has nearly settled from its turn, and `Flip` takes its length
// from these two values.
constexpr float kCountDelay = 0.35f;
constexpr float kCountSeconds = 0.8f;

// What sets one reward's card apart from another's; `RewardCards` holds the full table.
struct Look {
    ShopStuffType kind;
    Tone tone;
    Color light;
    bool epic = false;  // trembles face down before it turns
};

// What a large card's clips move.
struct Rig {
    Object& halo;
    Object& card;
    Object& back;
    Object& front;
    Object& burst;
    Object& words;
};

Object& AddFront(ChestItemController& item, Object& parent, const Look& look, Vec2 size) {
    const auto card = kit::Card(parent, look.tone, {0, 0, size.x, size.y});
    card.badge.root.Hidden();
    item.icon = card.picture;
    if (look.kind == ShopStuffType::Tank) card.picture.object().Scaled(1.2f);
    // An avatar has no amount: its caption is fixed and `textMesh` stays null, which makes
    // `Describe` skip the number.
    if (look.kind == ShopStuffType::Avatar) {
        card.caption.text = Text(msg::New);
    } else {
        item.textMesh = card.caption;
    }

    // Scales the marker with the card, but keeps it legible on small ones. A large card gives 216
    // / 150 = 1.44 and a marker about 101 wide; a cell would give 0.6, is raised to 0.8, and gets
    // one 56 wide.
    const float unit = std::max(size.x / 150, 0.8f);
    Object& marker =
        kit::Badge(card.root, Tone::Danger, {24 * unit, -6 * unit, 70 * unit, 32 * unit, Anchor::TopLeft}, msg::New)
            .root;
    // Hidden until `Describe` finds that the reward is new.
    kit::Animate(marker.Rotated(14).Hidden(), kit::Pulse(marker, 0.12f, 0.7f));
    item.newMarker = marker;
    return card.root;
}

Object& AddBack(Object& parent, const Look& look) {
    Object& back = kit::Tile(parent, look.tone, {0, 0, kCardSize.x, kCardSize.y}).object();
    back.Require<Image>().detailScale = 2;
    back.AddChild("inlay").Stretched(16, 30, 16, 16).Add<Image>(Sprite("kit/night"));
    kit::Glow(back, {0, 6, 180, 180}, look.light);
    kit::Picture(back, "icons/star", {0, 6, 116, 116});
    return back;
}

void AddCardBar(ChestItemController& item, Object& words) {
    item.txtLevel = kit::Title(words, {kit::Mirrored(180), -250, 130, 44}, {}, 26);
    const auto parts = kit::Bar(words, Tone::Primary, {kit::Mirrored(-60), -250, 330, 44});
    // A second fill of the same size over the first. `SpriteUpgradeBar` shows one or the other,
    // and this one only when the goal is met, so it never needs a partial fill.
    auto& full =
        parts.root.AddChild("full").Sized(parts.fill.object().Size()).Add<Image>(kit::Surface("bar", Tone::Confirm));
    full.detailScale = parts.fill.detailScale;
    // `full` was added after the text and would cover it otherwise.
    parts.text.object().BringToFront();
    kit::Picture(parts.root, "icons/cards", {kit::Mirrored(-165), 2, 60, 60});
    item.bar = parts.root.Add<SpriteUpgradeBar>();
    item.bar->objBlue = parts.fill;
    item.bar->objGreen = full;
    item.bar->txt = parts.text;
}

Object& AddWords(ChestItemController& item, Object& root, const Look& look, RewardCardUse use) {
    Object& words = root.AddChild("words");
    item.txtAmmoName = kit::Title(words, {0, 206, 760, 80}, {}, 50);
    item.txtAmmoType = kit::Title(words, {0, -180, 420, 48}, {}, 30);
    item.txtAmmoType->color = palette::Cream;
    // Cards from a chest and avatars have nothing to count, so their level, bar and counter stay
    // null. `ShowOnlyCard` writes to the bar and level of ammo and tanks without testing them, so
    // it needs a template made for `Alone`.
    if (use != RewardCardUse::Alone || look.kind == ShopStuffType::Avatar) return words;

    if (look.kind == ShopStuffType::Metal || look.kind == ShopStuffType::Gem) {
        const char* icon = look.kind == ShopStuffType::Metal ? "icons/metal" : "icons/gem";
        item.txtvalue = kit::Counter(words, icon, {0, -215, 280, 60}).text;
    } else {
        AddCardBar(item, words);
    }
    return words;
}

// `from` is relative to the card's resting place, so both entrances end at the same spot, upright
// and at full size.
Clip Arrival(const Rig& rig, Vec2 from) {
    return Clip(kFlightSeconds)
        .Offset(rig.card, {{0, from}, {kFlightSeconds, {}, Ease::OutBack}})
        .ScaleXY(rig.card, {{0, {0.15f, 0.15f}}, {kFlightSeconds, {1, 1}, Ease::OutQuad}})
        .Rotation(rig.card, {{0, -200}, {kFlightSeconds, 0, Ease::OutCubic}});
}

Clip Suspense(const Rig& rig) {
    constexpr int kTrembles = 14;
    Keyframes<float> tremble;
    for (int i = 0; i < kTrembles; ++i) {
        const float share = static_cast<float>(i) / kTrembles;
        tremble.push_back({share * kSuspenseSeconds, share * (i % 2 ? 9.f : -9.f)});
    }
    // Brings the card upright again, so that the turn doesn't start from a tilt.
    tremble.push_back({kSuspenseSeconds, 0});
    return Clip(kSuspenseSeconds)
        .Rotation(rig.card, tremble)
        .ScaleXY(rig.card, {{0, {1, 1}}, {kSuspenseSeconds, {1.15f, 1.15f}, Ease::InQuad}})
        .Scale(rig.halo, {{0, 0}, {kSuspenseSeconds, 0.6f}});
}

// The turn is faked by squeezing the width. At `kTurn` it is zero, and in that instant the back is
// swapped for the front, so the swap can't be seen; the burst and its sound fall on the same
// moment. `fill` then runs from 0.35 to 1.15 seconds, and the clip lasts 1.25 so that `Float`
// can't cut the count short.
Clip Flip(ChestItemController& item, const Rig& rig, bool epic) {
    constexpr float kTurn = kHalfFlipSeconds;
    return Clip(kCountDelay + kCountSeconds + 0.1f)
        .ScaleXY(rig.card, {{0, {1, 1}},
                            {kTurn, {0, 1.1f}, Ease::InSine},
                            {2 * kTurn, {1.2f, 1.2f}, Ease::OutSine},
                            {0.4f, {1, 1}, Ease::OutBack}})
        .Active(rig.back, {{0, true}, {kTurn, false}})
        .Active(rig.front, {{0, false}, {kTurn, true}})
        .Active(rig.burst, {{0, false}, {kTurn, true}})
        .Scale(rig.halo, {{kTurn, 0.5f}, {0.4f, 1, Ease::OutBack}})
        .Scale(rig.words, {{kTurn, 0.7f}, {0.35f, 1, Ease::OutBack}})
        .Alpha(rig.words, {{kTurn, 0}, {0.25f, 1}})
        .Field(item, &ChestItemController::fill, {{kCountDelay, 0}, {kCountDelay + kCountSeconds, 1, Ease::OutQuad}})
        .Event(kTurn, item,
               epic ? &ChestItemController::_EpicDisplayerBurst_SFX : &ChestItemController::_DisplayerBurst_SFX);
}

void AddMotion(ChestItemController& item, const Rig& rig, bool epic) {
    Object& root = item.object();
    // Both entrances are the same flight from different depths: from the chest's mouth for
    // `Show1`, from just below for `Show2`. Epic cards also start their rising sound here, as it
    // has to span the flight and the trembling.
    const auto entrance = [&](Vec2 from) {
        Clip clip = Arrival(rig, from);
        if (epic) clip.Event(0, item, &ChestItemController::_EpicDisplayerStart_SFX);
        return clip;
    };
    // Where both entrances lead. A plain card has a `Suspense` state too, but nothing takes it
    // there.
    const char* landed = epic ? "Suspense" : "Flip";
    item.animator = root.Add<Animator>();
    // Holds the card until `Show1` or `Show2` is set. The strings in `when::Is` must match those
    // that `ChestItemController` passes to `SetBool`.
    item.animator->State("Waiting")
        .State("Show1", entrance({0, -kChestDepth}))
        .State("Show2", entrance({0, -120}))
        .State("Suspense", Suspense(rig))
        .State("Flip", Flip(item, rig, epic))
        .State("Float", kit::Bob(rig.card, {0, 8}, 2.2f))
        .State("Gone", kit::FadeOut(root, 0.15f).With(kit::SlideOut(rig.card, {0, 90}, 0.15f)))
        .Transition(kAnyState, "Gone", {when::Is("Hide1")})
        .Transition(kAnyState, "Gone", {when::Is("Tap")})
        .Transition("Waiting", "Show1", {when::Is("Show1")})
        .Transition("Waiting", "Show2", {when::Is("Show2")})
        .Then("Show1", landed)
        .Then("Show2", landed)
        .Then("Suspense", "Flip")
        .Then("Flip", "Float");
}

void BuildLargeCard(Object& root, const Look& look, RewardCardUse use) {
    root.name = "RewardCard";
    auto& item = root.Add<ChestItemController>();
    Object& halo = root.AddChild("halo").Scaled(0);
    kit::Rays(halo, {0, 0, 760, 760}, look.light.WithAlpha(look.epic ? 0.85f : 0.5f));
    kit::Glow(halo, {0, 0, 520, 560}, look.light);
    Object& burst = AddBurst(root, look.light, look.epic);
    // Zero scale keeps the card out of sight until its flight begins.
    Object& card = root.AddChild("flying").Scaled(0);
    Object& back = AddBack(card, look);
    Object& front = AddFront(item, card, look, kCardSize).Hidden();
    // The words hang on the root and not on the flying card, so they don't spin or get squeezed
    // with it.
    Object& words = AddWords(item, root, look, use);
    // Lets the clips fade all the words as one; they stay invisible until `Flip` raises the alpha.
    words.Add<CanvasGroup>().alpha = 0;
    // The braces fill `Rig` by position and all its members are `Object&`, so a wrong order would
    // compile and move the wrong parts.
    AddMotion(item, {halo, card, back, front, burst, words}, look.epic);
}

// The cell gets no `animator` and no name labels, so only `Describe` is meant for it; `Show`,
// `Hide` and `ShowOnlyCard` all use the animator.
void BuildTotalCell(Object& root, const Look& look) {
    root.name = "RewardTotal";
    auto& item = root.Add<ChestItemController>();
    AddFront(item, root, look, kCellSize);
    kit::Animate(root, kit::Pop(root).Event(0, item, [] { PlayUiSound("cardFlip"); }));
}

}  // namespace

RewardTemplates RewardCards(RewardCardUse use) {
    // `look` and `use` are copied into the template, which outlives this call.
    const auto card = [use](Look look) -> Template {
        if (use == RewardCardUse::Total) return [look](Object& root) { BuildTotalCell(root, look); };
        return [look, use](Object& root) { BuildLargeCard(root, look, use); };
    };
    // The three ammo entries share one kind and differ in tone and light. Heavy ammo and tanks are
    // the epic ones, with the trembling, the stronger rays and the grand burst.
    return {.metal = card({ShopStuffType::Metal, Tone::Neutral, palette::Mist}),
            .gem = card({ShopStuffType::Gem, Tone::Confirm, palette::Lilac}),
            .lightAmmo = card({ShopStuffType::Ammo, Tone::Primary, palette::Sky}),
            .mediumAmmo = card({ShopStuffType::Ammo, Tone::Gold, palette::Yellow}),
            .heavyAmmo = card({ShopStuffType::Ammo, Tone::Special, palette::Lilac, true}),
            .tank = card({ShopStuffType::Tank, Tone::Danger, palette::Coral, true}),
            .avatar = card({ShopStuffType::Avatar, Tone::Confirm, palette::Lime})};
}

// The burst comes back hidden, and its particles fire at time zero, so activating it is what sets
// it off. A grand one throws 30 stars in place of 16 and adds confetti.
Object& AddBurst(Object& parent, Color color, bool grand) {
    Object& burst = parent.AddChild("burst").Hidden();
    const auto add = [&burst](const char* name, ParticleSettings settings) {
        // Set here for every part, so the particles move along when the parent does, as when the
        // chest sinks while it opens.
        settings.space = ParticleSpace::Local;
        burst.AddChild(name).Add<ParticleSystem>(std::move(settings));
    };
    add("flash", {.sprite = "fx/glow",
                  .blend = Blend::Additive,
                  .bursts = {{0, 1}},
                  .lifetime = 0.35f,
                  .size = 800,
                  .sizeOverLife = {0.4f, 1},
                  .alphaOverLife = {1, 0}});
    add("ring", {.sprite = "fx/ring",
                 .bursts = {{0, 1}},
                 .lifetime = 0.4f,
                 .size = 720,
                 .startColors = {color},
                 .sizeOverLife = {0.2f, 0.75f, 1},
                 .alphaOverLife = {1, 0}});
    add("stars", {.sprite = "fx/star",
                  .bursts = {{0, grand ? 30 : 16}},
                  .lifetime = {0.5f, 1},
                  .speed = {600, 1300},
                  .size = {20, 46},
                  .spin = {-300, 300},
                  .drag = 3,
                  .startColors = {color, palette::White}});
    if (!grand) return burst;
    add("confetti", {.sprite = "fx/confetti",
                     .bursts = {{0, 60}},
                     .lifetime = {1.4f, 2.4f},
                     .speed = {500, 1500},
                     .size = {14, 26},
                     .rotation = {0, 360},
                     .spin = {-500, 500},
                     .spread = 220,
                     .gravity = {0, -500},
                     .drag = 2.2f,
                     .startColors = {palette::Yellow, palette::Sky, palette::Coral, palette::Lime}});
    return burst;
}
