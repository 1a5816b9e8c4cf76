/*
 * Fills a game that runs inside the client with computer players and clans, then lets them take
 * part in clan life. Seed runs at the start and writes its players, clans and chat once per
 * database. After that Act runs on every tick and uses the Schedule in the world's memory to space
 * out two jobs: answering open join requests and challenges, and sending computer applicants to
 * clans led by humans. Both jobs go through the same membership and challenge functions that serve
 * human players, so the usual limits and feed entries apply. Without the insideGame option neither
 * Seed nor Act does anything.
 */
#include "server/clans/computers.h"

#include <cstdlib>
#include <set>
#include <utility>

#include "server/battle/bots.h"
#include "server/clans/challenges.h"
#include "server/clans/membership.h"
#include "server/core/family.h"
#include "server/players/collection.h"
#include "server/players/economy.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Kind = FeedEntry::Kind;

// A request has to be this old before a computer answers it. Rounds are a second apart, so the
// answer comes at the first round after the three seconds.
constexpr Duration kThinkingTime = 3s;
constexpr Duration kBetweenRounds = 1s;
constexpr Duration kBetweenApplications = 12s;
// Counts the applications ever sent to a clan, not those still open.
constexpr int kApplicantsPerClan = 4;
constexpr int kIdLength = 32;
constexpr int kTrophiesPerXpLevel = 220;
constexpr int kTrophiesPerTankLevel = 450;
constexpr int kFirstXpLevel = 3;
constexpr int kTriesForFreshName = 30;

// The earliest times at which Act may run each of its two jobs again.
struct Schedule {
    Time nextRound;
    Time nextApplication;
};

// The kind of player that a computer of so many trophies takes after.
Player Yardstick(const World& world, int trophies) {
    Player model;
    model.trophies = trophies;
    // Integer division throughout: 900 trophies give xp level 3 + 4 = 7, with just the xp at which
    // that level begins, and tank level 1 + 2 = 3.
    model.xp = world.tables.Level(kFirstXpLevel + trophies / kTrophiesPerXpLevel).firstXp;
    model.tanks[model.selectedTank].level = 1 + trophies / kTrophiesPerTankLevel;
    return model;
}

// Builds the deck one ammo at a time on top of what the player already has. The first deck that
// StoreDeck turns down ends the dealing, with the ammo granted for it still in the collection.
void DealDeck(World& world, Player& player) {
    const Json offered = BotAmmoJson(world, ArenaOf(world, player));
    for (const Json& ammo : offered.Items()) {
        std::vector<int> deck = player.Tank().deck;
        deck.push_back(ammo["AmmoId"].Int());
        GrantAmmo(player, deck.back());
        if (!StoreDeck(world, player, deck)) return;
    }
}

const Player& CreateComputer(World& world, int trophies, std::set<std::string>& namesTaken) {
    Player player;
    // Each try invents a whole new bot, so the fields below are set only after the loop. If all 30
    // names are taken, the last bot is kept with its duplicate name.
    for (int tries = 0; tries < kTriesForFreshName; ++tries) {
        player = InventBot(world, Yardstick(world, trophies));
        if (namesTaken.insert(player.name).second) break;
    }
    player.id = world.dice.Token(kIdLength);
    player.created = world.Now();
    player.tutorialStep = kTutorialDone;
    player.threeStarWins = player.wins / 3;
    player.avatars = {player.avatar};
    DealDeck(world, player);
    // The deck is dealt before this, so that the added player has it. The reference returned is to
    // the player held by the world, not to the local one.
    const Player& added = world.players.Add(player);
    world.players.StoreChanged();
    return added;
}

void SeedClan(World& world, const Json& row, std::set<std::string>& namesTaken) {
    const int clan = FoundClan(world, {.name = row["name"].Text(),
                                       .flag = row["flag"].Int(),
                                       .banner = row["banner"].Text(),
                                       .province = row["province"].Text(),
                                       .byApproval = row["byApproval"].Bool(),
                                       .minTrophies = row["minTrophies"].Int()});
    std::vector<std::string> members;
    // Members are listed from the leader down: each takes the next lower rank, and once rank 0 is
    // reached everyone after that gets 0 too.
    int rank = static_cast<int>(Rank::Leader);
    for (const int trophies : row["members"].Ints()) {
        members.push_back(CreateComputer(world, trophies, namesTaken).id);
        StoreMember(world, {members.back(), clan, static_cast<Rank>(std::max(rank--, 0))});
    }
    // The members speak in turn: with three of them, the fourth line is the first member's again.
    // A clan with chat lines needs at least one member, because the member count is the divisor.
    std::size_t speaker = 0;
    for (const Json& line : row["chat"].Items()) {
        Publish(world, {.clan = clan, .sender = members[speaker++ % members.size()], .text = line.Text()});
    }
}

