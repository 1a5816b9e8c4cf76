/*
 * Plays a tank for the computer. Move picks a good spot and walks there; Target ends the walk,
 * chooses a card, searches for an aim, spoils it by an error that depends on trophies, and turns
 * the cannon. The chosen card and AIAimCompleted are set on the tank when the turn is finished.
 * Cards go from tankDeck to usedDeck when used, and RecoverAmmo brings them back one at a time.
 */
#include "battle/flow/bot/tank_ai.h"

#include "battle/field/layers.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/flow/bot/bot_deck.h"
#include "battle/flow/bot/map_analysis.h"
#include "battle/shot/launcher.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr int kNoAmmo = -1;
// Counted in columns of 10 units, so walls up to 150 units apart form a pit.
constexpr int kWallDistance = 15;
constexpr float kShellRadius = 5;
constexpr float kLeastPower = 10, kMostPower = 110;
constexpr float kTurnSeconds = 1;
constexpr int kDefaultDeckCount = 7, kDefaultPayload = 400;
constexpr int kFirstBattleAmmo = 30;
constexpr int kTutorialAmmo[] = {5, 4, 5, 8, 27, 22, 6, 9, 10};

// A random step from one value toward another, which may overshoot it by half the gap.
float Nudge(float from, float to) {
    // From 40 toward 50 the stride is between 0 and 15, so the result lies between 40 and 55.
    const float stride = Random::Range(0.f, 1.5f * std::abs(to - from));
    return from > to ? from - stride : from + stride;
}

void GrantTutorialAmmo() {
    auto& owned = SharedInfo::battleData.AIAmmoList;
    const int tutorialStep = TutorialManager::StepNumber();
    if (TutorialManager::IsFirstBattle()) owned.push_back({.AmmoId = kFirstBattleAmmo, .Level = 1});
    if (tutorialStep == step::RageBattle || tutorialStep == step::LastBattle) {
        // The tutorial's list replaces the bot's own ammo instead of adding to it.
        owned.clear();
        for (const int id : kTutorialAmmo) owned.push_back({.AmmoId = id, .Level = 1});
    }
}

}  // namespace

// Ammo the bot doesn't own counts as level 1. That happens with the reserve cards it gets against
// a strong enemy.
int BotAmmoLevel(int ammoId) {
    const C_PlayerAmmo* owned = FindBy(SharedInfo::battleData.AIAmmoList, &C_PlayerAmmo::AmmoId, ammoId);
    return owned ? owned->Level : 1;
}

void TankAI::Setup() {
    tank = object().Get<TankController>();
}

// Keeps the columns that share the best score and picks one at random, so the bot doesn't favour
// one side among equals.
void TankAI::Move(int) {
    ModeMove = true;
    const float x = tank->Position().x;
    auto spots = AnalyseMap(ground, TerrainManager::mapWidth, ToInt(x), ToInt(tank->MaxDegress), kWallDistance);
    // Without columns there is no best score to take, and the tank stays where it is.
    if (spots.empty()) return;

    const int best = std::ranges::max(spots, {}, &AnalysedPoint::score).score();
    std::erase_if(spots, [best](const AnalysedPoint& spot) { return spot.score() < best; });
    // A signed distance: from x = 437 to a spot at 500 it is 63, and the tank goes right.
    moveOffset = Random::Pick(spots).x - x;
    Start(DoMove());
}

// Subtracts the distance really covered in each physics step, so a slowed tank keeps going until
// it arrives or passes the spot. Clearing ModeMove stops it early, which is how Target ends a walk
// that isn't finished.
Sequence TankAI::DoMove() {
    const bool right = moveOffset > 0;
    for (bool done = false; !done && ModeMove; done = right ? moveOffset <= 0 : moveOffset >= 0) {
        const float before = tank->Position().x;
        right ? tank->MoveRight() : tank->MoveLeft();
        co_await NextPhysicsStep();
        moveOffset -= tank->Position().x - before;
    }
    tank->StopMove();
}

