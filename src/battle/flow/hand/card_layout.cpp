/*
 * Builds the two kinds of card, with face, effects and animator together. `AddPieces` makes the
 * nested objects that both kinds share and hands them back as `CardPieces`; the small clip makers
 * then combine a flight with a flip or a change of light into states of the card's animator. Being
 * chosen, locked or rare is added last, and drives other objects than the flight does, so these
 * can run at the same time. Nothing plays while a card is being built: later the animator's
 * triggers and parameters, such as "Available", "Use", "Select" and "RageToDeck", decide which
 * clip runs.
 */
#include "battle/flow/hand/card_layout.h"

#include "battle/flow/hand/battle_card.h"
#include "engine/particles/particle_system.h"
#include "ui/kit/kit.h"

namespace {

constexpr kit::Place kWholeCard{0, 0, kBattleCardSize.x, kBattleCardSize.y};
constexpr float kFlightSeconds = 0.45f;
// The middle key of `Flip`, so it has to stay between 0 and `kFlightSeconds`.
constexpr float kFlipMoment = 0.2f;

// Each kind of movement has an object of its own, so that the clips never fight over one.
struct CardPieces {
    BattleCard& card;
    Object& lift;  // rises while the card is chosen
    Object& body;  // grows, shrinks and flips
    Object& front;
    Image& halo;
    // Tinted by rarity in `AnimateLockAndRarity`.
    Image& backlight;
    Image& lockShade;
};

// A single burst of 16 at time 0. With `playOnStart` off, nothing shows when the card is built;
// the burst waits until it is played.
ParticleSystem& AddSparks(Object& parent, const Sprite& sprite, std::vector<Color> colours, Vec2 gravity) {
    return parent.AddChild("sparks").Add<ParticleSystem>(ParticleSettings{.sprite = sprite,
                                                                          .bursts = {{0, 16}},
                                                                          .duration = 0.1f,
                                                                          .lifetime = {0.4f, 0.7f},
                                                                          .speed = {50, 170},
                                                                          .size = {14, 28},
                                                                          .shape = EmitterShape::Box,
                                                                          .extent = {80, 110},
                                                                          .gravity = gravity,
                                                                          .startColors = std::move(colours),
                                                                          .sizeOverLife = {1, 0.3f},
                                                                          .playOnStart = false});
}

// The nesting is root, `lift`, `body`, face. Scales multiply down that chain, so a chosen card
// with 1.08 on `lift` and 1 on `body` shows at 1.08, and neither clip has to know of the other.
CardPieces AddPieces(Object& root) {
    auto& card = root.Sized(kBattleCardSize).Add<BattleCard>();
    card.animator = root.Add<Animator>();
    card.sprLight = kit::Surface("tile", Tone::Primary);
    card.sprMedium = kit::Surface("tile", Tone::Gold);
    card.sprHeavy = kit::Surface("tile", Tone::Special);

    Object& lift = kit::Box(root, "lift");
    Object& body = kit::Box(lift, "body");
    // Invisible until the "Up" pose of `AnimateChoice` raises its alpha to 0.9.
    Image& halo = kit::Glow(body, {0, 0, 230, 280}, palette::Yellow.WithAlpha(0));
    const auto face = kit::Card(body, Tone::Danger, kWholeCard);
    face.frame.takesTaps = true;
    face.badge.root.SetActive(false);
    card.srBorder = face.frame;
    card.srIcon = face.picture;
    face.picture.object().At(0, 4).Scaled(0.94f);
    card.txtDamage = face.caption;
    face.caption.size = 23;
    card.txtLevel = kit::Title(face.root, {0, -20, 80, 22}, {}, 14);
    card.srElement = kit::Picture(face.root, {}, {-39, 57, 34, 34});
    // Added after the picture and the texts so that it covers them, and clear until the "Enabled"
    // toggle brings its alpha to 0.3. As a child of the face it disappears with it when the card
    // is face down.
    Image& lockShade = kit::Panel(face.root, "kit/rounded", kWholeCard);
    lockShade.color = palette::Ink.WithAlpha(0);

    // The bursts hang on `lift`, not on `body`, so a flip that squeezes the body to no width does
    // not squeeze them too.
    card.psSelectToUsed = AddSparks(lift, "fx/spark", {palette::Yellow, palette::White}, {0, -200});
    card.psSelectRage = AddSparks(lift, "fx/flame", {}, {0, 300});
    card.psReadyRage = AddSparks(lift, "fx/star", {palette::Coral, palette::Yellow}, {0, 100});
    // The backlight is found by position: it must be the first child of the object that holds the
    // card's picture, and must have an `Image`. A change to the child order in `kit::Card` would
    // tint something else.
    return {card,     lift, body, face.root, halo, *face.picture.object().parent()->children().front()->Get<Image>(),
            lockShade};
}

// The card flies as its progress runs from 0 to 1.
Clip Flight(BattleCard& card, float BattleCard::*progress, float seconds = kFlightSeconds) {
    // The clip moves no object itself. It only runs the number that `progress` points to, which
    // lets one maker serve `bar_InitToReady`, `bar_ReadyToUsed` and `bar_RageToReady`.
    return Clip(seconds)
        .Field(card, progress, {{0, 0}, {seconds, 1, Ease::InOutSine}})
        .Event(0, card, &BattleCard::_SFXMove);
}

// Turns the card over while it changes size. Dealing runs from 0.52 to 1 and using from 1 to 0.52;
// in both, the width reaches 0 at 0.2 s. Front and back change places at that very moment, when
// the card is too thin for the swap to be seen.
Clip Flip(const CardPieces& pieces, Object& back, bool faceUp) {
    const float from = faceUp ? kPileScale : 1;
    const float to = faceUp ? 1 : kPileScale;
    return Clip(kFlightSeconds)
        .ScaleXY(
            pieces.body,
            {{0, {from, from}}, {kFlipMoment, {0, 0.95f}, Ease::InQuad}, {kFlightSeconds, {to, to}, Ease::OutBack}})
        .Active(pieces.front, {{0, !faceUp}, {kFlipMoment, faceUp}})
        .Active(back, {{0, faceUp}, {kFlipMoment, !faceUp}})
        .Event(kFlipMoment, pieces.card, &BattleCard::_SFXFlip);
}

// Runs in a layer of its own, beside the flights. "Use" drops the card to "Spent" from any state,
// and only "Available" or "RageToDeck" leads from there to "Down", where "Select" counts again.
// The flourish plays at the start of "Up", so once for each time the card is chosen.
void AnimateChoice(const CardPieces& pieces, void (BattleCard::*flourish)()) {
    constexpr float kSeconds = 0.18f;
    const auto pose = [&](float height, float scale, float light) {
        return Clip(kSeconds)
            .Position(pieces.lift, {{kSeconds, {0, height}, Ease::OutBack}})
            .Scale(pieces.lift, {{kSeconds, scale, Ease::OutBack}})
            .Alpha(pieces.halo, {{kSeconds, light}});
    };
    // A fired card still has "Select" set, so it stays down until it is available again.
    pieces.card.animator->AddLayer()
        .State("Down", pose(0, 1, 0))
        .State("Up", pose(32, 1.08f, 0.9f).Event(0, pieces.card, flourish))
        .State("Spent", pose(0, 1, 0))
        .On("Use", kAnyState, "Spent")
        .On("Available", "Spent", "Down")
        .Transition("Spent", "Down", {when::Is("RageToDeck")})
        .Transition("Down", "Up", {when::Is("Select")})
        .Transition("Up", "Down", {when::Not("Select")});
}

// Needs `card.animator` and the pieces to exist already, so it comes after `AddPieces`.
void AnimateLockAndRarity(const CardPieces& pieces) {
    Animator& animator = *pieces.card.animator;
    animator.Toggle("Enabled", Clip(0.2f).Alpha(pieces.lockShade, {{0, 0}, {0.2f, 0.3f}}),
                    Clip(0.2f).Alpha(pieces.lockShade, {{0.2f, 0}}));

    AnimatorLayer& rarities = animator.AddLayer();
    // Counts up with the colours, which ties "Rarity" 0 to sky, 1 to yellow, 2 to lilac and 3 to
    // coral. The state's name is made before `rarity++`, so name and condition carry the same
    // number. A further colour at the end of the list becomes 4.
    float rarity = 0;
    for (const Color light : {palette::Sky, palette::Yellow, palette::Lilac, palette::Coral}) {
        const std::string state = fmt::format("Rarity{}", rarity);
        rarities.State(state, Clip().Tint(pieces.backlight, {{0, light.WithAlpha(0.6f)}}))
            .Transition(kAnyState, state, {when::Equals("Rarity", rarity++)});
    }
}

}  // namespace