void Seed(World& world) {
    // One computer player in the database is enough to skip the seeding, so later changes to the
    // table do not reach a game that has already been seeded.
    if (!world.options.insideGame || world.db.One("SELECT id FROM players WHERE computer")) return;
    // Dice of its own, so that a seeded game rolls the same whatever the table holds.
    const auto& seed = world.options.seed;
    // The complement of the seed gives the bots a repeatable sequence other than the game's own.
    // Without a seed these dice get none either. The game's dice are put back at the end, as they
    // were before the seeding.
    const Dice gameDice = std::exchange(world.dice, Dice(seed ? std::optional(~*seed) : std::nullopt));
    const Json& table = world.tables.files.at("computer_players");
    // Shared by all clans and loners, so that a name is checked against the whole table and not
    // just against one clan.
    std::set<std::string> namesTaken;
    for (const Json& clan : table["clans"].Items()) SeedClan(world, clan, namesTaken);
    for (const int trophies : table["loners"].Ints()) CreateComputer(world, trophies, namesTaken);
    world.dice = gameDice;
}

// Of the clan's computer members of at least that rank, the best match for the request's sender.
const Player* Answerer(World& world, const FeedEntry& request, Rank lowest) {
    // Null means that nobody answers yet: the request is too fresh, or the clan has no computer of
    // sufficient rank. The request then stays open for a later round.
    if (world.Now() < request.date + kThinkingTime) return nullptr;
    const int trophies = world.players.Get(request.sender).trophies;
    const auto gap = [&](const Player& player) { return std::abs(player.trophies - trophies); };
    const Player* best = nullptr;
    for (const Membership& member : MembersOf(world, request.clan)) {
        const Player& player = world.players.Get(member.playerId);
        // Only a strictly smaller gap replaces the best, so the earlier member wins a tie. For a
        // sender with 1000 trophies, members with 900 and 1100 match equally well and the first in
        // the roster answers.
        if (player.computer && member.rank >= lowest && (!best || gap(player) < gap(*best))) best = &player;
    }
    return best;
}

void AnswerRequests(World& world) {
    for (const FeedEntry& request : OpenRequests(world, Kind::JoinRequest)) {
        const Player* officer = Answerer(world, request, Rank::Elder);
        if (!officer) continue;
        // Accepting fails only when the clan is full, and the request is then rejected instead of
        // being tried again every round.
        if (!AnswerJoinRequest(world, request, *officer, true)) AnswerJoinRequest(world, request, *officer, false);
        break;  // a newcomer's other requests have gone with this one
    }
    // The loop goes on after an accepted challenge, so one round can settle several.
    for (const FeedEntry& challenge : OpenRequests(world, Kind::Challenge)) {
        if (const Player* mate = Answerer(world, challenge, Rank::Member)) AcceptChallenge(world, challenge, *mate);
    }
}

// Each computer tries a clan once, so one that is turned down or removed stays away.
void SendApplicant(World& world, const Clan& clan) {
    const int sent =
        world.db.One("SELECT count(*) AS sent FROM computer_applications WHERE clan = ?", {clan.id})->Int("sent");
    // Picks the weakest computer that still meets the clan's minimum, has no clan and has not
    // tried this one before.
    const auto applicant = world.db.One(
        "SELECT id FROM players WHERE computer AND trophies >= ? AND id NOT IN (SELECT player FROM clan_members) "
        "AND id NOT IN (SELECT player FROM computer_applications WHERE clan = ?) ORDER BY trophies",
        {clan.minTrophies, clan.id});
    if (!applicant || sent >= kApplicantsPerClan) return;
    // Recorded whatever ApplyTo answers, so a refused application also uses up one of the clan's
    // four.
    world.db.Run("INSERT INTO computer_applications VALUES (?, ?)", {applicant->Text("id"), clan.id});
    ApplyTo(world, world.players.Get(applicant->Text("id")), clan);
}

void ApplyToHumanLeaders(World& world) {
    // A clan drops out of this list as soon as a computer leads it.
    for (const Row& leader :
         world.db.Rows("SELECT clan FROM clan_members JOIN players ON id = player WHERE rank = ? AND NOT computer",
                       {Rank::Leader})) {
        SendApplicant(world, *FindClan(world, std::to_string(leader.Int("clan"))));
    }
}

void Act(World& world) {
    if (!world.options.insideGame) return;
    const auto isDue = [&](Time& next, Duration period) {
        if (world.Now() < next) return false;
        // Counted from now and not from the missed time, so a long pause is followed by one run
        // rather than a burst to catch up.
        next = world.Now() + period;
        return true;
    };
    auto& schedule = world.Memory<Schedule>();
    if (isDue(schedule.nextRound, kBetweenRounds)) AnswerRequests(world);
    if (isDue(schedule.nextApplication, kBetweenApplications)) ApplyToHumanLeaders(world);
}

}  // namespace

void AddComputerPlayers(Family& family) {
    // Kept in the database, so that the limit per clan and the single try per computer outlast a
    // restart.
    family.Table({"computer_applications", {{"player", kText}, {"clan", kCount}}});
    family.AtStart(Seed);
    family.EveryTick(Act);
}

}  // namespace server