void TankAI::Target(int turnNumber, bool accurate, int tryCount) {
    // The deck is made here on the first turn. A retry passes this line again, but
    // GenerateTankDeck does its work once.
    if (turnNumber == 1 && !accurate) GenerateTankDeck();
    ModeMove = false;

    const int ammoId = PickCard(accurate, tryCount);
    // The rage card and a missing card have no kind to look up, so they are aimed as ordinary
    // curved shots without splash.
    const bool byKind = !accurate && ammoId != kNoAmmo && ammoId != kRageAmmoId;
    const bool straight = byKind && GameBullet::IsMoveLinear(ammoId);
    const bool ghost = byKind && GameBullet::IsGhost(ammoId);
    const auto found = FindNewAim(!ghost, straight, byKind && GameBullet::IsSplash(ammoId));
    if (!found) {
        // Each retry picks a card anew and may find a better one. The last, at 0, no longer
        // considers the rage card.
        if (tryCount >= 1) return Target(turnNumber, accurate, tryCount - 1);
        // It fires as the cannon happens to stand, and keeps the card.
        if (ammoId != kNoAmmo) tank->AIBulletId = ammoId;
        return;
    }

    // Spoil compares with the tank's present angle and power as its last aim, so it must run
    // before either is changed. On the first turn there is no last aim to correct.
    const Aim aim = accurate ? *found : Spoil(*found, straight, turnNumber != 1);
    // An error can push the power beyond the range the search uses, so it is brought back between
    // 10 and 110.
    tank->SetPower(std::clamp(aim.power, kLeastPower, kMostPower));
    Start(ChangeAngleInNSeconds(aim.angle, Random::Range(1, 10) / 10.f, kTurnSeconds, ammoId));
}

// The rage card when it beats the whole deck, a straight shot when the way is clear, or else any card.
int TankAI::PickCard(bool accurate, int tryCount) const {
    // Comes before the check for an empty deck, because the rage card can still be played when no
    // others are left.
    if (tryCount >= 1 && (accurate || BestDeckDamage() < tank->rage)) return kRageAmmoId;
    if (tankDeck.empty()) return kNoAmmo;

    const int* straight =
        FindIf(tankDeck, [](int id) { return GameBullet::IsMoveLinear(id) && !GameBullet::IsGhost(id); });
    return straight && Search().CheckDirectBulletWay() ? *straight : Random::Pick(tankDeck);
}

int TankAI::BestDeckDamage() const {
    // Starts far below zero, so with an empty deck even a rage of 0 wins the comparison in
    // PickCard.
    int best = -1000;
    for (const int id : tankDeck) {
        const GameBullet* ammo = SharedInfo::cache.GetBullet(id);
        if (ammo) best = std::max(best, ammo->DamageAt(BotAmmoLevel(id), tank->Damage.Get()));
    }
    return best;
}

AimSearch TankAI::Search() const {
    // Moves the real cannon to learn where the muzzle would be, so a caller that searches curved
    // shots has to put the angle back, as FindNewAim does.
    const auto muzzleAt = [this](float angle) {
        tank->SetAngle(angle);
        return tank->BulletStartPosition->object().Position();
    };
    const auto touchesSomething = [](Vec2 point) {
        return Physics::OverlapCircle(point, kShellRadius, Layers(PlayerLayer, TerrainLayer)) != nullptr;
    };
    return {tank->Position(), enemy->Position(), TerrainManager::vertices, muzzleAt, touchesSomething, GravityScale};
}

std::optional<Aim> TankAI::FindNewAim(bool checkTerrain, bool isDirect, bool isSplash) {
    const float angle = tank->Angle();  // the search swings the real cannon to see where its muzzle goes
    const auto aim = Search().FindNewAim(checkTerrain, isDirect, isSplash);
    tank->SetAngle(angle);
    return aim;
}

// When its last aim was close already it corrects that one, as a player would; otherwise it errs at random.
Aim TankAI::Spoil(const Aim& aim, bool straight, bool mayCorrect) const {
    const int angleBound = straight ? Random::Range(0, 4) : CalculateAngleTelorance();
    const int powerBound = CalculatePowerTelorance();
    // Both angle and power have to be close. If just one is, the aim is treated as new and gets a
    // fresh error.
    if (mayCorrect && std::abs(tank->Angle() - aim.angle) <= angleBound &&
        std::abs(tank->Power() - aim.power) <= powerBound) {
        const float power = Nudge(tank->Power(), aim.power);
        return {Nudge(tank->Angle(), aim.angle), power};
    }
    return {aim.angle + Random::Range(-angleBound, angleBound), aim.power + Random::Range(-powerBound, powerBound)};
}

