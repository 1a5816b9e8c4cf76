/*
 * Turns the final state of a battle into results. Settle enters Over, then works out for each
 * human the outcome, stars and rewards, changes the player's account, announces the result and
 * stores it in the fighter until HandOverResult sends it. A forfeit counts as zero health
 * throughout, so the flags must be set before Settle runs. Settle books anew on every call, so it
 * has to run once per battle; Forfeit checks the phase for that reason.
 */
#include "server/battle/settlement.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "net/battle_terms.h"
#include "server/core/events.h"
#include "server/core/world.h"
#include "server/players/economy.h"

namespace server {
namespace {

constexpr int kAllStars = 3;
// Cannot clash with a team, since teams count from 1.
constexpr int kDraw = 0;

struct Rewards {
    int trophies = 0;
    int metal = 0;
    std::optional<ChestType> chest;
};

// A quitter is judged as if at zero, however healthy the tank was.
float FinalPercent(const Fighter& fighter) {
    return fighter.forfeited ? 0 : fighter.HealthPercent();
}

int StarsAgainst(const Fighter& opponent) {
    const float percent = FinalPercent(opponent);
    // Adds one star for each test that holds. The first two are strict, so a health exactly on a
    // mark does not earn its star.
    return (percent < terms::kFirstStarBelowPercent) + (percent < terms::kSecondStarBelowPercent) + (percent == 0);
}

int WinnerTeam(const Battle& battle) {
    const auto& [left, right] = battle.fighters;
    // Equal percentages draw, also when both are zero because both tanks were destroyed or both
    // players forfeited.
    if (FinalPercent(left) == FinalPercent(right)) return kDraw;
    return FinalPercent(left) > FinalPercent(right) ? left.team : right.team;
}

// Beating a stronger opponent is worth more, and losing to one costs less.
int TrophyChange(const World& world, const BattleSettled& battle, int opponentTrophies) {
    const Json& table = world.tables.files.at("battle")["trophies"];
    const int most = table["mostFromGap"].Int();
    // The gap is positive against a stronger opponent. With a gapPerTrophy of 10 and a mostFromGap
    // of 5, an opponent 80 trophies ahead gives 8, cut to 5; one 9 ahead gives 0, as the division
    // drops the rest.
    const int gap = std::clamp((opponentTrophies - battle.player.trophies) / table["gapPerTrophy"].Int(), -most, most);
    if (battle.outcome == Outcome::Drawn) return 0;
    if (battle.outcome == Outcome::Won) return table["win"].Int() + gap;
    const int loss = table[ArenaOf(world, battle.player) == 1 ? "firstArenaLoss" : "loss"].Int() - gap;
    // Takes no more than the player has: a loss of 30 costs somebody with 12 trophies just 12.
    return -std::min(loss, battle.player.trophies);
}

// The arena's whole reward is for a destroyed tank; a win on points gets its share by stars.
int WinnersMetal(const World& world, Player& player, int stars) {
    if (!TakeBattleMetalReward(world, player)) return 0;
    // Multiplies before dividing, to lose less in rounding: 100 metal at 2 stars gives 66. A
    // narrow win without stars is paid as one star, 33.
    const int metal = world.tables.ArenaAt(player.trophies).destroyReward * std::max(stars, 1) / kAllStars;
    const bool boosted = player.battleBoostEnd > world.Now();
    return boosted ? metal * world.tables.files.at("battle")["boostedMetalFactor"].Int() : metal;
}

void UpdateCareer(const BattleSettled& battle) {
    Player& player = battle.player;
    // A draw neither breaks the streak nor adds to it.
    if (battle.outcome == Outcome::Lost) player.streak = 0;
    if (battle.outcome != Outcome::Won) return;
    ++player.wins;
    player.threeStarWins += battle.stars == kAllStars;
    // The streak is raised first and then compared, so a run that goes from 4 to 5 can set a best
    // of 5.
    player.bestStreak = std::max(player.bestStreak, ++player.streak);
}

Rewards Book(World& world, const Seat& seat, const BattleSettled& battle) {
    Player& player = battle.player;
    const bool won = battle.outcome == Outcome::Won;
    Rewards rewards;
    // This and the metal are worked out before ChangeTrophies, so both go by the trophies the
    // player had when the battle ended.
    rewards.trophies = TrophyChange(world, battle, seat.other.trophies);
    if (won) {
        rewards.metal = WinnersMetal(world, player, battle.stars);
        // Book picks no chest itself. If it is still empty afterwards, ResultJson writes an empty
        // ChestType.
        world.Announce(ChestEarned{player, rewards.chest});
    }
    GrantMetal(player, rewards.metal);
    ChangeTrophies(player, rewards.trophies);
    const Json& xp = world.tables.files.at("battle")["xp"];
    // Stars earn experience in defeat too. With 10 per star and 20 for a win, a loser with one
    // star gets 10 and a winner with three gets 50.
    GrantXp(world, player, battle.stars * xp["perStar"].Int() + (won ? xp["win"].Int() : 0));
    for (const auto& [index, gift] : seat.battle.gifts) {
        // Gems belong to the team that won the gift, whatever the outcome of the battle.
        if (gift.name == "Gem" && gift.wonByTeam == seat.own.team) GrantGems(player, static_cast<int>(gift.value));
    }
    UpdateCareer(battle);
    return rewards;
}

// Written for one reader: the ids, stars and rewards are those of this seat, so the two players'
// results differ.
Json ResultJson(const Seat& seat, int stars, const Rewards& rewards) {
    const auto health = [&](const Fighter& fighter) {
        return Json{{"Id", fighter.IdFor(seat.own)}, {"HealthPrecent", FinalPercent(fighter)}};
    };
    return {{"GroupId", seat.battle.id},
            {"WinnerTeam", WinnerTeam(seat.battle)},
            {"Cup", stars},
            {"ChestType", rewards.chest ? NameOf(*rewards.chest) : ""},
            {"Trophy", rewards.trophies},
            {"VideoRequire", false},
            {"MetalReward", rewards.metal},
            {"HealthPrecents", Json::Array(seat.battle.fighters, health)}};
}

Outcome OutcomeFor(const Seat& seat) {
    const int winner = WinnerTeam(seat.battle);
    if (winner == seat.own.team) return Outcome::Won;
    return winner == kDraw ? Outcome::Drawn : Outcome::Lost;
}

void SettleSeat(World& world, const Seat& seat) {
    BattleSettled settled{.player = world.players.Get(seat.own.playerId),
                          .outcome = OutcomeFor(seat),
                          .stars = seat.own.forfeited ? 0 : StarsAgainst(seat.other),
                          .turns = seat.battle.turn,
                          .damageDealt = static_cast<int>(seat.other.fullHealth - seat.other.health),
                          .shotsFired = seat.own.shotsFired,
                          .tankId = seat.own.tankId,
                          .destroyedEnemy = seat.other.IsDestroyed(),
                          .friendly = seat.battle.friendly,
                          .forfeited = seat.own.forfeited};
    // A friendly battle changes no account, yet it is still announced and gets a result with zero
    // rewards.
    const Rewards rewards = settled.friendly ? Rewards{} : Book(world, seat, settled);
    // Filled in before the announcement, so that listeners see the real change.
    settled.trophies = rewards.trophies;
    world.Announce(settled);
    seat.own.result = ResultJson(seat, settled.stars, rewards);
}

std::string HowItEnded(const Battle& battle) {
    const auto& [left, right] = battle.fighters;
    // Forfeits are tested before the winner, because two of them would otherwise read as a plain
    // draw.
    if (left.forfeited && right.forfeited) return fmt::format("both {} and {} forfeited", left.called, right.called);
    if (left.forfeited || right.forfeited) {
        // The tie holds references, so swapping the roles copies no fighter.
        const auto& [quitter, other] = left.forfeited ? std::tie(left, right) : std::tie(right, left);
        return fmt::format("{} forfeited to {}", quitter.called, other.called);
    }
    const int winner = WinnerTeam(battle);
    if (winner == kDraw) return fmt::format("a draw between {} and {}", left.called, right.called);
    const auto& [won, lost] = winner == left.team ? std::tie(left, right) : std::tie(right, left);
    return fmt::format("{} won against {} with {} stars", won.called, lost.called, StarsAgainst(lost));
}

}  // namespace

void Settle(World& world, Battle& battle) {
    constexpr Duration kCallEndFor = std::chrono::minutes(1);
    // Comes first, so the battle already counts as Over while the results are booked and
    // announced.
    EnterPhase(world, battle, Phase::Over, kCallEndFor);
    for (Fighter& fighter : battle.fighters) {
        // A bot has no account to book and gets no result.
        if (fighter.IsHuman()) SettleSeat(world, {battle, fighter, battle.Opponent(fighter)});
    }
    world.journal.Info("{} ended in turn {}: {}", BattleName(battle), battle.turn, HowItEnded(battle));
}

void Forfeit(World& world, const Seat& seat) {
    // Set even when the battle is over, so that no reminder goes to a player who has left.
    seat.own.resultTaken = true;
    if (seat.battle.phase == Phase::Over) return;
    seat.own.forfeited = true;
    Settle(world, seat.battle);
    CallEnd(world, seat.other);
}

void HandOverResult(World& world, Fighter& fighter) {
    // The result stays in the fighter, so a second request can be answered with the same one.
    fighter.resultTaken = true;
    Tell(world, fighter, "getGameResultComplete", fighter.result);
}

}  // namespace server
