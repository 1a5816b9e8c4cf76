/*
 * Puts a blast together from small steps and keeps the digging apart from it. A blast shakes the
 * camera, shows its effects, hurts what is near through a new area object and merely queues its
 * crater in the static `explosions` list. The ground changes when `ApplyCraters` later empties
 * that list, so craters queued together share one rebuild.
 */
#include "battle/field/battle_camera.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/crater_mark.h"
#include "battle/field/terrain/ground.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/projectile.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeAmplitude = 2;

}  // namespace

void Shellik::explode(Vec2 point, bool penetrateToShield, const StatusItem& status) {
    // Stored before the blast, because `HurtAround` reads the member twice: through `Origin` and
    // for `CheckCollision`.
    penetrate = penetrateToShield;
    ExplodeUnmarked(point, Damage, status);
    MarkCrater(point, takhrib);
}

void Shellik::ExplodeUnmarked(Vec2 point, int damage, const StatusItem& status) {
    Tremble();
    ShowEffect(particle, point);
    HurtAround(point, radius, damage, status);
    ShowEffect(explosionParticlePrefab, point);
    QueueCrater(point, takhrib);
}

void Shellik::Tremble() {
    ShakeCamera(kShakeSeconds, kShakeAmplitude);
}

CircleEfficient& Shellik::HurtAround(Vec2 point, int areaRadius, int damage, const StatusItem& status, float delay) {
    auto& area = Instantiate<CircleEfficient>(impactPref, point);
    area.object().name = "ex" + std::to_string(++nn);
    area.explosionDelay = delay;
    // The delay is added to the life, so an area that waits 0.15 s still has its full
    // `kLifeSeconds` afterwards.
    area.Initial(Origin(), static_cast<float>(areaRadius), static_cast<float>(damage), status,
                 delay + CircleEfficient::kLifeSeconds);
    area.CheckCollision(penetrate);
    return area;
}

void Shellik::ShowEffect(const Template& effect, Vec2 point) {
    if (effect) Instantiate(effect, point);
}

void Shellik::QueueCrater(Vec2 point, int size) {
    explosions.push_back({point, size});
}

void Shellik::MarkCrater(Vec2 point, int size) const {
    if (trainTrackObject) Instantiate<TerrainTrack>(trainTrackObject, point).Initialize(static_cast<float>(size));
}

void Shellik::ApplyCraters(bool traced) {
    if (explosions.empty()) return;
    // The queue is emptied first, so the loop runs over its own list and a second call finds
    // nothing left to dig.
    for (const expData& crater : std::exchange(explosions, {})) {
        const auto changed = TerrainManager::Explode(TerrainManager::vertices, crater.pos, crater.takhrib);
        if (traced) Log::Info("StartIndex-EndIndex = {}, {}", changed.startIndex, changed.endIndex);
        for (const auto& tank : TerrainManager::MustBeSetPosition) {
            if (tank) tank->SetAbsoluteOnGround();
        }
    }
    if (Object* terrain = World::Find("Terrain")) terrain->Require<PolygonTester>().Refresh();
}