int TankAI::CalculateAngleTelorance() const {
    return ErrorBound(minAngleTelorance, maxAngleTelorance);
}

int TankAI::CalculatePowerTelorance() const {
    return ErrorBound(minPowerTelorance, maxPowerTelorance);
}

// The more trophies the enemy has, the smaller the error. With trophy limits of 0 and 1000 and
// errors from 2 to 10, an enemy of 250 gives 2 + 0.75 * 8 = 8. In the first battle the bound is 0.
int TankAI::ErrorBound(int smallest, int largest) const {
    if (TutorialManager::IsFirstBattle()) return 0;
    // Falls back on the bot's own trophies when there is no enemy, and caps them so the ratio
    // stops growing.
    const int trophies = std::min((enemy ? enemy : tank)->trophy, maxTrophy);
    return smallest + ToInt((1 - Ratio(trophies, maxTrophy - minTrophy)) * (largest - smallest));
}

// Turns the cannon over several frames and reports completion last, when both the angle and the
// card are settled.
Sequence TankAI::ChangeAngleInNSeconds(float newAngle, float preDelay, float seconds, int ammoId) {
    co_await Seconds(preDelay);
    tank->AIBulletId = kNoAmmo;
    tank->AIAimCompleted = false;

    const float start = tank->Angle();
    // Takes the shorter way round: from 350 to 10 the difference of -340 becomes a turn of 20.
    const float turn = std::remainder(newAngle - start, 360.f);
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        tank->SetAngle(start + turn * elapsed / seconds);
        co_await NextFrame();
    }
    // The loop stops at an uneven moment, so the exact angle is set once more.
    tank->SetAngle(newAngle);

    tank->AIBulletId = TutorialManager::IsFirstBattle() ? kFirstBattleAmmo : ammoId;
    // The first battle fires a fixed ammo, so its deck is left alone.
    if (!TutorialManager::IsFirstBattle()) UseCard(ammoId);
    tank->AIAimCompleted = true;
}

// Runs a search and logs the result; it fires nothing.
void TankAI::Shot() {
    const auto aim = FindNewAim(true, false, false);
    Log::Info("{}", aim ? aim->ToStrig() : "Target not found");
}

void TankAI::GenerateTankDeck() {
    if (std::exchange(deckInitialized, true)) return;
    // Has to come before the pool is built, which reads the list that this changes.
    GrantTutorialAmmo();

    const auto pool = BotAmmoPool(SharedInfo::cache.AllBulletsInfo, SharedInfo::battleData.AIAmmoList, enemy->trophy);
    const C_TankInfo* row = SharedInfo::cache.FindTank(tank->TankId);
    const auto deck =
        row ? FillDeck(pool, row->DeckCount.Get(), row->Payload) : FillDeck(pool, kDefaultDeckCount, kDefaultPayload);
    tankDeck.clear();
    for (const BotAmmo& card : deck) tankDeck.push_back(card.id);
}

void TankAI::UseCard(int ammoId) {
    const auto card = std::ranges::find(tankDeck, ammoId);
    // The rage card and kNoAmmo aren't in the deck, so using them moves nothing.
    if (card == tankDeck.end()) return;
    tankDeck.erase(card);
    usedDeck.push_back(ammoId);
}

void TankAI::RecoverAmmo() {
    // Indexed by the game status, so the names must stay in the order of that enum.
    constexpr const char* kPhaseNames[] = {"Loading", "Starting", "Move", "Target", "Shot", "End", "ShowResult"};
    Log::Info("AI recovered. {} {}", kPhaseNames[static_cast<int>(tank->gameStatus())], tank->turnNumber);
    if (usedDeck.empty()) return;
    const int ammoId = Random::Pick(usedDeck);
    // Removes a single copy, leaving others with the same id in place.
    usedDeck.erase(std::ranges::find(usedDeck, ammoId));
    tankDeck.push_back(ammoId);
}
