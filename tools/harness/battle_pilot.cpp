/*
 * Plays a battle through the harness's pointer, as a player would: Join finds one and waits for
 * its scene, PlayToResult takes turns until it is over and brings up the result, and LeaveResult
 * goes back to the main menu, in that order. Turns follow the battle's gameStatus through Until,
 * which throws when a phase does not come in time. The tank's own AI supplies the aim, but drags
 * on the canvas set it.
 */
#include "tools/harness/battle_pilot.h"

#include "battle/field/layers.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/flow/bot/tank_ai.h"
#include "battle/flow/hand/battle_card.h"
#include "battle/flow/hand/card_hand.h"
#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr float kTurnPatience = 90;
constexpr Vec2 kOpenSky{680, 440};  // no control lies within a stroke of it
constexpr float kLongestStroke = 200;
constexpr float kShellRadius = 15;
constexpr float kDragPerPower = 600.f / 110;

void Require(bool done, const char* what) {
    if (!done) throw std::runtime_error(fmt::format("{}\n{}", what, Sight::Describe()));
}

// The pointer's travel for an aim: at 0 degrees, a power of 55 is 300 units along x.
Vec2 Pull(float angle, float power) {
    return Vec2::FromDegrees(angle) * power * kDragPerPower;
}

}  // namespace

// Ammo the player already has keeps its level; only missing kinds are added.
void BattlePilot::PackDeck(const std::vector<int>& deck) {
    PlayerInformation& player = SharedInfo::playerInfo;
    SharedInfo::bullets.clear();
    for (const int ammoId : deck) {
        SharedInfo::bullets.push_back({.bltID = ammoId});
        if (!player.FindAmmo(ammoId)) player.PlayerAmmoes.push_back({.AmmoId = ammoId, .Level = 1});
    }
}

void BattlePilot::Join(const BattlePlan& plan) {
    TutorialManager::SetStep(step::Finished, 0);
    const auto& staged = game_.StagedBattle();
    const std::vector<int>& deck = staged ? staged->hand : plan.deck;
    PackDeck(deck);

    BattleDatas& battle = SharedInfo::battleData;
    battle.AIAmmoList.clear();
    // The id from before the request is kept, so an earlier battle's data does not pass for a new
    // match.
    const auto matched = [&battle, last = battle.gameId] { return battle.gameId != last; };
    for (int second = 0; second < Harness::kPatience && !matched(); ++second) {
        client().JoinBattle(2, deck);
        game_.WaitFor(matched, 1);
    }
    Require(matched(), "the server found no battle");
    if (plan.adjust) plan.adjust(battle);  // the scene is not built before the next frame
    game_.Until(SceneName::Battle);
}

bool BattlePilot::IsOver() const {
    // The input manager is tested first, so that without one the battle and the tanks are not
    // asked.
    return !InputManager::instance || battle().gameStatus() >= GameStatus::End || own().exploded || enemy().exploded;
}

// True only if the phase has come and the battle goes on. If a tank has blown up while the status
// is still Target, this gives false and PlayTurn ends without a shot.
bool BattlePilot::Until(GameStatus phase) {
    const auto arrived = [&] { return InputManager::instance && battle().gameStatus() == phase; };
    const auto neverWill = [&] { return phase < GameStatus::End && IsOver(); };
    Require(game_.WaitFor([&] { return arrived() || neverWill(); }, kTurnPatience), "the battle is stuck");
    return arrived() && !neverWill();
}

void BattlePilot::Drive(int side, float seconds) {
    const Vec2 knob = game_.Reach("moveJoystick");
    game_.PointerDown(knob);
    game_.PointerMove(knob + Vec2{side * 90.f, 0});
    game_.Wait(seconds);
    game_.PointerUp();
}

// A straight-flying card with no aim to be found is worth -1. Rage must beat twice the best card:
// against a damage of 120 it takes more than 240.
int BattlePilot::BestCard() const {
    const BattleDeckManager& cards = *battle().deckManager;
    const auto worth = [&](const Ref<BattleCard>& card) {
        const bool blocked = GameBullet::IsMoveLinear(card->AmmoId()) && !own().AI->FindNewAim(true, true, false);
        return blocked ? -1 : card->ammoInfo.TotalDamage();
    };
    if (cards.deckCards.empty()) return kRageAmmoId;
    const auto best = std::ranges::max(cards.deckCards, {}, worth);
    return cards.GetRageLevel() > 0 && own().rage > 2 * worth(best) ? kRageAmmoId : best->AmmoId();
}

