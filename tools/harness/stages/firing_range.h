#pragma once

#include <vector>

#include "battle/field/tank/tank_controller.h"
#include "tools/harness/harness.h"

class Shellik;

// Two tanks on level ground, with the server's ammo table and no turns: for trying weapons out.
class FiringRange {
public:
    static constexpr float kGround = 300;
    static constexpr float kHealth = 10000;
    static constexpr float kLeftX = 380;
    static constexpr float kRightX = 980;

    // A map, and where the two tanks stand on it.
    struct Site {
        int mapId;
        float leftX, rightX;
    };
    static constexpr Site kLevelSite{41, kLeftX, kRightX};

    // Stages a fresh range. The left tank is the player's own, "left" of team 1; the other is "right" of team 2.
    explicit FiringRange(Harness& game, bool scenery = false) : FiringRange(game, kLevelSite, scenery) {}
    FiringRange(Harness& game, const Site& site, bool scenery = false);

    TankController& left() const { return *left_; }
    TankController& right() const { return *right_; }
    TankController& OpponentOf(const TankController& tank) const { return &tank == &left() ? right() : left(); }

    // The ids of the server's ammo table, in order: every ammo that a card can hold.
    static std::vector<int> AmmoIds();

    static void Fire(TankController& tank, int ammoId, float angle, float power, int level = 1);
    // Aims so that a plain shell comes down on that point; ammo that flies straight is pointed at it.
    static void FireAt(TankController& tank, int ammoId, Vec2 target, int level = 1);
    // Turns the barrel until it points at the target, and gives that angle.
    static float PointAt(TankController& tank, Vec2 target);
    // Plays on as a Shot phase does: for three seconds, and until no shell is left. Tells whether it ended.
    bool Settle();
    // Takes what stays on the field through the next turn, up to the start of its Shot phase.
    void BeginNextShotPhase();
    // A whole turn in which nobody fires. Tells whether it ended.
    bool PlayTurn();
    // Whether a turret or a portal is waiting for a later turn.
    static bool HasWorkForLater();

    static std::vector<Shellik*> Shells();
    static float Lost(const TankController& tank) { return kHealth - tank.health(); }
    static float GroundAt(float x);
    // The middle of its hull.
    static Vec2 Centre(const TankController& tank);

private:
    Harness& game_;
    Ref<TankController> left_;
    Ref<TankController> right_;
    int turn_ = 1;
};
