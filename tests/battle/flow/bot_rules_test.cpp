/*
 * Checks the arithmetic behind the bot and the battle rules without staging a battle. Small ammo
 * lists, drawn ground profiles and a made-up firing range go straight into the deck, map and aim
 * functions, and tables pin the borders of stars, card costs and card counts. Two cases write to
 * the static SharedInfo: one sets default game configs first, the other puts back the bullets it
 * replaced.
 */
#include <gtest/gtest.h>

#include "battle/field/tank/tank_controller.h"
#include "battle/flow/battle_rules.h"
#include "battle/flow/bot/aim_search.h"
#include "battle/flow/bot/bot_deck.h"
#include "battle/flow/bot/degree_tables.h"
#include "battle/flow/bot/map_analysis.h"
#include "battle/shot/game_bullet.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "garage/ammo/ammo_records.h"

namespace {

std::vector<int> Ids(const std::vector<BotAmmo>& cards) {
    std::vector<int> ids;
    for (const BotAmmo& card : cards) ids.push_back(card.id);
    return ids;
}

TEST(BotDeck, FillsLightestFirstThenTradesUp) {
    const std::vector<BotAmmo> ammo{{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}};
    // The three lightest weigh 10 + 20 + 30 = 60. Trading card 1 for card 5 gives 60 - 10 + 50 =
    // 100, just within the limit, and card 5 takes over the place of card 1.
    EXPECT_EQ(Ids(FillDeck(ammo, 3, 100)), (std::vector{5, 2, 3}));
    EXPECT_EQ(Ids(FillDeck(ammo, 9, 35)), (std::vector{1, 2}));
    EXPECT_TRUE(FillDeck(ammo, 0, 100).empty());
    EXPECT_TRUE(FillDeck(ammo, 3, 9).empty());
    // Equal weight is no reason to trade, so the first card stays.
    EXPECT_EQ(Ids(FillDeck({{7, 20}, {8, 20}}, 1, 20)), std::vector{7});
}

TEST(BotDeck, LeavesOutBannedAmmoAndArmsUpAgainstStrongPlayers) {
    const std::vector<GameBullet> catalogue{{.bltID = 4},  {.bltID = 6},  {.bltID = 13},
                                            {.bltID = 29}, {.bltID = 48}, {.bltID = 65}};
    const std::vector<C_PlayerAmmo> owned{{.AmmoId = 29}, {.AmmoId = 6}, {.AmmoId = 4}, {.AmmoId = 65}, {.AmmoId = 99}};
    // The pool keeps the catalogue's order. 6 and 65 are owned and still left out, and 99 is not
    // in the catalogue. Above 2000, 48 and 13 join at the end although they are not owned.
    EXPECT_EQ(Ids(BotAmmoPool(catalogue, owned, 2000)), (std::vector{4, 29}));
    EXPECT_EQ(Ids(BotAmmoPool(catalogue, owned, 2001)), (std::vector{4, 29, 48, 13}));
}

// The scores of a ground drawn a column to a letter, for a tank on column `tankAt`.
std::vector<int> Scores(std::string_view profile, int tankAt) {
    // The first letter's point is already at x 10, so the width is one column more than the
    // letters. The right edge closes at height 400 wherever the slopes have led.
    const int width = (Count(profile) + 1) * 10;
    std::vector<Vec2> ground{{0, 0}, {0, 400}};
    for (const char column : profile)
        ground.push_back(ground.back() + Vec2{10, column == '/' ? 40.f : column == '\\' ? -40.f : 0});
    ground.push_back({static_cast<float>(width), 400});
    ground.push_back({static_cast<float>(width), 0});

    std::vector<int> scores;
    for (const AnalysedPoint& point : AnalyseMap(ground, width, tankAt * 10, 60, 2)) scores.push_back(point.score());
    return scores;
}

TEST(BotMapAnalysis, MarksDownPitsWallsAndWhatLiesBeyondThem) {
    constexpr int X = AnalysedPoint::kOutOfReach;
    // Slopes count as the tank meets them. In _/___ the tank on column 3 goes left and finds a
    // drop, which costs 120; in _\______ the tank on column 7 finds a wall, and what lies behind
    // it is out of reach.
    const struct {
        const char* profile;
        int tankAt;
        std::vector<int> scores;
    } cases[] = {
        {"____", 1, {0, 0, 0, 0}},
        {"______/_/", 0, {0, -20, -20, -40, -40, -40, X, X, X}},
        {R"(___\/_)", 0, {0, 0, 0, -120, X, X}},
        {R"(___\__/_)", 0, {0, -20, -20, -140, -140, -140, X, X}},
        {R"(___\___/)", 0, {0, 0, -20, -40, -40, -40, -40, X}},  // too wide to be a pit
        {"_/___", 3, {-120, -120, 0, 0, 0}},
        {R"(___\_)", 0, {0, 0, 0, -120, -120}},
        {R"(_\______)", 7, {X, X, -20, -20, -20, -20, -20, 0}},
    };
    for (const auto& [profile, tankAt, scores] : cases) EXPECT_EQ(Scores(profile, tankAt), scores) << profile;
}

// Level ground at height 200 with a wall in the middle, and an enemy that is a ball.
struct Range {
    explicit Range(float wallHeight, float tankX = 300, float enemyX = 900) {
        // Integer division puts the wall on the points from x 600 to 640.
        for (int x = 0; x <= 1360; x += 10) ground.push_back({static_cast<float>(x), x / 50 == 12 ? wallHeight : 200});
        search = {{tankX, 230}, {enemyX, 230}, ground};
        // Both lambdas capture this, so a Range must not be copied or moved: the copy's search
        // would still ask the old object.
        search.muzzleAt = [this](float angle) { return search.tank + Vec2::FromDegrees(angle) * 40; };
        search.touchesSomething = [this](Vec2 point) {
            // Points stand 10 apart from x 0, so x / 10 is the index. An index outside the line
            // makes at() throw.
            return Distance(point, search.enemy) < 35 || point.y < ground.at(ToInt(point.x) / 10).y;
        };
    }

