#include <fmt/core.h>

#include <deque>

#include "battle/shot/game_bullet.h"
#include "battle/shot/projectile.h"
#include "engine/core/lists.h"
#include "tools/harness/stages/firing_range.h"
#include "tools/tours/tour.h"

namespace {

constexpr int kDelayedBlasts[] = {50, 64};
// What unfolds between the landing and the first blast, and how long after the landing it is at its best.
const std::map<int, float> kUnfoldings{{7, 2.2f}, {15, 0.75f}, {21, 0.75f}, {42, 0.5f}, {46, 0.75f}, {53, 0.45f}};
// What bounces on or curves back is not thrown right at the enemy, but so far beyond.
const std::map<int, float> kLeads{{0, -260}, {55, -300}, {61, 560}};

// In flight, as its first blast unfolds, and a little later.
void Picture(Tourist& game, int ammoId) {
    FiringRange range(game, true);
    const std::string name = fmt::format("ammo_{:02}", ammoId);
    const int blasts = Shellik::nn;
    const auto hasBlasted = [&] { return Shellik::nn != blasts || Shellik::BulletCount == 0; };

    const float usualLead = GameBullet::IsMoveLinear(ammoId) ? 0 : -30;
    const float lead = kLeads.contains(ammoId) ? kLeads.at(ammoId) : usualLead;
    range.FireAt(range.left(), ammoId, FiringRange::Centre(range.right()) + Vec2{lead, 0});
    game.Step();
    const bool flies = Shellik::BulletCount > 0;
    if (flies) game.WaitFor([] { return !FiringRange::Shells().empty(); });
    game.Shot(name + "_flight", flies && !GameBullet::IsMoveLinear(ammoId) ? 1.1f : 0.3f);
    if (kUnfoldings.contains(ammoId)) {
        const Ref<Shellik> shell = FiringRange::Shells().at(0);
        game.WaitFor([&] { return !shell || shell->explided; });
        game.Shot(name + "_unfolding", kUnfoldings.at(ammoId));
    }
    game.WaitFor(hasBlasted);
    game.Shot(name + "_impact", Holds(kDelayedBlasts, ammoId) ? 0.65f : 0.2f);
    game.Shot(name + "_later", 0.7f);
}

// One tour to each row of the server's ammo table, such as "ammo_05", so that a weapon can be looked at on its own.
const TourFamily tours([] {
    static std::deque<Tour> made;
    for (const int ammoId : FiringRange::AmmoIds()) {
        made.emplace_back(
            fmt::format("ammo_{:02}", ammoId), [ammoId](Tourist& game) { Picture(game, ammoId); }, Account::New,
            Tour::Takes::OneLanguage);
    }
    made.emplace_back(
        "ammo_rage", [](Tourist& game) { Picture(game, kRageAmmoId); }, Account::New, Tour::Takes::OneLanguage);

    // Aimed at the enemy, the mole never touches the ground.
    made.emplace_back(
        "ammo_58_burrow",
        [](Tourist& game) {
            FiringRange range(game, true);
            range.Fire(range.left(), 58, 8, 80);
            game.Shot("ammo_58_burrow", 1.3f);
        },
        Account::New, Tour::Takes::OneLanguage);
});

}  // namespace