void BattlePilot::PickCard(std::optional<int> ammoId) {
    const BattleDeckManager& cards = *battle().deckManager;
    Require(game_.WaitFor([&] { return cards.HasAmmo(); }, 3), "there is no card in the hand");
    const int chosen = ammoId ? *ammoId : BestCard();
    game_.Tap(chosen == kRageAmmoId ? cards.rageCard->object().name : fmt::format("Card{}", chosen));
}

Aim BattlePilot::BestAim() const {
    const bool straight = GameBullet::IsMoveLinear(battle().deckManager->SelectedAmmoId);
    const Aim present{own().Angle(), own().Power()};

    // Unlike the bot, a player sees the crates and towers.
    AimSearch search = own().AI->Search();
    search.touchesSomething = [bot = search.touchesSomething](Vec2 point) {
        return bot(point) || Physics::OverlapCircle(point, kShellRadius, Layers(ObjectLayer));
    };
    const auto aim = search.FindNewAim(false, straight, false);
    // AimAt measures its strokes from the tank's present angle, so the one from before the search
    // is put back.
    own().SetAngle(present.angle);
    return aim.value_or(present);
}

// A drag moves the aim by as much as the pointer moves, so a wide swing takes several strokes.
void BattlePilot::AimAt(float angle, float power) {
    const Aim from{own().Angle(), own().Power()};
    // The short way round: from 350 to 10 degrees is +20, not -340.
    const float turn = std::remainder(angle - from.angle, 360.f);
    const float arc = std::abs(turn) * kRadiansPerDegree * std::max(power, from.power) + std::abs(power - from.power);
    // From 0 to 90 degrees at power 55 the pointer travels about 471 units, which makes 3 strokes.
    const int strokes = CeilToInt(arc * kDragPerPower / kLongestStroke);
    for (int stroke = 1; stroke <= strokes; ++stroke) {
        const float share = static_cast<float>(stroke) / strokes;
        // Measured from where the tank points now, so what one stroke missed the next makes up.
        const Vec2 move =
            Pull(from.angle + turn * share, Lerp(from.power, power, share)) - Pull(own().Angle(), own().Power());
        game_.Drag(kOpenSky, kOpenSky + MoveTowards({}, move, kLongestStroke * 1.1f), 0.15f);
    }
}

void BattlePilot::Fire() {
    game_.Tap("btnFire");
}

void BattlePilot::Shoot() {
    if (own().Lock_Shot()) return;
    // The card comes before the aim, because BestAim reads the selected ammo.
    PickCard();
    const Aim aim = BestAim();
    AimAt(aim.angle, aim.power);
    Fire();
}

void BattlePilot::PlayTurn() {
    if (battle().gameStatus() != GameStatus::Target && Until(GameStatus::Move) && battle().newTime > 2) {
        const int towardEnemy = own().Position().x < enemy().Position().x ? 1 : -1;
        // Odd turns go toward the enemy and even ones away, so the tank stays in about the same
        // place.
        Drive(battle().turnNumber % 2 == 1 ? towardEnemy : -towardEnemy, 0.6f);
    }
    if (!Until(GameStatus::Target)) return;
    Shoot();
    // Otherwise the next call could still find the status at Target and shoot again in the same
    // turn.
    Until(GameStatus::Shot);
}

void BattlePilot::PlayToResult() {
    while (!IsOver()) PlayTurn();
    CollectSpoils();
}

void BattlePilot::CollectSpoils() {
    const auto shown = [&] { return battle().gameStatus() == GameStatus::ShowResult; };
    while (!shown()) {
        Require(game_.WaitFor([&] { return shown() || game_.Sees("tapPrompt"); }), "no result came");
        // The wait may have ended on the result itself, which needs no tap.
        if (!shown()) game_.Tap(kOpenSky);
    }
}

void BattlePilot::LeaveResult() {
    Require(game_.WaitFor([&] { return game_.Sees("btnSkip") || game_.Sees("btnExit"); }), "the result has no way on");
    if (!game_.Sees("btnExit")) game_.Tap("btnSkip");
    game_.Until("btnExit");
    game_.Tap("btnExit");
    game_.Until(SceneName::MainMenu);
}
