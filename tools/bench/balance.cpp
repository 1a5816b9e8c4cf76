#include "tools/bench/balance.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <span>

#include "battle/shot/projectile.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "tools/harness/stages/firing_range.h"

namespace {

constexpr FiringRange::Site kSites[] = {{41, 300, 1060}, {12, 210, 1150}, {41, 450, 910}};

constexpr float kLobAngles[] = {58, 35, 14};
constexpr float kLeastPower = 38;
constexpr float kMostPower = 110;
constexpr float kSearchStep = 4;
// One slip of the hand: some 30 units on the ground for a lob, and 10 in height for a straight shot.
constexpr float kPowerSlip = 1.5f;
constexpr float kAngleSlip = 0.7f;
constexpr int kRoughSlips = 4;  // to either side; a good aim is off by one at most

struct Aim {
    float angle;  // for a straight shot, off the line to the enemy
    float power;
};

float Mean(std::span<const float> values) {
    return std::reduce(values.begin(), values.end()) / static_cast<float>(values.size());
}

// One ammo on one site. Every shot gets untouched ground.
class Trial {
public:
    Trial(Harness& game, const FiringRange::Site& site, const GameBullet& ammo)
        : game_(game), site_(site), ammo_(ammo) {}

    // The mean damage of a good and of a rough aim.
    std::pair<float, float> Run() const {
        const Aim best = IsStraight() ? Aim{0, 100} : BestLob();
        std::vector<float> dealt;
        for (int slips = -kRoughSlips; slips <= kRoughSlips; ++slips) {
            const auto off = static_cast<float>(slips);
            dealt.push_back(Damage(IsStraight() ? Aim{off * kAngleSlip, best.power}
                                                : Aim{best.angle, best.power + off * kPowerSlip}));
        }
        float good = 0;
        for (size_t i = 0; i + 3 <= dealt.size(); ++i) good = std::max(good, Mean(std::span(dealt).subspan(i, 3)));
        return {good, Mean(dealt)};
    }

private:
    bool IsStraight() const { return GameBullet::IsMoveLinear(ammo_.bltID.Get()); }

    // An aim counts with its two neighbours, so that a fluke does not win.
    Aim BestLob() const {
        Aim best{kLobAngles[0], kLeastPower};
        float bestScore = 0;
        for (const float angle : kLobAngles) {
            float before = 0, here = 0;
            for (float power = kLeastPower; power <= kMostPower; power += kSearchStep) {
                const float next = Damage({angle, power});
                if (const float score = before + 2 * here + next; score > bestScore) {
                    bestScore = score;
                    best = {angle, power - kSearchStep};
                }
                before = std::exchange(here, next);
            }
        }
        return best;
    }

    float Damage(Aim aim) const {
        FiringRange range(game_, site_);
        SharedInfo::cache.AllBulletsInfo = {ammo_};
        TankController &me = range.left(), &enemy = range.right();
        me.Damage = 0;
        if (IsStraight()) aim.angle += range.PointAt(me, range.Centre(enemy));
        range.Fire(me, ammo_.bltID.Get(), aim.angle, aim.power);
        game_.Wait(1);
        game_.WaitFor([] { return Shellik::BulletCount == 0; });
        while (range.HasWorkForLater()) range.PlayTurn();

        float poison = 0;
        for (const TankItems& item : enemy.tankItems) poison += static_cast<float>(item.damage * (item.turnCount - 1));
        return range.Lost(enemy) + poison;
    }

    Harness& game_;
    FiringRange::Site site_;
    GameBullet ammo_;
};

}  // namespace

void PrintBalance(const std::vector<std::string>& ammoIds) {
    Harness game;
    game.SignIn();
    fmt::print("id name            class arena weight  card |   level   |   hills   |   close   (good, rough)\n");
    for (const GameBullet& ammo : std::vector(SharedInfo::cache.AllBulletsInfo)) {
        if (!ammoIds.empty() && !Holds(ammoIds, std::to_string(ammo.bltID.Get()))) continue;
        std::string line = fmt::format("{:2} {:15} {:5} {:5} {:6} {:5}", ammo.bltID.Get(), ammo.Name, int(ammo.type),
                                       ammo.LevelRequire, ammo.Weight, ammo.TotalDamage());
        for (const FiringRange::Site& site : kSites) {
            const auto [good, rough] = Trial(game, site, ammo).Run();
            line += fmt::format(" | {:4.0f} {:4.0f}", good, rough);
        }
        fmt::print("{}\n", line);
        std::fflush(stdout);
    }
}
