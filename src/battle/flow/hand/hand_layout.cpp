/*
 * Builds the hand's part of the screen and connects it to a `BattleDeckManager`. `AddHand` sets
 * out the piles, the fan and the rage card's place, then gives the manager references to them, to
 * the counts, the rage bar, the fire button and the display of a card's cost in health. The rage
 * card is built at once, while the other cards are left as a template for the manager. The helpers
 * only create objects; what happens in play is up to the components they set up.
 */
#include "battle/flow/hand/hand_layout.h"

#include "battle/flow/hand/battle_card.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/flow/hand/card_layout.h"
#include "battle/flow/hand/restore_cost.h"
#include "core/state/shared_info.h"
#include "engine/particles/particle_system.h"
#include "menu/bars/counter_bar.h"
#include "msg/battle_hud.h"
#include "ui/kit/kit.h"

namespace {

// From the bottom left of the screen, in every language: the tutorial's fingers point at the fire button and at the
// first card of a hand of three.
constexpr Vec2 kDrawPile{468, 54};
constexpr Vec2 kFan{717, 78};
constexpr Vec2 kUsedPile{982, 54};
constexpr Vec2 kRageCard{1138, 96};
constexpr Vec2 kFireButton{1292, 77};

// The slot has the size of a card at `kPileScale`, 52 by 70.72, so a card lying on the pile just
// covers it.
Object& AddPile(Object& parent, std::string name, Vec2 at) {
    Object& pile = parent.AddChild(std::move(name)).At(at);
    kit::Picture(pile, "hud/card_slot", {0, 0, kBattleCardSize.x * kPileScale, kBattleCardSize.y * kPileScale});
    return pile;
}

// Takes the pile's place in the coordinates of `parent`, so `parent` has to share its origin with
// the parent of the pile. At 34 below the centre, the badge sits on the slot's lower edge.
Label& AddPileCount(Object& parent, Vec2 pile, Tone tone) {
    return kit::Badge(parent, tone, {pile.x, pile.y - 34, 32, 32}, "0").text;
}

StorageBarController& AddRageBar(Object& parent) {
    const auto bar = kit::Bar(parent, Tone::Danger, {kRageCard.x + 6, 21, 128, 26});
    bar.root.name = "rageBar";
    kit::Picture(bar.root, "icons/rage", {-70, 2, 36, 36});
    auto& rage = bar.root.Add<StorageBarController>();
    rage.Bar = bar.fill;
    rage.text = bar.text;
    rage.Value = 0;
    // Until the first rage arrives the bar fills towards the first level of the table.
    if (const C_RageLevel* first = SharedInfo::cache.RageRowOfLevel(1)) rage.Max = first->From;
    // Without a row for level 1, `Max` keeps the component's own default.
    rage.checkLimit = true;
    return rage;
}

Button& AddFireButton(Object& parent) {
    kit::Picture(parent, "hud/fire_mount", {kFireButton.x, kFireButton.y, 134, 134});
    Button& fire =
        kit::RoundButton(parent, "btnFire", Tone::Danger, "hud/reticle", {kFireButton.x, kFireButton.y, 112, 112});
    // Relies on the reticle being the first child of the button's face. The title is added after
    // it and so lies over the faded, turning picture.
    Object& reticle = kit::FaceOf(fire).children().front()->Scaled(1.3f);
    reticle.Require<Image>().color = palette::White.WithAlpha(0.3f);
    kit::Animate(reticle, kit::Spin(reticle, 12));
    kit::Title(kit::FaceOf(fire), {0, 2, 92, 52}, msg::FireButton, 30);
    return fire;
}

// Particles come by distance, not by time: 0.12 per unit makes about 12 over a way of 100. The
// trail therefore follows the flight, and `CardRestoreCostDisplayer` has to move the object and
// destroy it in the end.
void BuildLostHealth(Object& root) {
    root.Add<ParticleSystem>(ParticleSettings{.sprite = "fx/glow",
                                              .ratePerDistance = 0.12f,
                                              .loop = true,
                                              .lifetime = 0.4f,
                                              .size = {36, 56},
                                              .startColors = {palette::Red, palette::Coral},
                                              .sizeOverLife = {1, 0.2f}});
    kit::Picture(root, "icons/damage", {0, 0, 48, 48});
}

// Removes itself when its burst is over, since `Arrive` only places it and keeps no hold on it.
void BuildLostHealthImpact(Object& root) {
    root.Add<ParticleSystem>(ParticleSettings{.sprite = "fx/spark",
                                              .bursts = {{0, 20}},
                                              .lifetime = {0.3f, 0.6f},
                                              .speed = {80, 260},
                                              .size = {18, 34},
                                              .drag = 3,
                                              .startColors = {palette::Red, palette::Coral, palette::White},
                                              .destroyWhenDone = true});
}

// Only the inner `cost.root` is switched off. The displayer and its animator sit on `root`, which
// stays active so that "Show" can still start the clip.
CardRestoreCostDisplayer& AddRestoreCost(Object& parent) {
    Object& root = parent.AddChild("restoreCost").At(kFan + Vec2{0, 160});
    const auto cost = kit::Amount(root, "icons/health", {0, 0, 240, 64});
    cost.text.color = palette::Coral;
    cost.root.SetActive(false);

    auto& displayer = root.Add<CardRestoreCostDisplayer>();
    displayer.txtHealthDecPercent = cost.text;
    displayer.effectStartPosition = root;
    displayer.prefab = BuildLostHealth;
    displayer.impactParticle = BuildLostHealthImpact;
    displayer.animator = root.Add<Animator>();
    // The amount pops up by 0.3 s, the loss sets off at 0.7 s, and the amount shrinks from 1.35 s
    // until it is switched off at 1.6 s.
    displayer.animator->Triggered(
        "Show", Clip(1.6f)
                    .Active(cost.root, {{0, true}, {1.6f, false}})
                    .Scale(cost.root, {{0, 0}, {0.3f, 1, Ease::OutBack}, {1.35f, 1}, {1.6f, 0, Ease::InBack}})
                    .With(kit::Shake(cost.root), 0.4f)
                    .Event(0.7f, displayer, &CardRestoreCostDisplayer::_StartParticles));
    return displayer;
}

}  // namespace

