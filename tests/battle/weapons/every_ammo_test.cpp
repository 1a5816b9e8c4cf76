#include <fmt/core.h>

#include "battle/field/terrain/crater_mark.h"
#include "engine/scene/world.h"
#include "tests/support/firing_range_test.h"

namespace {

constexpr int kTankDamage = 60;
constexpr int kHarmless[] = {39, 43, 44, 57};
// How far beyond the enemy to aim, tried in turn: what bounces, rolls or curves is not thrown right at it.
constexpr float kLeads[] = {0, -300, -200, -100, 150, 700, 800, 900};
// What stays on the field on purpose: the tombstone.
constexpr int kLeavesScenery[] = {46};

// Every row of the server's ammo table, and the rage shot, which no card holds.
std::vector<int> EveryAmmoId() {
    std::vector<int> ids = FiringRange::AmmoIds();
    ids.push_back(kRageAmmoId);
    return ids;
}

// The parameters are the ammo id and the team that fires.
class EveryAmmo : public FiringRangeTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    EveryAmmo() { shooter.Damage = kTankDamage; }

    // The rest of this turn, and the later ones in which turrets and portals act.
    void PlayOut() {
        ASSERT_TRUE(Settle()) << Shellik::BulletCount << " shells are still counted";
        for (int turns = 0; turns < 6 && HasWorkForLater(); ++turns) ASSERT_TRUE(PlayTurn());
        EXPECT_TRUE(Shellik::explosions.empty()) << "a crater was left for the next turn";
    }

    // Crater marks take their time to fade.
    static std::vector<std::string> LooseObjects() {
        std::vector<std::string> names;
        for (const Object* loose : World::Scene().children()) {
            if (!loose->Get<TerrainTrack>()) names.push_back(loose->name);
        }
        return names;
    }

    const int id = std::get<0>(GetParam());
    TankController& shooter = std::get<1>(GetParam()) == 1 ? me : enemy;
    TankController& target = OpponentOf(shooter);
    const float forward = shooter.Team == 1 ? 1 : -1;
};

TEST_P(EveryAmmo, HurtsTheEnemyEndsItsShotAndLeavesNothingBehind) {
    const auto before = LooseObjects();

    for (const float lead : kLeads) {
        FireAt(shooter, id, Centre(target) + Vec2{lead * forward, 0});
        PlayOut();
        if (Lost(target) > 0 || Holds(kHarmless, id)) break;
    }
    EXPECT_EQ(Lost(target) > 0, !Holds(kHarmless, id));

    FireAt(shooter, id, {shooter.Position().x + 250 * forward, kGround});
    PlayOut();

    Fire(shooter, id, 90 + 50 * forward, 110);
    PlayOut();

    if (!Holds(kLeavesScenery, id)) {
        game.WaitFor([&] { return LooseObjects() == before; }, 6);
        EXPECT_EQ(LooseObjects(), before);
    }
    EXPECT_EQ(Shellik::BulletCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Ammo, EveryAmmo, testing::Combine(testing::ValuesIn(EveryAmmoId()), testing::Values(1, 2)),
                         [](const auto& test) {
                             return fmt::format("{}_team{}", std::get<0>(test.param), std::get<1>(test.param));
                         });

}  // namespace
