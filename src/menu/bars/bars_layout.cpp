/*
 * Builds the bars and counters out of kit parts and connects them to the controllers that animate
 * them. The resource bar is one strip of XP, trophies, metal and gems; its builder also registers
 * where reward icons land, hangs the level-up popup on it and adds the slide animation. The other
 * functions each make a single bar or icon flight for a caller, who then sets its values. Bars
 * with two colours get their second fill from `AddSecondFill`, and which of the two is in front
 * matters to the controller.
 */
#include "menu/bars/bars_layout.h"

#include "menu/bars/coin_motion.h"
#include "menu/bars/counter_bar.h"
#include "menu/bars/progress_bars.h"
#include "menu/bars/resource_bar.h"
#include "progression/levels/level_up.h"
#include "progression/levels/levels_layout.h"
#include "ui/kit/kit.h"
#include "ui/rewards/icon_flight.h"

namespace {

constexpr float kCounterHeight = 44;

// One more fill in the same track, over the first.
Image& AddSecondFill(const kit::BarParts& bar, Tone tone) {
    Object& first = bar.fill.object();
    // The inset comes from the first fill's size: a `sizeDelta.y` of -8 gives 4.
    Object& second = bar.root.AddChild("second fill").Stretched(-first.sizeDelta.y / 2);
    // Placed right after the first fill, so that siblings which followed that fill now follow this
    // one too.
    second.SetSiblingIndex(first.SiblingIndex() + 1);
    auto& fill = second.Add<Image>(kit::Surface("bar", tone));
    fill.detailScale = bar.fill.detailScale;
    fill.fillAmount = bar.fill.fillAmount = 0;
    return fill;
}

StorageBarController& AddCounting(Object& root, Label& text) {
    auto& counter = root.Add<StorageBarController>();
    counter.text = text;
    // The controller's own default is 27, which a fresh counter would otherwise count to.
    counter.Value = 0;
    return counter;
}

struct Counter {
    StorageBarController& bar;
    Button& button;
    Object& icon;
};

// The whole pill is its button.
Counter AddCounter(Object& strip, const char* name, const Sprite& icon, float x, float width) {
    // The button is 12 taller than the pill it shows, 56 against 44, which makes it easier to hit.
    Button& button = kit::BareButton(strip, name, {x, 0, width, kCounterHeight + 12, Anchor::Left});
    const auto pill = kit::Counter(kit::FaceOf(button), icon, {0, 0, width, kCounterHeight});
    StorageBarController& bar = AddCounting(pill.root, pill.text);
    bar.Unlimited = true;
    return {bar, button, pill.icon.object()};
}

Counter AddShopCounter(Object& strip, const char* name, const Sprite& icon, float x, float width) {
    const Counter counter = AddCounter(strip, name, icon, x, width);
    Object& text = counter.bar.text->object();
    // Narrows the number to leave room for the icon and the plus tile: a counter 216 wide keeps
    // 124 for its text.
    text.At(0, 0).Sized(width - 92, kCounterHeight);
    Object& plus = kit::Tile(counter.bar.object(), Tone::Confirm, {-20, 0, 44, 46, Anchor::Right}).object();
    plus.Require<Image>().detailScale = 0.6f;
    kit::Picture(plus, "kit/plus", {0, 2, 28, 28});
    return counter;
}

// Fills in the XP fields of `bar` and returns the level star, which the caller registers as the
// place where XP icons land.
Object& AddExperience(Object& strip, ResourceBarController& bar) {
    bar.btnXP = kit::BareButton(strip, "btnXP", {580, 0, 240, kCounterHeight + 12, Anchor::Left});
    const auto track = kit::Bar(kit::FaceOf(*bar.btnXP), Tone::Primary, {8, 0, 220, 38});
    track.text.object().At(10, 0).Sized(160, 44);
    bar.barXP = AddCounting(track.root, track.text);
    bar.barXP->Bar = track.fill;
    // The text counts from the start of the level: with Min 100, Max 250 and Value 160 it reads
    // 60/150.
    bar.barXP->MinusMin = true;
    Object& star = kit::Picture(track.root, "menu/level_star", {0, 0, 68, 68, Anchor::Left}).object();
    bar.txtLevel = kit::Title(star, {0, -2, 40, 34}, {}, 21);
    return star;
}

void BuildResourceBar(Object& root) {
    root.name = "ResourceBar";
    Object& screen = kit::Screen(root, "ResourceCanvas", layer::ResourceBar);
    Object& strip = kit::Box(screen, "strip", {0, -kResourceBarHeight / 2 - 2, screen.Size().x, 0, Anchor::Top});
    auto& bar = root.Add<ResourceBarController>();
    auto& positions = root.Add<CollectorPositions>();

    positions._XPRectTransform = AddExperience(strip, bar);
    const Counter trophies = AddCounter(strip, "trophies", "icons/trophy", 804, 150);
    const Counter metal = AddShopCounter(strip, "btnMetalShop", "icons/metal", 1020, 216);
    const Counter gems = AddShopCounter(strip, "btnGemShop", "icons/gem", 1252, 184);
    bar.barTrophy = trophies.bar;
    bar.barMetal = metal.bar;
    bar.btnMetalShop = metal.button;
    bar.barGem = gems.bar;
    bar.btnGemShop = gems.button;
    // Icons fly to the picture in the counter, not to the middle of the pill.
    positions._metalRectTransform = metal.icon;
    positions._gemRectTransform = gems.icon;

    bar.showLevelUp.Bind(&AddLevelUpPopup(root), &XPLevelupController::Show);

    // The strip's centre lies 38 below the top edge, so moving it up by 92 puts it 54 above. The
    // star, 68 high, reaches 34 below that centre and is then fully out of sight.
    const Vec2 away{0, kResourceBarHeight + 20};
    bar.anim = root.Add<Animator>();
    bar.anim->Layer().Toggle("Show", kit::SlideOut(strip, away), kit::SlideIn(strip, away));
}

}  // namespace

