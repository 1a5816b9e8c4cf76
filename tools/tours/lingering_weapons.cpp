/*
 * Fires one weapon after another, each on a new FiringRange, and pictures it when its effect is at
 * work, some time after the shot. The table gives the weapon, the aim and the waits, so a new
 * weapon needs just another entry.
 */
#include <fmt/core.h>

#include "battle/weapons/summoning/void_portal.h"
#include "engine/core/lists.h"
#include "tools/harness/stages/firing_range.h"
#include "tools/tours/tour.h"

namespace {

// A weapon whose best moments come long after the shot: where to aim it, and the waits between its pictures.
struct Showing {
    int ammoId;
    // Added to the centre of the right-hand tank: -260 lands short of it, on the shooter's side,
    // and 250 lands behind it.
    float beyondEnemy;
    std::vector<float> waits;
};

void Walk(Tourist& game) {
    const Showing showings[] = {{45, -260, {2.7f}},        {48, -300, {3.3f}}, {63, -220, {3.8f}}, {59, -400, {1.6f}},
                                {16, -100, {0.95f, 0.5f}}, {29, 250, {1.9f}},  {62, 0, {1.3f}},    {65, 0, {1}},
                                {31, -260, {4.9f}},        {32, -280, {3.9f}}, {67, -50, {3.2f}}};
    for (const Showing& showing : showings) {
        FiringRange range(game, true);
        range.FireAt(range.left(), showing.ammoId, FiringRange::Centre(range.right()) + Vec2{showing.beyondEnemy, 0});
        for (int i = 0; i < Count(showing.waits); ++i) {
            // A wait counts from the picture before, so weapon 16 with 0.95 and 0.5 is pictured at
            // about 0.95 and 1.45 seconds, as _1 and _2.
            game.Shot(fmt::format("ammo_{:02}_at_work_{}", showing.ammoId, i + 1), showing.waits[i]);
        }
        // Goes on to the next turn just for a weapon that has left a void portal standing. The
        // fixed 67 in the name below relies on that being ammo 67.
        if (VoidPortalObject::lists.empty()) continue;
        range.BeginNextShotPhase();
        game.Shot("ammo_67_next_turn", 0.2f);
    }
}

const Tour tour("ammo-at-work", Walk, Account::New, Tour::Takes::OneLanguage);

}  // namespace