// Expects `bottom` to fill the screen, as the places are measured from its lower left corner.
BattleDeckManager& AddHand(Object& bottom) {
    Object& root = bottom.AddChild("hand").Anchored(Anchor::BottomLeft);
    Object& places = root.AddChild("places");
    // "places" and "cards" both keep the origin of `root`, so `kRageCard` means the same spot for
    // the marker in one and the card in the other.
    auto& hand = root.AddChild("cards").Add<BattleDeckManager>();
    hand.notUsedRectTransform = AddPile(places, "drawPile", kDrawPile);
    hand.usedRectTransform = AddPile(places, "usedPile", kUsedPile);
    hand.readyRectTransform = places.AddChild("fan").At(kFan);
    hand.rageLocationRectTransform = places.AddChild("ragePlace").At(kRageCard);

    hand.battleCardPrefab = BuildBattleCard;
    Object& rageCard = hand.object().AddChild("rageCard").At(kRageCard);
    BuildRageCard(rageCard);
    // `BuildRageCard` is what adds the `BattleCard`, so it has to run before this `Require`.
    hand.rageCard = rageCard.Require<BattleCard>();

    // The counts are added after "cards", so that cards on a pile do not cover them.
    hand.txtNotUsedCount = AddPileCount(root, kDrawPile, Tone::Confirm);
    hand.txtUsedCount = AddPileCount(root, kUsedPile, Tone::Neutral);
    hand.rageBar = AddRageBar(root);
    hand.btnFire = AddFireButton(root);
    hand.cardRestoreCostDisplayer = AddRestoreCost(root);
    return hand;
}
