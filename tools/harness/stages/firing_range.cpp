/*
 * Sets up a battlefield with two tanks and drives shots and the phases between them directly. The
 * constructor fills the shared battle state, loads the field and then adds the tanks, since their
 * height is read from the loaded terrain. Firing goes through the tank's own launcher, and Settle
 * then waits on the global count of shells. Tanks, shells and standing objects live in state
 * shared by the whole game, which is why the constructor resets it.
 */
#include "tools/harness/stages/firing_range.h"

#include "battle/field/battlefield.h"
#include "battle/field/scenery/background.h"
#include "battle/field/tank/tank_layout.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/field_object.h"
#include "battle/shot/launcher.h"
#include "battle/shot/muzzle_flash.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/summoning/void_portal.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "garage/ammo/ammo_messages.h"
#include "garage/ammo/ammo_records.h"
#include "server/catalogue/table_answers.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr int kArena = 1;
constexpr int kBattleFrameRate = 40;
// Settle lets this much pass before it looks at the shell count, so that a count of zero early on
// is not taken for the end.
constexpr float kShortestPhase = 3;
constexpr float kLobAngle = 50;

TankController& AddTank(const std::string& id, int team, float x) {
    // GroundAt throws where the terrain has no height, so x must lie over the ground.
    auto& tank = Instantiate<TankController>(BattleTank(1), {x, FiringRange::GroundAt(x)});
    tank.ID = id;
    tank.Team = team;
    tank.isEnemy = tank.IsBot = team == 2;
    tank.MaxHealth = FiringRange::kHealth;
    tank.SetHealth(FiringRange::kHealth);
    TerrainManager::tanks.emplace_back(tank);
    tank.Init(MuzzleFlashes());
    Shellik::newRageValue[id] = 0;
    return tank;
}

// The rows as the game has them once it has signed in, rather than the built-in ones, which are on another scale.
void TakeTheServersAmmo(Harness& game) {
    AmmoCatalogue catalogue;
    game.server().Transact(
        [&](server::World& world) { catalogue = ReadAmmoCatalogue(server::AmmoAnswer(world.tables)); });
    std::vector<GameBullet>& rows = SharedInfo::cache.AllBulletsInfo;
    // Cleared first, so no built-in row is left beside the server's.
    rows.clear();
    for (const C_AmmoInfo& row : catalogue.ammo) rows.push_back(GameBullet::FromCatalogue(row));
}

void ShowScenery(Harness& game) {
    if (!Scenes::Exists(BackgroundSceneName(kArena))) return;
    Scenes::LoadAdditive(BackgroundSceneName(kArena));
    // The background's instance is used right after this, so the new scene gets a frame to come
    // up.
    game.Step();
    battleBackground::instance->FitTo(TerrainManager::mapWidth);
}

// The power that carries a shell so far across and up when it leaves at the lob angle.
float LobPower(Vec2 way) {
    const Vec2 heading = Vec2::FromDegrees(kLobAngle);
    const float across = std::abs(way.x);
    const float drop = across * heading.y / heading.x - way.y;
    const float speed = across / heading.x * std::sqrt(-Physics::kGravity.y / (2 * drop));
    return 100 * speed / (Shellik::LaunchForce({1, 0}, 1).x * Time::kPhysicsStep);
}

}  // namespace

FiringRange::FiringRange(Harness& game, const Site& site, bool scenery) : game_(game) {
    Battlefield field;
    game.Stage([&](Object& root) { field = BuildBattlefield(root); });
    Time::SetTargetFrameRate(kBattleFrameRate);
    TakeTheServersAmmo(game);
    TutorialManager::SetStep(step::Finished, 0);
    SharedInfo::playerInfo.PlayerID = "left";
    // LoadBattlefield is handed no map, so the shared battle data is filled in before it.
    SharedInfo::battleData.MapId = site.mapId;
    SharedInfo::battleData.BackgroundId = kArena;
    LoadBattlefield(field);
    if (scenery) ShowScenery(game);
    Shellik::ResetForBattle();
    TerrainManager::tanks.clear();
    left_ = AddTank("left", 1, site.leftX);
    right_ = AddTank("right", 2, site.rightX);
    // Each needs the other, so this waits until both are on the field.
    left_->SetEnemy(*right_);
    right_->SetEnemy(*left_);
    game.Wait(0.1f);
}

std::vector<int> FiringRange::AmmoIds() {
    std::vector<int> ids;
    for (const auto& row : server::LoadTables(AssetPath("tables")).ammo) ids.push_back(row.first);
    return ids;
}

void FiringRange::Fire(TankController& tank, int ammoId, float angle, float power, int level) {
    tank.SetAngle(angle);
    // The launcher is given the power as read back from the tank, not the argument.
    tank.SetPower(power);
    tank.BulletStartPosition->Shot(ammoId, angle, tank.Power(), tank.Team, tank.Damage.Get(), tank.ID, tank, level,
                                   tank.tankParts->animator.get());
}

void FiringRange::FireAt(TankController& tank, int ammoId, Vec2 target, int level) {
    // The barrel is turned before the power is worked out, because LobPower measures from the
    // muzzle and the muzzle moves with the barrel. A target to the left gets 180 - 50 = 130
    // degrees.
    tank.SetAngle(target.x > tank.Position().x ? kLobAngle : 180 - kLobAngle);
    if (GameBullet::IsMoveLinear(ammoId)) return Fire(tank, ammoId, PointAt(tank, target), 100, level);
    Fire(tank, ammoId, tank.Angle(), LobPower(target - tank.GetGunPosition()), level);
}

// The muzzle moves as the barrel turns, so it takes a few tries.
float FiringRange::PointAt(TankController& tank, Vec2 target) {
    for (int tries = 0; tries < 4; ++tries) {
        // Each try aims from where the last one left the muzzle. Adding and taking off 90 shifts
        // the place where the wrapped angle jumps by a quarter turn.
        tank.SetAngle(WrapDegrees((target - tank.GetGunPosition()).Degrees() + 90) - 90);
    }
    return tank.Angle();
}

bool FiringRange::Settle() {
    game_.Wait(kShortestPhase);
    return game_.WaitFor([] { return Shellik::BulletCount == 0; });
}

// Every standing object finishes one phase before any begins the next, with a second of play
// between. The list is asked for anew each time, as play may change it. Whatever is fired at the
// end is still in flight on return, so Settle comes next.
void FiringRange::BeginNextShotPhase() {
    ++turn_;
    for (const auto& standing : InBattleInteractableObject::All()) standing->NextMove(turn_);
    game_.Wait(1);
    for (const auto& standing : InBattleInteractableObject::All()) standing->NextTarget();
    game_.Wait(1);
    for (const auto& standing : InBattleInteractableObject::All()) standing->NextShot();
    VoidPortalObject::NextTurnForAll();
}

bool FiringRange::PlayTurn() {
    BeginNextShotPhase();
    return Settle();
}

bool FiringRange::HasWorkForLater() {
    return !InBattleInteractableObject::All().empty() || !VoidPortalObject::lists.empty();
}

std::vector<Shellik*> FiringRange::Shells() {
    return World::FindAll<Shellik>();
}

float FiringRange::GroundAt(float x) {
    return HeightAt(TerrainManager::vertices, x).value();
}

Vec2 FiringRange::Centre(const TankController& tank) {
    return tank.coll->Bounds().Centre();
}