void BuildBattleCard(Object& root) {
    const CardPieces pieces = AddPieces(root);
    BattleCard& card = pieces.card;
    // A child of `body`, as the front is, so that one scale track flips both sides.
    Object& back = kit::Picture(pieces.body, "hud/card_back", kWholeCard).object();
    // This and the hidden front match the first key of `Flip` for a card that turns face up: scale
    // 0.52, front off, back on. The first deal therefore starts without a jump.
    pieces.body.Scaled(kPileScale);
    pieces.front.SetActive(false);

    // "Available" brings the card from the draw pile to the hand and sounds `_SFXReady` on
    // landing, at 0.45 s; "Use" takes it to the used pile and sets off its burst at once.
    card.animator
        ->Triggered("Available", Flight(card, &BattleCard::bar_InitToReady)
                                     .With(Flip(pieces, back, true))
                                     .Event(kFlightSeconds, card, &BattleCard::_SFXReady))
        .Triggered("Use", Flight(card, &BattleCard::bar_ReadyToUsed)
                              .With(Flip(pieces, back, false))
                              .Event(0, card, &BattleCard::_PlaySelectToUsedPS));
    AnimateChoice(pieces, &BattleCard::_SFXSelect);
    AnimateLockAndRarity(pieces);
}

// Has no back and never flips. Instead, `lit` switches it between asleep, which is grey without
// flames, and awake.
void BuildRageCard(Object& root) {
    const CardPieces pieces = AddPieces(root);
    BattleCard& card = pieces.card;
    card.srElement->object().SetActive(false);
    auto& flames =
        pieces.body.AddChild("flames").At(0, 50).Add<ParticleSystem>(ParticleSettings{.sprite = "fx/flame",
                                                                                      .rate = 22,
                                                                                      .loop = true,
                                                                                      .lifetime = {0.4f, 0.7f},
                                                                                      .speed = {40, 90},
                                                                                      .size = {26, 44},
                                                                                      .shape = EmitterShape::Box,
                                                                                      .extent = {76, 16},
                                                                                      .spread = 24,
                                                                                      .sizeOverLife = {1, 0.2f},
                                                                                      .space = ParticleSpace::Local});
    // Puts the flames before the halo and the face among the body's children, so that they burn
    // behind the card.
    flames.object().SetSiblingIndex(0);

    // Flames and greyness switch at time 0, while the size takes the whole 0.45 s to reach
    // `scale`.
    const auto lit = [&](bool awake, float scale) {
        return Clip(kFlightSeconds)
            .Active(flames, {{0, awake}})
            .Field(card.srBorder, &Image::grey, {{0, !awake}})
            .Field(card.srIcon, &Image::grey, {{0, !awake}})
            .Scale(pieces.body, {{kFlightSeconds, scale, Ease::OutBack}});
    };
    // The same size as in "Hidden", so entering that state changes nothing to the eye.
    pieces.body.Scaled(kRageRestScale);
    // The card wakes at its rest size of 0.82 and grows to 1 only in "RageToDeck". That flight
    // lasts 1 s, so the card has its full size well before it arrives. "Use" puts it back to grey
    // and 0.82.
    card.animator->State("Hidden", lit(false, kRageRestScale))
        .Triggered("Available", Flight(card, &BattleCard::bar_InitToReady)
                                    .With(lit(true, kRageRestScale))
                                    .With(kit::Shake(pieces.body, 12))
                                    .Event(0, card, &BattleCard::_PlayReadyRagePS)
                                    .Event(0, card, &BattleCard::_SFXRageReady))
        .Triggered("Use", Flight(card, &BattleCard::bar_ReadyToUsed)
                              .With(lit(false, kRageRestScale))
                              .Event(0, card, &BattleCard::_PlaySelectToUsedPS))
        .State("RageToDeck", Flight(card, &BattleCard::bar_RageToReady, 1).With(lit(true, 1)))
        .Transition(kAnyState, "RageToDeck", {when::Is("RageToDeck")});
    // "RageToDeck" also frees this layer from "Spent", so a rage card that was used before can be
    // chosen again.
    AnimateChoice(pieces, &BattleCard::_PlaySelectRagePS);
    AnimateLockAndRarity(pieces);
}
