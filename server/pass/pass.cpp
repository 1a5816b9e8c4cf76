/*
 * Answers a player's requests to see the battle pass, claim a reward or buy a step, and adds the
 * stars of settled battles. AddPass hooks the handlers up and declares the two tables that hold
 * all the state kept here: a star count per player and season, and a row for each claimed reward.
 * Seasons are not stored but computed from the clock. A step is open to a player once its unlock
 * time has passed and the stars reach it; buying a step simply raises the stars to that point.
 */
#include "server/pass/pass.h"

#include <algorithm>

#include "net/player_terms.h"
#include "server/core/family.h"
#include "server/pass/season.h"
#include "server/players/economy.h"

namespace server {
namespace {

using terms::kStarsPerPassStep;
// Cannot be taken for a real season: numbers start at 1, and the one before the first is 0.
constexpr int kNoSeason = -1;

// A player without a row for the season has no stars yet, which reads as 0.
int StarsOf(World& world, const Player& player, const Season& season) {
    const auto row =
        world.db.One("SELECT stars FROM pass_stars WHERE player = ? AND season = ?", {player.id, season.id});
    return row ? row->Int("stars") : 0;
}

// Takes the new total, not an increase, and replaces the row with the same primary key. Stars
// beyond the last step are cut off: if a season had 30 steps of 10 stars, 295 + 8 would be stored
// as 300.
void SetStars(World& world, const Player& player, const Season& season, int stars) {
    world.db.Run("REPLACE INTO pass_stars VALUES (?, ?, ?)",
                 {player.id, season.id, std::min(stars, season.Steps() * kStarsPerPassStep)});
}

// The free and the premium reward of one step are separate claims.
bool IsClaimed(World& world, const Player& player, const Season& season, int step, bool premium) {
    return world.db
        .One("SELECT 1 FROM pass_claims WHERE player = ? AND season = ? AND step = ? AND premium = ?",
             {player.id, season.id, step, premium})
        .has_value();
}

// The range is tested first because UnlockTime indexes the table with the step, and the step may
// come straight from a client's request.
bool IsUnlocked(const World& world, const Season& season, int step) {
    return step >= 1 && step <= season.Steps() && season.UnlockTime(step) <= world.Now();
}

// Keys are step numbers as text, counted from "1". Each step costs a query for its claim, and
// SeasonJson builds both tracks.
Json TrackJson(World& world, const Player& player, const Season& season, bool premium) {
    Json track;
    for (int step = 1; step <= season.Steps(); ++step) {
        Json reward = season.Reward(step, premium);
        reward.Set("UnlockTime", IsoText(season.UnlockTime(step)));
        reward.Set("Claimed", IsClaimed(world, player, season, step, premium));
        track.Set(std::to_string(step), std::move(reward));
    }
    return track;
}

// The premium rewards are listed even when the premium track is off; "PremActivated" tells the two
// cases apart.
Json SeasonJson(World& world, const Player& player, const Season& season) {
    return {{"Id", season.id},
            {"StartTime", IsoText(season.Start())},
            {"FreeRewards", TrackJson(world, player, season, false)},
            {"PremiumRewards", TrackJson(world, player, season, true)},
            {"PremActivated", world.options.premiumPass},
            {"Info", season.Presentation()}};
}

// The last season is shown only to a player who reached a step of it.
void GetPass(const Request& request) {
    World& world = request.world;
    const Player& player = request.player;
    const Season season = Season::Current(world);
    // In season 1 this asks for season 0, for which no stars are ever stored, so the reply carries
    // kNoSeason.
    const int earlierStars = StarsOf(world, player, season.Previous());
    const Json result{{"now", IsoText(world.Now())},
                      {"CurrentPassStars", StarsOf(world, player, season)},
                      {"PrevPassStars", earlierStars},
                      {"CurrentPass", SeasonJson(world, player, season)},
                      {"PrevPass", earlierStars >= kStarsPerPassStep ? SeasonJson(world, player, season.Previous())
                                                                     : Json{{"Id", kNoSeason}}},
                      {"NextSeason", IsoText(season.Next().Start())}};
    request.Reply("getPlayerPassComplete", {{"Result", Json{{"result", result}}}});
}

// A reward already taken answers "already" before anything else is looked at. "locked" covers the
// rest: a step out of range, not yet open or short of stars, or a premium reward while that track
// is off.
std::string_view ClaimState(World& world, const Player& player, const Season& season, int step, bool premium) {
    if (IsClaimed(world, player, season, step, premium)) return "already";
    // IsUnlocked also turns away step 0 and negative steps, which the comparison with the reached
    // step would let through.
    const bool reached =
        IsUnlocked(world, season, step) && step <= terms::ReachedPassStep(StarsOf(world, player, season));
    return reached && (!premium || world.options.premiumPass) ? "ok" : "locked";
}

void Claim(const Request& request) {
    World& world = request.world;
    Player& player = request.player;
    const int id = request.payload["passId"].Int();
    const int step = request.payload["passStep"].Int();
    // Any other text counts as the free track.
    const bool premium = request.payload["rewardType"].Text() == "premium";
    const Season current = Season::Current(world);
    // An id that is not the current one selects the previous season for now, and the next line
    // rejects it if it is not that one either. With season 5 running, 4 can be claimed, while 3
    // and 6 both give "over".
    const Season season = id == current.id ? current : current.Previous();
    const std::string_view state = id == season.id ? ClaimState(world, player, season, step, premium) : "over";

    Json answer{{"id", id}, {"step", step}, {"type", premium ? "premium" : "free"}, {"state", state}};
    if (state == "ok") {
        // The claim is recorded before the reward is granted, and the primary key allows one row
        // per player, season, step and track.
        world.db.Run("INSERT INTO pass_claims VALUES (?, ?, ?, ?)", {player.id, id, step, premium});
        answer.Set("reward", GrantPassReward(world, player, season.Reward(step, premium)));
    }
    // The balances are read after the grant, so they include the reward; they are sent whatever
    // the state.
    request.Reply("claimBattlePassComplete", answer.Set("gem", player.gems).Set("metal", player.metal));
}

// Steps are sold one at a time, in order, and only once their day has come. Payment is the last
// check, so a refused purchase costs nothing. Stars are set to the step's threshold rather than
// added: if a step took 10 stars, a player with 34 who buys step 4 would have 40, not 44.
std::string_view BuyStep(World& world, Player& player, const Season& season, int step) {
    const int reached = terms::ReachedPassStep(StarsOf(world, player, season));
    if (!IsUnlocked(world, season, step) || step > reached + 1) return "locked";
    if (step <= reached) return "already";
    if (!SpendGems(player, world.tables.config.passStepGems)) return "gems";
    SetStars(world, player, season, step * kStarsPerPassStep);
    return "ok";
}

// Only the running season sells steps, unlike Claim, which also accepts the previous one. The
// stars in the reply are those of the running season, even when the state is "over".
void Buy(const Request& request) {
    const int id = request.payload["passId"].Int();
    const int step = request.payload["passStep"].Int();
    const Season season = Season::Current(request.world);
    const std::string_view state = id == season.id ? BuyStep(request.world, request.player, season, step) : "over";
    request.Reply("buyPassStepComlete", {{"state", state},
                                         {"id", id},
                                         {"step", step},
                                         {"gem", request.player.gems},
                                         {"stars", StarsOf(request.world, request.player, season)}});
}

// The stars go to the season running when the battle is settled, even if the battle began in the
// one before.
void CountStars(World& world, const BattleSettled& battle) {
    if (battle.friendly) return;
    const Season season = Season::Current(world);
    SetStars(world, battle.player, season, StarsOf(world, battle.player, season) + battle.stars);
}

}  // namespace

// SetStars depends on the primary key of pass_stars: without it, REPLACE would add rows instead of
// overwriting the old count.
void AddPass(Family& family) {
    family.Table(
        {"pass_stars", {{"player", kText}, {"season", kCount}, {"stars", kCount}}, "PRIMARY KEY (player, season)"});
    family.Table({"pass_claims",
                  {{"player", kText}, {"season", kCount}, {"step", kCount}, {"premium", kFlag}},
                  "PRIMARY KEY (player, season, step, premium)"});
    family.On("GetPlayerPass", GetPass);
    family.On("ClaimBattlePass", Claim);
    family.On("BuyPassStep", Buy);
    family.When<BattleSettled>(CountStars);
}

}  // namespace server
