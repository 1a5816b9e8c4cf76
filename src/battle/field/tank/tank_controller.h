#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "battle/field/tank/tank_items.h"
#include "battle/field/tank/tank_parts.h"
#include "battle/flow/battle_records.h"
#include "core/util/safe_int.h"
#include "engine/scene/object.h"

class AimAssist;
class Animator;
class AudioSource;
class Image;
class MuzzleFlashController;
class PolygonCollider;
class Shooter;
class TankAI;

// The tutorial's second opponent. Its template faces left as it is, and nothing mirrors it.
inline constexpr int kDravokTankId = 51;

// One tank in battle. It stands on the terrain's height line and drives along it, keeps an aim and faces the side it
// aims at, carries health and status items, fires through its launcher, and breaks apart when it is destroyed.
//
// The battle makes one from `BattleTank` (tank_layout.h), fills in who it is, puts it at its start and calls `Init`.
class TankController final : public Component {
public:
    // The player's own tank among those on the terrain, or null.
    static TankController* Own();

    // Who it is.
    std::string ID;
    int Team = 0;
    bool isEnemy = false;
    bool IsBot = false;     // any tank but the player's own, a remote player's too
    bool EnableAI = false;  // the local bot drives it
    int TankId = 0;
    int TankLevel = 0;
    int trophy = 0;
    int ammoShopLevel = 1;

    // What it can do.
    float MaxHealth = 1500;
    float MaxOil = 100;
    SafeInt ETFuel;  // fuel gained each turn
    SafeInt Damage;  // added to its shots
    float Speed = 500;
    float MaxDegress = 65;  // steeper climbs cost double fuel
    float zaribSorat = 1;   // the model's own speed factor

    // How its battle stands.
    float healthPercent = 0;  // with one decimal, truncated
    float damageMultiply = 1;
    SafeInt rage;
    int turnNumber = 0;
    int recoveredAmmoCount = 0;
    int notShootedCount = 0;
    SafeInt AIBulletId = -1;
    bool AIAimCompleted = false;
    bool CanMove = false;
    bool hasShield = false;
    bool isReverse = false;  // faces left
    bool exploded = false;
    std::vector<TankItems> tankItems;

    // Its pieces.
    Ref<TankAI> AI;
    Ref<Shooter> BulletStartPosition;
    Ref<AimAssist> aimAssist;  // the player's own tank alone has one
    Ref<InBattleTankPartController> tankParts;
    Ref<Object> TankParts2Transform;
    Ref<Object> objCannon1;  // the drawn barrel, which is mirrored with the hull
    Ref<Object> objCannon2;  // never mirrored: carries the launcher and the flashes
    Ref<Object> muzzleLocation;
    std::vector<Ref<MuzzleFlashController>> muzzles;
    Ref<Object> checkForward;
    Ref<Object> checkBack;
    Ref<PolygonCollider> coll;
    Ref<Image> sprTankArrow;
    Ref<Image> tankLight;
    Ref<Animator> damageMultiplierAnimator;
    Ref<AudioSource> audioSource;
    Ref<AudioSource> explosionSFX;
    Ref<TankLock> LOCK_moveAndTargetObject;
    Ref<TankLock> LOCK_shotLockObject;
    Ref<TankLock> PoisonObject;
    Ref<TankLock> ShieldObject;
    std::array<std::vector<Ref<Object>>, kDestructionStages> destructionParts;

    // The layout fills these; the battle need not.
    Template EffectorHealth;
    Template EffectorTarget;
    Template EffectorResetTarget;
    Template DamageNumberDisplayerTemplate;
    Template teleportParticleStart;

    void Init(std::span<const Template> muzzleTemplates);
    void SetEnemy(TankController& enemy);
    Vec2 Position() const { return object().Position(); }

    // Each call is one frame of driving.
    void MoveRight() { Drive(1); }
    void MoveLeft() { Drive(-1); }
    void StopMove();
    // Stand the tank on the ground under it: leaning toward the slope, and taking it at once.
    void SetOnGround();
    void SetAbsoluteOnGround();
    void Teleport(Vec2 newPos);
    float Oil() const { return oil_; }
    void SetOil(float oil);

    // Degrees, counter-clockwise from the right, never wrapped.
    float Angle() const { return angle_; }
    void SetAngle(float angle);
    float Power() const { return power_; }
    void SetPower(float power);
    void ReverseTank();
    void ShowIndicator();
    void HideIndicator();
    Vec2 GetGunPosition() const;
    void Shot(int bulletIndex, int ammoLevel);
    // For developers: the bot's trial aim search, which only logs what it finds.
    void TestShot();

    float health() const { return health_; }
    void SetHealth(float health);
    // The item lasts for the rest of this turn and `turnCount` more.
    void AddTankItem(LockType type, int turnCount, int turnDamage);
    bool Lock_Move() const { return Has(LockType::MoveAndTarget); }
    bool Lock_Target() const { return Has(LockType::MoveAndTarget); }
    bool Lock_Shot() const { return Has(LockType::Shot); }
    void ShowEffector(TankEffector kind);

    void NextTurn();
    GameStatus gameStatus() const { return gameStatus_; }
    void SetGameStatus(GameStatus phase);
    static int GetPlayerBulletCount();

    void Explode();

    // The direction from one point to another, in [0, 360).
    static float GetDegress(Vec2 center, Vec2 point);
    // The length of the stretch of ground under `x`, or 1 where there is none.
    static float GetLineLength(std::span<const Vec2> mainGround, float x);

    void Launch() override;
    void FrameStep() override;
    void LateFrameStep() override;

private:
    void Drive(int side);
    bool IsSteepClimb(float x, int side) const;
    void ShowDriving(bool forward, bool backward);
    Sequence TeleportTo(Vec2 place);
    void SwellEngine();

    void PrepareGun(std::span<const Template> muzzleTemplates);
    void TurnCannons();
    void ShowAim();
    void Fire(int bulletIndex, int ammoLevel);
    Sequence DelayShot(int bulletIndex, float delay, int ammoLevel);

    bool Has(LockType type) const;
    TankLock* MarkerOf(LockType type) const;
    void TakePoison();
    void ShowDamageMultiplier();

    void LetBotMove();
    void LetBotAim();
    void PickCardWhileLocked();

    void DestroyTankParts(int stage);

    float angle_ = 15;
    float power_ = 40;
    float oil_ = 0;
    float health_ = 100;
    GameStatus gameStatus_ = GameStatus::Loading;
    int lockIndex_ = 0;
    float lastDamageMultiplier_ = 0;
    bool isOnGround_ = false;
    bool isMoving_ = false;
};
