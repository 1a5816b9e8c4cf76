/*
 * Carries a map object from full health to its wreck and hands out the gift that it may hide.
 * Initiale must come first, since it sets the health and whether there is a gift. Without a gift,
 * the hit that brings health to 0 breaks the object at once; with one, it stands at 0 until
 * Collect breaks it, throws the gift up and sends it off. The flags exploded and collected make a
 * repeated call of either step do nothing.
 */
#include "battle/field/objects/battle_object.h"

#include "battle/field/layers.h"
#include "battle/field/objects/gift.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/contacts.h"
#include "core/state/shared_info.h"
#include "engine/animation/tween.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/restart.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "ui/rewards/icon_flight.h"

namespace {

constexpr float kHealthOfFullBar = 1000;
constexpr float kBarThickness = 0.1f;
constexpr Vec2 kGiftStart{0, 27};
constexpr float kGiftSeconds = 1.5f;

// The callbacks are static and would otherwise outlast the interface that set them.
const ResetOnRestart reset([] { BattleObjectController::rageBarOf = BattleObjectController::healthBarOf = nullptr; });

Object* TankObjectOf(const std::string& pid) {
    const TankController* tank = TankOfPlayer(pid);
    return tank ? &tank->object() : nullptr;
}

}  // namespace

void BattleObjectController::Initiale(int order, std::string giftName, int index,
                                      std::optional<BattleObjectGift> _giftData, int arenaId) {
    giftData = std::move(_giftData);
    _giftName = std::move(giftName);
    Id = index;
    Health = SharedInfo::cache.BattleObjectHealthMultiplier(arenaId) * health;
    hasGift = !_giftName.empty();
    if (renderer) renderer->Sorted(layer::Objects, order);
    if (giftSign) giftSign->SetActive(hasGift);
    if (!healthBar) return;
    healthBar->SetActive(false);
    parentScale = healthBar->parent()->scale.x;
}

void BattleObjectController::DecreaseHealth(float damage, const std::string& pid) {
    if (exploded) return;
    const float old = Health;
    Health = std::max(old - damage, 0.f);
    // Only the hit that takes health from above 0 to 0 names the destroyer; later hits on an
    // object that waits with its gift leave the name alone.
    if (old > 0 && Health == 0) explodedPlayerId = pid;

    if (Health > 0 && healthBar) {
        healthBar->SetActive(true);
        // Against a full bar of 1000, 300 health gives a length of 0.3 and 25 gives 0.025, before
        // the parent's scale counts.
        healthBar->scale = {Ratio(Health / kHealthOfFullBar, parentScale), Ratio(kBarThickness, parentScale)};
    }
    if (Health == 0 && !hasGift) Explode("");
}

void BattleObjectController::Explode(const std::string& pid) {
    if (exploded) return;
    exploded = true;
    explodedPlayerId = pid;
    if (giftTemplate) ReleaseGift();
    if (healthBar) healthBar->Destroy();
    if (ExplosionObject) ExplosionObject->SetActive(true);
    BaseObject->SetActive(false);
    // The root stays active, because the explosion hangs from it, so the collider has to be turned
    // off on its own.
    if (auto* collider = object().Get<Collider>()) collider->SetEnabled(false);
    if (!Slices) return;
    // Moved out to the scene first, so that the pieces no longer depend on this object.
    Slices->SetParent(World::Scene(), Object::Keep::WorldPlace);
    Slices->SetActive(true);
}

void BattleObjectController::ReleaseGift() {
    gift = Instantiate(giftTemplate, object().Position() + kGiftStart);
    gift->SetActive(true);
    if (auto* body = gift->Get<RigidBody>()) body->AddForce({0, static_cast<float>(Random::Range(12500, 20000))});
}

void BattleObjectController::Collect(const std::string& pid) {
    if (collected) return;
    // Breaks the object if that has not happened yet, which also creates the gift that the rest of
    // this method needs.
    Explode(pid);
    collected = true;
    if (!gift) return;

    auto* body = gift->Get<BattleObjectGiftController>();
    if (pid == kNobody) {
        if (body) body->CollectFailed();
        gift->Destroy(kGiftSeconds);
    } else if (_giftName == "Gem" || _giftName == "Rage" || _giftName == "Health") {
        if (body) body->Explode();
        FlyIcons(pid);
        gift->Destroy(kGiftSeconds);
    } else {
        if (body) body->StartCollect();
        FlyToTank(pid);
    }
}

void BattleObjectController::FlyIcons(const std::string& pid) {
    if (!TovTweener::instance) return;
    const auto fly = [this](Object* to, TovTweener::CustomIcon icon, int count, float gap, float seconds) {
        TovTweener::instance->CollectCustom(
            gift, to, icon, {.count = count, .eachDelay = gap, .delay = 0.2f, .sfxName = "", .duration = seconds});
    };
    if (_giftName == "Gem") {
        // giftData must be set for a gem, as its value is the number of icons.
        fly(TankObjectOf(pid), TovTweener::kGem, ToInt(giftData->value), 0.2f, 1.5f);
    } else if (_giftName == "Rage") {
        const bool isOwn = pid == SharedInfo::playerInfo.PlayerID && rageBarOf;
        fly(isOwn ? rageBarOf(pid) : TankObjectOf(pid), TovTweener::kRage, 7, 0.1f, 1);
    } else if (healthBarOf) {
        fly(healthBarOf(pid), TovTweener::kHealth, 3, 0.2f, 2.5f);
    }
}

// The body rises, overshoots the tank a little, drops, and settles above it.
void BattleObjectController::FlyToTank(const std::string& pid) {
    // Ids are compared without outer blanks or case; with no match, the gift comes back down over
    // its own object.
    const auto* winner = FindIf(TerrainManager::tanks,
                                [&pid](const auto& tank) { return tank && Lower(Trim(tank->ID)) == Lower(Trim(pid)); });
    const Vec2 to = winner ? (*winner)->Position() : object().Position();
    const Vec2 from = gift->Position();
    // Shares above 1 lie beyond the tank: from x 100 to 400, the points are at 200, 415, 445, 430
    // and 400.
    const auto along = [&](float share) { return from.x + (to.x - from.x) * share; };
    const std::vector<Vec2> way{{along(1.f / 3), from.y + 150},
                                {along(1.05f), to.y - 25},
                                {along(1.15f), to.y},
                                {along(1.1f), to.y + 50},
                                to + Vec2{0, 20}};
    Tween::Follow(*gift, way, kGiftSeconds).Easing(Ease::InOutCubic).OnComplete([body = gift] { body->Destroy(); });
}