void AddResourceBar(Object& scene) {
    if (!ResourceBarController::instance) Instantiate(BuildResourceBar, scene);
}

TwoPartBarController& AddTwoPartBar(Object& parent, Tone tone, kit::Place place) {
    const auto parts = kit::Bar(parent, Tone::Confirm, place);
    auto& bar = parts.root.Add<TwoPartBarController>();
    bar.Bar2 = parts.fill;
    // The fill for the current value has to be in front: at 400 and 500 of 1000 it covers 0.4 of
    // the track, and the fill behind it shows only from 0.4 to 0.5, as the increment.
    bar.Bar1 = AddSecondFill(parts, tone);
    bar.txtValue = parts.text;
    bar.centerText = true;
    bar.textCenterAnchore = place.height * 0.4f;

    // Each number gets one side of the plus. In a bar of 300 by 40 the gap is 16 and `half` is
    // 134, so the increment is centred at 83 and runs from 16 to 150.
    const float half = place.width / 2 - bar.textCenterAnchore;
    parts.text.object().sizeDelta.x = half;
    Label& plus = kit::Title(parts.root, {0, 0, place.height, place.height + 8}, "+", parts.text.size);
    // The increment is a child of the plus, so showing or hiding the plus does the same for both.
    bar.splitRT = plus.object().Hidden();
    bar.txtIncreament =
        kit::Title(plus.object(), {bar.textCenterAnchore + half / 2, 0, half, place.height + 8}, {}, plus.size);
    bar.txtIncreament->align = TextAlign::Left;
    plus.color = bar.txtIncreament->color = palette::Lime;
    return bar;
}

TwoColorBar& AddTwoColorBar(Object& parent, kit::Place place) {
    const auto parts = kit::Bar(parent, Tone::Primary, place);
    auto& bar = parts.root.Add<TwoColorBar>();
    bar.Bar1 = parts.fill;
    // Here the second fill is the one for a full bar, the reverse of the two-part bar; the
    // controller shows one of them at a time.
    bar.Bar2 = AddSecondFill(parts, Tone::Confirm);
    bar.txtValue = parts.text;
    return bar;
}

UpgradeBar& AddUpgradeBar(Object& parent, kit::Place place, bool arrow) {
    const auto parts = kit::Bar(parent, Tone::Primary, place);
    auto& bar = parts.root.Add<UpgradeBar>();
    bar.Bar1 = parts.fill;
    bar.Bar2 = AddSecondFill(parts, Tone::Confirm);
    bar.txtValue = parts.text;
    bar.ShowMax = true;
    if (arrow) {
        const float size = place.height * 1.3f;
        // Starts hidden; the bar shows it once the value reaches the maximum.
        Object& ready = kit::Picture(parts.root, "icons/upgrade", {4, 1, size, size, Anchor::Left}).object().Hidden();
        kit::Animate(ready, kit::Bob(ready, {0, 3}, 0.7f));
        bar.objLevelupOn = ready;
    }
    return bar;
}

CoinMotion& AddCoinMotion(Object& parent, const Sprite& icon) {
    auto& motion = parent.AddChild("CoinMotion").Add<CoinMotion>();
    motion.icon = IconLayout(icon);
    // With `start` left unset, both ways of choosing the start lead to this same object.
    motion.startRect = motion.object();
    motion.duration = 1;
    motion.easeType = Ease::InQuad;
    motion.endTelorence = 30;
    return motion;
}