    float MissOf(const Aim& aim) const {
        const Vec2 muzzle = search.muzzleAt(aim.angle);
        return std::abs(search.FindPointY(muzzle.x, muzzle.y, aim.angle, aim.power) - search.enemy.y);
    }

    std::vector<Vec2> ground;
    AimSearch search;
};

TEST(BotAimSearch, HitsToEitherSideAndLobsOverAWall) {
    const Range open(200), mirrored(200, 900, 300), walled(520);
    const Aim right = open.search.FindNewAim(true, false, false).value();
    const Aim left = mirrored.search.FindNewAim(true, false, false).value();
    const Aim lob = walled.search.FindNewAim(true, false, false).value();

    EXPECT_LT(open.MissOf(right), 15);
    EXPECT_LT(mirrored.MissOf(left), 15);
    EXPECT_LT(walled.MissOf(lob), 35);
    EXPECT_NEAR(right.angle, 45, 6);  // the middle of all that hit
    EXPECT_NEAR(left.angle, 135, 6);
    EXPECT_GT(lob.angle, 64);
}

TEST(BotAimSearch, SettlesForTheLongestFlightWhenNothingGetsThrough) {
    const Range range(5000);
    const Aim aim = range.search.FindNewAim(true, false, false).value();
    EXPECT_GT(aim.angle, 70);
    EXPECT_GT(aim.routeLength, 100);
}

TEST(BotAimSearch, ShootsStraightOnlyAlongAClearLine) {
    // Both tanks are at height 230. Ground at 200 leaves the line clear, but a wall of 210 blocks
    // it although its top is 20 lower. With the first argument false the blocked shot is still
    // given. In stacked both stand at x 900, which leaves no direction to shoot in.
    const Range open(200), walled(210), stacked(200, 900, 900);
    EXPECT_EQ(open.search.FindNewAim(true, true, false).value().ToStrig(), "Angle: 0 Power: 100 Distance: 0");
    EXPECT_FALSE(walled.search.FindNewAim(true, true, false));
    EXPECT_TRUE(walled.search.FindNewAim(false, true, false));
    EXPECT_FALSE(stacked.search.CheckDirectBulletWay());
}

TEST(DegreeTables, WrapAround) {
    // Sin takes its angle in units of pi: 2.5 is a whole turn of 2 plus a quarter turn, whose sine
    // is 1. Likewise 390 degrees counts as 30 and -420 as -60.
    EXPECT_NEAR(MyMathf::Sin(2.5f), 1, 1e-5);
    EXPECT_NEAR(MyMathf::SinDegress(390), 0.5f, 1e-5);
    EXPECT_NEAR(MyMathf::CosDegress(-420), 0.5f, 1e-5);
}

TEST(BattleRules, StarsAtTheirBorders) {
    const struct {
        float percent;
        int running, own, opponent;
    } cases[] = {{66, 0, 0, 0}, {65.9f, 1, 1, 1}, {33, 1, 1, 2}, {0.1f, 2, 2, 2}, {0, 2, 3, 3}};
    // At exactly 33 the final count is 2 only with the second argument true. The third star needs
    // 0 percent, and RunningStars stops at 2 even there.
    for (const auto& [percent, running, own, opponent] : cases) {
        EXPECT_EQ(std::tuple(RunningStars(percent), FinalStars(percent, false), FinalStars(percent, true)),
                  std::tuple(running, own, opponent))
            << percent;
    }
}

// A card handed back to an empty hand costs more for a heavier tank, and more each time.
TEST(BattleRules, ACardBackCostsByTankTypeAndMoreEachTime) {
    SharedInfo::cache.gameConfigs = GameConfig{};
    const struct {
        int tankType, count, percent;
    } cases[] = {{1, 1, 25}, {2, 2, 20}, {3, 1, 10}, {0, 1, 5}, {4, 3, 15}};
    // The figures fit a step of 5 per return on a base of 20, 10 and 5 for types 1, 2 and 3, and
    // no base for 0 and 4: type 2 the second time costs 10 + 2 * 5 = 20.
    for (const auto& [tankType, count, percent] : cases) {
        EXPECT_EQ(RecoverAmmoDamagePercent(tankType, count), percent) << tankType << " " << count;
    }
}

TEST(BattleRules, TheLoadoutCountsItsCardsUpToTwelve) {
    const auto loadout = [](int cards, int empty) {
        std::vector<GameBullet> slots(cards + empty);
        // An id of -1 marks an empty slot, while 0 counts as a card.
        for (int slot = 0; slot < cards + empty; ++slot) slots[slot].bltID = slot < cards ? slot : -1;
        return slots;
    };
    // The list is static, so it is put back at the end for the tests that follow. EXPECT goes on
    // after a failure; an ASSERT here could leave before the list is restored.
    const std::vector<GameBullet> kept = std::exchange(SharedInfo::bullets, loadout(6, 0));
    EXPECT_EQ(TankController::GetPlayerBulletCount(), 6);
    SharedInfo::bullets = loadout(4, 2);
    EXPECT_EQ(TankController::GetPlayerBulletCount(), 4);
    SharedInfo::bullets = loadout(14, 1);
    EXPECT_EQ(TankController::GetPlayerBulletCount(), 12);
    SharedInfo::bullets = kept;
}

}  // namespace
