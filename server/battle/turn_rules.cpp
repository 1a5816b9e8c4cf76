/*
 * Applies the server's side of a turn in two steps. LoadGun runs when the aims close and decides
 * what is really fired; ResolveShots runs when the healths close and reads those corrected aims.
 * Both work directly on the fighters, and the caller sends out the outcome.
 */
#include "server/battle/turn_rules.h"

#include <algorithm>
#include <cmath>

#include "net/battle_terms.h"
#include "server/core/world.h"

namespace server {
namespace {

constexpr int kBarrelLockAmmo = 38;

void ApplyGifts(const Tables& tables, Battle& battle) {
    for (auto& [index, gift] : battle.gifts) {
        if (gift.applied || !gift.wonByTeam) continue;
        // Gifts stay in the battle after their turn, and this mark keeps them from being paid out
        // again.
        gift.applied = true;
        if (gift.wonByTeam == Gift::kNobody) continue;
        Fighter& winner = battle.fighters[*gift.wonByTeam - 1];
        // A tank at zero stays destroyed; a health gift cannot bring it back.
        if (winner.IsDestroyed()) continue;
        if (gift.name == "Health") winner.health = std::min(winner.health + gift.value, winner.fullHealth);
        if (gift.name == "Rage") AddRage(tables, winner, static_cast<int>(gift.value));
    }
}

// Nobody reports a locked barrel, so the turn after a shot that can lock one is never held against its target.
void CountMissedTurn(const Config& config, Fighter& fighter, const Aim& opponentsAim) {
    // Reads the aim as LoadGun left it, so firing a card that is not held counts as a missed turn.
    if (fighter.turn.aim->fired) {
        fighter.missedTurns = 0;
    } else if (!fighter.mayBeLocked && ++fighter.missedTurns >= config.noFireThreshold) {
        fighter.health = 0;
    }
    // Set after the check above, because the lock matters in the next turn.
    fighter.mayBeLocked = opponentsAim.fired && opponentsAim.ammoId == kBarrelLockAmmo;
}

void RefillEmptyHand(World& world, Fighter& fighter) {
    const Tables& tables = world.tables;
    // A fighter with enough rage for a shot can still fire, and gets no card.
    if (!fighter.cardsLeft.empty() || fighter.deck.empty() || tables.RageLevelAt(fighter.rage) > 0) return;
    const int base = tables.config.cardReturnPercent.at(tables.tanks.at(fighter.tankId).tankClass);
    // The count is raised before use: with a base of 10 and an increase of 5, the first card costs
    // 15 percent and the second 20.
    const int percent = base + ++fighter.cardsReturned * tables.config.cardReturnIncrease;
    const int card = world.dice.Between(0, static_cast<int>(fighter.deck.size()) - 1);
    const int ammoId = std::next(fighter.deck.begin(), card)->first;
    // The price is a share of full health, so 15 percent of 1000 takes 150 however little is left.
    // It can destroy the tank, which CloseShots checks afterwards.
    fighter.health = std::max(fighter.health - std::trunc(fighter.fullHealth / 100 * static_cast<float>(percent)), 0.f);
    fighter.cardsLeft.push_back(ammoId);
    fighter.turn.returnedCard = {ammoId, percent};
}

}  // namespace

void LoadGun(const Tables& tables, Fighter& fighter, Aim& aim) {
    if (aim.fired && aim.ammoId == terms::kRageAmmoId && tables.RageLevelAt(fighter.rage) > 0) {
        // The level must be read before the rage is emptied. Any rage shot spends all of it.
        aim.level = tables.RageLevelAt(fighter.rage);
        fighter.rage = 0;
    } else if (aim.fired && std::erase(fighter.cardsLeft, aim.ammoId) > 0) {
        aim.level = fighter.deck.at(aim.ammoId);
    } else {
        aim.fired = false;
        aim.ammoId = -1;
    }
    // Counts after the correction, so a refused shot adds nothing.
    fighter.shotsFired += aim.fired;
}

void AddRage(const Tables& tables, Fighter& fighter, int rage) {
    // Rage stops one below the end of the top level: if that is 101, adding 20 to 95 gives 100. A
    // negative amount adds nothing. Rage must not start above that limit, or the bounds of the
    // clamp would cross.
    fighter.rage += std::clamp(rage, 0, tables.rageLevels.back().to - 1 - fighter.rage);
}

void ResolveShots(World& world, Battle& battle) {
    // Gifts come before the penalty, so a health gift cannot undo a tank lost for not firing.
    ApplyGifts(world.tables, battle);
    for (Fighter& fighter : battle.fighters) {
        CountMissedTurn(world.tables.config, fighter, *battle.Opponent(fighter).turn.aim);
    }
    // No card is dealt, and no health taken for it, when the battle is about to end.
    if (battle.turn == terms::kLastTurn || std::ranges::any_of(battle.fighters, &Fighter::IsDestroyed)) return;
    for (Fighter& fighter : battle.fighters) RefillEmptyHand(world, fighter);
}

}  // namespace server
