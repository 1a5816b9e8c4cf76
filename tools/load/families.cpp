/*
 * Times the server's handling of its requests, one family at a time, in this process and without
 * sockets. TimeFamilies plays rounds of a scripted session with two stored players and a newcomer;
 * each request goes through Timing::Send, which hands it to the game server and notes wall time,
 * processor time and the bytes sent back. The script's order matters, since later steps take ids
 * from answers that a Listener kept and spend what MakeRich gave. At the end come bare commits,
 * the table of results and a list of the events that no step has timed.
 */
#include "tools/load/families.h"

#include <fmt/core.h>

#include <time.h>
#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "net/packet.h"
#include "server/core/world.h"
#include "server/families.h"
#include "server/game_server.h"

namespace load {
namespace {

// An upper limit: a round uses up two stored players, so a small set of them gives fewer rounds.
constexpr int kRounds = 200;
constexpr int kCommits = 5000;
constexpr int kMuchXp = 100000;
constexpr int kOpponentTanks = 50;  // and above: the tutorial's

// The thread's own processor time: other programs on the machine leave it as it is.
double ThreadMilliseconds() {
    timespec now{};
    // Counts the calling thread alone, so work that the server hands to another thread would show
    // in the wall time and not here.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// What a ping behind the request waits: a sync of the disk or a checkpoint shows here, and so does a machine that is
// busy with other programs.
double WallMilliseconds() {
    // The clock's starting point means nothing by itself; the callers use the difference of two
    // readings.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A client without a socket. It encodes what it is sent, as a socket does on the server's thread, and keeps the last
// answer of each name.
class Listener final : public net::Connection {
public:
    void Emit(std::string_view name, const Json& payload) override {
        // Encoded just for its size, but the work is done inside the timed call, so its cost is
        // part of the sample.
        bytes += net::Packet::EncodeEvent(name, payload).size();
        last_[std::string(name)] = payload;
    }
    // A socket copies the written frame into its queue.
    void EmitWritten(const net::WrittenEvent& event) override {
        bytes += std::string(event.frame).size();
        last_[event.name] = event.payload;
    }
    void Close() override {}

    const Json& Last(const std::string& name) const {
        const auto found = last_.find(name);
        // A missing answer ends the whole run here, at the step that needs it, instead of sending
        // later requests with empty ids.
        if (found == last_.end()) throw std::runtime_error(fmt::format("no answer {} came", name));
        // The reference shows whatever came last under this name, and a later answer overwrites
        // it. The steps below therefore copy what they go on using.
        return found->second;
    }

    // A running total that is never reset; Timing takes the difference around a request.
    std::size_t bytes = 0;

private:
    std::map<std::string, Json> last_;
};

// The two lists grow together, one entry for each request, but Print sorts them separately, so
// afterwards the entries at one index no longer belong to the same request.
struct Samples {
    std::vector<double> wall, processor;
    std::size_t bytes = 0;
};

// Times each request that it sends, by its family.
class Timing {
public:
    explicit Timing(server::GameServer& game) : game(game) {}

    // Named by its event, or with what sets it apart from the others of its event.
    void Send(Listener& client, const std::string& event, const Json& payload = Json::Object(),
              const std::string& variant = {}) {
        // Counts what this client is sent during the call. Bytes that go to another player's
        // Listener are not in the sample, though the time spent encoding them is.
        const std::size_t bytes = client.bytes;
        const double wall = WallMilliseconds();
        const double processor = ThreadMilliseconds();
        game.Received(client, event, payload);
        // JoinBattle with the variant "against a bot" becomes the family "JoinBattle against a
        // bot", so that cheap and costly cases of one event do not blur into one median.
        Add(variant.empty() ? event : event + " " + variant, WallMilliseconds() - wall,
            ThreadMilliseconds() - processor, client.bytes - bytes);
        // Kept without the variant, because TimeFamilies compares these with the names of the
        // events that the server handles.
        timed.insert(event);
    }

    void Add(const std::string& family, double wall, double processor, std::size_t bytes) {
        Samples& samples = byFamily[family];
        samples.wall.push_back(wall);
        samples.processor.push_back(processor);
        samples.bytes += bytes;
    }

    server::GameServer& game;
    std::map<std::string, Samples> byFamily;
    std::set<std::string> timed;
};

// One player on a connection of its own: signed in by its address, or by a timed login.
struct Online {
    Online(Timing& timing, const StoredPlayer& stored, bool login = false) : game(timing.game), stored(stored) {
        // With a login the connection starts without a player, and the Login request that follows
        // names one. Opening the connection is not timed in either case.
        game.Connected(client, login ? net::Query{} : net::Query{{"PlayerId", stored.id}});
        if (login) timing.Send(client, "Login", {{"PlayerId", stored.id}});
        displayId = game.PlayerState(stored.id).displayId;
    }
    // Runs before the members are destroyed, so the server lets go of the client while it still
    // exists.
    ~Online() { game.Disconnected(client); }

    server::GameServer& game;
    const StoredPlayer& stored;
    Listener client;
    std::string displayId;
};

Json Deck(const StoredPlayer& player) {
    return Json::Array(player.deck, [](int id) { return Json(id); });
}

// A new account takes the tutorial's first step and the invitation of `inviter`.
std::string SignUp(Timing& timing, int round, const Online& inviter) {
    Listener guest;
    // Connected with an empty query, so there is no player behind the first requests; SignUp
    // creates one.
    timing.game.Connected(guest, {});
    timing.Send(guest, "SendPing", {{"i", round}});
    timing.Send(guest, "GetDownloadableAssets");
    const std::string email = fmt::format("newcomer{}@example.com", round);
    timing.Send(
        guest, "SignUp",
        {{"GMail", email}, {"displayName", fmt::format("Newcomer {}", round)}, {"Avatar", 1}, {"Version", 2011}});
    // The new id is known from the answer alone. The state read with it supplies the tutorial step
    // to report next and the display id that is returned.
    const server::Player newcomer = timing.game.PlayerState(guest.Last("signUpComplete")["Id"].Text());
    timing.Send(guest, "NextTutorialStep", {{"Step", newcomer.tutorialStep}});
    // Invitations go by the display id, while PlayerState and EditPlayer take the account's id.
    // Mixing up the two is easy, as both are strings.
    timing.Send(guest, "SetReferId", {{"referId", inviter.displayId}});
    timing.Send(guest, "CheckGmail", {{"GMail", email}});
    timing.game.Disconnected(guest);
    // Grown up enough for the inviter's first gift.
    timing.game.EditPlayer(newcomer.id, [](server::Player& account) { account.xp = kMuchXp; });
    return newcomer.displayId;
}

void ReadTables(Timing& timing, Online& player) {
    // More than a list of reads: Shop takes a pack from the answer to GetBundles, and Rewards
    // takes ids from those to GetPlayerPass, GetQuests and RequestReferralGifts. Dropping one of
    // these makes Last throw there.
    for (const char* event :
         {"GetPlayerDetails", "GetVersion", "RequestAvailableAmmoBuy", "RequestAvailableTankBuy", "GetEncLevels",
          "GetGameConfig", "RequestSkins", "RequestAvailableAvatarBuy", "RequestReferralGifts", "GetTutorialSteps",
          "GetBundles", "RequestPlayerTank", "RequestPlayerAmmo", "RequestProfile", "RequestPlayerAvatar",
          "GetPlayerPass", "GetQuests", "GetPlayerQuest", "GetReferralFriends"}) {
        timing.Send(player.client, event);
    }
}

// Enough to pay for everything below, as a player who has saved up would.
void MakeRich(Timing& timing, const Online& player) {
    timing.game.Transact([&](server::World& world) {
        server::Player& account = world.players.Get(player.stored.id);
        for (const auto& [id, tank] : world.tables.tanks) {
            // try_emplace leaves a tank that the player already has as it is, with its level and
            // cards.
            if (id < kOpponentTanks) account.tanks.try_emplace(id);
        }
        account.gems = 50000;
        account.metal = 200000;
        account.coins = 1000;
        // Raises the experience but never lowers it, unlike the balances above, which are simply
        // set.
        account.xp = std::max(account.xp, kMuchXp);
        for (auto& [id, ammo] : account.ammo) ammo.cards += 1000;
        // Comes after the tanks were added, so that the new ones get cards too.
        for (auto& [id, tank] : account.tanks) tank.cards += 1000;
        // Added at the end of the inbox, where Garage looks for it.
        account.inbox.push_back({.kind = server::InboxEntry::Kind::GemGift, .number = 5});
    });
}

void Garage(Timing& timing, Online& player) {
    // A copy, taken after MakeRich and before the first request here. The levels and the place in
    // the inbox below all come from this one moment.
    const server::Player state = timing.game.PlayerState(player.stored.id);
    const int tank = state.selectedTank;
    const int ammo = player.stored.deck.front();
    timing.Send(player.client, "RequestUpdateTank", {{"Id", tank}, {"UpLevel", state.Tank().level + 1}});
    // The ammo request names the level it is at now, whereas the tank request above names the next
    // one. `at` throws if the player lacks the first card of the deck.
    timing.Send(player.client, "UpdateAmmo", {{"AmmoId", ammo}, {"Level", state.ammo.at(ammo).level}});
    timing.Send(player.client, "ChangePlayerTank", {{"TankId", tank}});
    timing.Send(player.client, "BuyAvatar", {{"AvatarId", 2}, {"Gem", true}});
    timing.Send(player.client, "ChangePlayerAvatar", {{"AvatarId", 2}});
    timing.Send(player.client, "RequestMetalCollect", {{"CNumber", 1}});
    // The last entry is the gift from MakeRich: with three entries in the inbox, the index is 2.
    timing.Send(player.client, "OpenGift", {{"index", std::ssize(state.inbox) - 1}});
    timing.Send(player.client, "GetInstagramGift");
    timing.Send(player.client, "OnContactUS", {{"msg", "The new arena is lovely, thank you"}});
}

void Shop(Timing& timing, Online& player) {
    timing.Send(player.client, "GetShop");
    // Copied, so that the ids stay those of this one answer throughout the purchases below.
    const Json shop = player.client.Last("getShopComplete")["shop"];
    const auto skin = [&](const char* shelf) {
        // Takes the first offer on the shelf that is an object and passes over members of another
        // kind. The member's key is the skin's id, and the tank's id stands inside the offer.
        for (const auto& [id, offer] : shop[shelf].Members()) {
            if (offer.IsObject()) return Json{{"tankId", offer["TankId"]}, {"skinId", id}};
        }
        throw std::runtime_error(fmt::format("no skin on the shelf {}", shelf));
    };
    const Json ownSkin = skin("Skin");
    timing.Send(player.client, "OrderSkinOffer", ownSkin);
    // Puts on the skin bought just before, so these two requests must stay in this order.
    timing.Send(player.client, "ChangeTankSkin", {{"TankId", ownSkin["tankId"]}, {"skinName", ownSkin["skinId"]}});
    timing.Send(player.client, "OrderNewSkinOffer", skin("NewSkinOffers"));
    // The variants keep the two kinds of offer in families of their own, although both are
    // OrderShopOffer.
    timing.Send(player.client, "OrderShopOffer", {{"Type", "ChancePack"}, {"Name", shop["ChancePack"]["Name"]}},
                "ChancePack");
    timing.Send(player.client, "OrderShopOffer", {{"Type", "GemResource"}, {"Name", "Common"}}, "GemResource");
    timing.Send(player.client, "SkipShopOffer", {{"Type", "MetalResource"}, {"Name", "Common"}});
    timing.Send(player.client, "OrderVideoPack", {{"packId", 1}});
    timing.Send(player.client, "OrderStuff", {{"StuffId", "Metal"}, {"OrderId", shop["Metal"][0]["Id"]}});
    timing.Send(player.client, "OrderChest", {{"Type", "shop"}, {"ChestId", 1}}, "shop");
    timing.Send(player.client, "OrderBoon", {{"boonId", "WELCOME"}});
    const Json pack = player.client.Last("getBundlesComplete")["occasionPack"][0];
    timing.Send(player.client, "OrderOccasionPack", {{"PackId", pack["Id"]}, {"purchase_token", ""}});
}

void Rewards(Timing& timing, Online& player, const std::string& newcomer) {
    const Json season = player.client.Last("getPlayerPassComplete")["Result"]["result"]["CurrentPass"]["Id"];
    timing.Send(player.client, "BuyPassStep", {{"passId", season}, {"passStep", 1}});
    // Claims the free reward of the same step that was bought one line above.
    timing.Send(player.client, "ClaimBattlePass", {{"passId", season}, {"passStep", 1}, {"rewardType", "free"}});
    const Json quests = player.client.Last("getQuestsComplete")["quests"];
    // The quests come as an object whose keys name them, and the first one is opened, so there has
    // to be at least one.
    timing.Send(player.client, "OpenQuest", {{"Method", 1}, {"quest", quests.Members()[0].key}}, "daily");
    timing.Send(player.client, "OpenQuest", {{"Method", 2}, {"ItemId", "W_10"}}, "tier");
    timing.Send(player.client, "OpenDailyGift");
    timing.Send(player.client, "OpenCoinsChest");
    const Json level = player.client.Last("requestreferralGiftsComplete")[0]["XPLevel"];
    // Joins two earlier steps: the newcomer who accepted this player's invitation in SignUp, and
    // the level in the first row of the referral gifts.
    timing.Send(player.client, "OpenRefferalFriendGift", {{"referId", newcomer}, {"xpLevel", level}});
    timing.Send(player.client, "ClaimReferralTank");
}

// Won, with three stars, and its chest opened for gems.
void FightABot(Timing& timing, Online& player) {
    timing.game.Settings().insideGame = true;  // a bot at once, rather than after a wait
    timing.Send(player.client, "JoinBattle", {{"Count", 0}, {"Deck", Deck(player.stored)}}, "against a bot");
    // Switched back right after the search, because FightOnline needs its two players matched with
    // each other and not each with a bot.
    timing.game.Settings().insideGame = false;
    timing.Send(player.client, "ReadyForBattle");
    timing.Send(player.client, "SendAIPing", {{"i", 1}, {"t", 0}});
    timing.Send(player.client, "AIRequestNextTurn", {{"Turn", 2}});
    const Json broken{{"0", Json{{"Id", 0}, {"Health", 0}, {"PID", player.stored.id}}}};
    timing.Send(player.client, "AIHealthDone", {{"health", 900}, {"AIhealth", 0}, {"BattleObjects", broken}});
    timing.Send(player.client, "RequestGameResult");
    // The same chest in three steps, so their order counts. Each action is also the variant, which
    // gives it a family of its own.
    for (const char* action : {"start", "video", "openWithGem"}) {
        timing.Send(player.client, "OrderChest", {{"Type", "battle"}, {"Action", action}, {"Num", 1}}, action);
    }
    timing.Send(player.client, "GetLeaderBoard");
    timing.Send(player.client, "GetClanLeaderBoard");
}

// Two turns between two players, the second one's tank destroyed in the second; then one who leaves a battle.
void FightOnline(Timing& timing, Online& one, Online& other) {
    // Sends for the first player and then for the second, in separate families: the first one's
    // request may just wait, while the second one's completes the pair and can set off the work
    // for both.
    const auto both = [&](const char* event, const Json& payload, const Json& second) {
        timing.Send(one.client, event, payload);
        timing.Send(other.client, event, second, "second");
    };
    both("JoinBattle", {{"Count", 0}, {"Deck", Deck(one.stored)}}, {{"Count", 0}, {"Deck", Deck(other.stored)}});
    both("ReadyForBattle", Json::Object(), Json::Object());
    for (const int turn : {1, 2}) {
        // The two turns end their phases through different events, TimeUpMove and TargetDone in
        // the first, FuelDone and TimeUpTarget in the second, so that one battle times all four.
        const auto [moved, aimed] =
            turn == 1 ? std::pair{"TimeUpMove", "TargetDone"} : std::pair{"FuelDone", "TimeUpTarget"};
        timing.Send(one.client, "SendBattleMSG", {{"msgId", 1002}});
        timing.Send(one.client, "SendTankPositionToServer", {{"x", 300}});
        both(moved, {{"x", 300}, {"y", 320}, {"r", 5}}, {{"x", 900}, {"y", 320}, {"r", 0}});
        both("RequestTargetMode", Json::Object(), Json::Object());
        timing.Send(one.client, "SendTankTargetToServer", {{"angle", 45}});
        both(aimed, {{"power", 80}, {"angle", 45}, {"fired", true}, {"bulletId", one.stored.deck.front()}},
             {{"power", 70}, {"angle", 135}, {"fired", true}, {"bulletId", other.stored.deck.front()}});
        both("RequestFireMode", Json::Object(), Json::Object());
        timing.Send(one.client, "SendDistroyBattleObject", {{"BattleObject", 0}, {"PlayerId", other.displayId}});
        const Json objects{{"0", Json{{"Id", 0}, {"Health", 0}, {"PID", other.stored.id}}}};
        // The first player reports 900 in both turns, the second 500 and then 0, which ends the
        // battle. That is why the next turn is asked for after turn 1 alone.
        both("HealthDone", {{"Health", 900}, {"WasteHealth", 10}, {"BattleObjects", objects}},
             {{"Health", turn == 1 ? 500 : 0}, {"WasteHealth", 10}, {"BattleObjects", objects}});
        if (turn == 1)
            both("RequestNextTurn", {{"Map", std::vector{300, 310, 320}}}, {{"Map", std::vector{300, 310, 320}}});
    }
    both("RequestGameResult", Json::Object(), Json::Object());
    // A second battle, begun after the first has its result, just so that LeftBattle has one to
    // leave.
    both("JoinBattle", {{"Count", 0}, {"Deck", Deck(one.stored)}}, {{"Count", 0}, {"Deck", Deck(other.stored)}});
    both("ReadyForBattle", Json::Object(), Json::Object());
    timing.Send(one.client, "LeftBattle");
    // A search that is given up keeps the next one off for a moment.
    timing.Send(one.client, "JoinBattle", {{"Count", 0}, {"Deck", Deck(one.stored)}}, "alone");
    timing.Send(one.client, "LeftSearch");
}

// Founded, run, and left again by both.
void RunAClan(Timing& timing, int round, Online& leader, Online& mate) {
    // Four searches under names of their own: without a filter, by a name, by a name without a
    // match, and by numbers.
    timing.Send(leader.client, "SearchClan");
    timing.Send(leader.client, "SearchClan", {{"Name", "Clan 7"}}, "by a name");
    timing.Send(leader.client, "SearchClan", {{"Name", "Nobody's"}}, "by a name nobody has");
    timing.Send(leader.client, "SearchClan", {{"MemberCountFrom", 5}, {"MinTrophyReq", 1}}, "by what none has");
    // The round is part of the name, so each round founds a clan with a different one. The charter
    // is kept because UpdateClan sends it again with one field changed.
    Json charter{{"Name", fmt::format("Owls {}", round)},
                 {"Flag", 2},
                 {"Banner", "Hoot"},
                 {"Province", "1"},
                 {"MinTrophyReq", 0},
                 {"AcceptRequire", false}};
    timing.Send(leader.client, "CreateClan", charter);
    timing.Send(leader.client, "GetClan");
    const Json clan = leader.client.Last("getClanComplete")["Clan"]["Id"];
    timing.Send(mate.client, "GetClan", {{"ClanId", clan}}, "of another");
    timing.Send(mate.client, "GetClanMembers", {{"Id", clan}});
    timing.Send(mate.client, "ClanProfile", {{"DisplayId", leader.displayId}});
    timing.Send(mate.client, "JoinClan", {{"ClanId", clan}}, "open");
    timing.Send(leader.client, "ChangeMemberPos", {{"MemberId", mate.displayId}, {"Pos", 1}});
    timing.Send(leader.client, "ClanMessage", {{"Message", "Welcome aboard"}, {"Id", "1"}});
    timing.Send(leader.client, "ClanPushMessage", {{"Message", "Practice at nine tonight"}});
    timing.Send(leader.client, "ClanBattle", {{"Type", 0}, {"Deck", Deck(leader.stored)}});
    timing.Send(leader.client, "LeftClanBattle", {{"ReqId", leader.client.Last("clanBattleComplete")["ReqId"]}});
    // Sends the mate out again, so that the same player can join a second time below, now by
    // approval.
    timing.Send(leader.client, "RevokeMember", {{"MemberId", mate.displayId}});
    // From here on the clan asks for approval, so the next JoinClan takes the other path and needs
    // the leader's RequestProcess.
    timing.Send(leader.client, "UpdateClan", charter.Set("AcceptRequire", true));
    timing.Send(mate.client, "JoinClan", {{"ClanId", clan}}, "by approval");
    timing.Send(leader.client, "RequestProcess", {{"ReqId", mate.displayId}, {"DoWhat", 0}});
    timing.Send(mate.client, "LeftMember");
    // The mate has left one line above, so the leader goes as the last member, which is timed as a
    // case of its own.
    timing.Send(leader.client, "LeftMember", Json::Object(), "the last");
}

// A transaction that stores one changed player and nothing else, as most writes do.
void Commit(Timing& timing, const std::vector<StoredPlayer>& players) {
    for (int commit = 0; commit < kCommits; ++commit) {
        const double wall = WallMilliseconds();
        const double processor = ThreadMilliseconds();
        // Goes round the players in turn, so there must be at least one. The new metal always
        // differs from the old, 999 becoming 0 and 200000 becoming 1, so each transaction has a
        // real change to store.
        timing.game.EditPlayer(players[static_cast<std::size_t>(commit) % players.size()].id,
                               [](server::Player& player) { player.metal = (player.metal + 1) % 1000; });
        timing.Add("a commit of one player", WallMilliseconds() - wall, ThreadMilliseconds() - processor, 0);
    }
}

double At(std::vector<double>& times, double share) {
    // Sorts the caller's own list, which Print relies on. The index is rounded down: of 200
    // samples the median is at index 99 and the share 0.99 at index 197. The list must not be
    // empty, which holds because Add creates a family together with its first sample.
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
}

void Print(Timing& timing) {
    struct Line {
        std::string family;
        double wall[3], processor[3];
        std::size_t bytes, count;
    };
    std::vector<Line> lines;
    for (auto& [family, samples] : timing.byFamily) {
        const std::size_t count = samples.wall.size();
        // The values in the braces are worked out from left to right, so At has sorted a list by
        // the time `back` reads its largest value.
        lines.push_back({family,
                         {At(samples.wall, 0.5), At(samples.wall, 0.99), samples.wall.back()},
                         {At(samples.processor, 0.5), At(samples.processor, 0.99), samples.processor.back()},
                         samples.bytes / count,
                         count});
    }
    // The worst wall time decides, with the largest first, so the families that can hold up other
    // requests longest lead the table.
    std::ranges::sort(lines, std::greater{}, [](const Line& line) { return line.wall[2]; });
    fmt::print(
        "request families, by the worst wall time (ms: median, p99 and worst, of the wall clock and of the "
        "processor; the bytes of the answers; how many):\n");
    for (const auto& [family, wall, processor, bytes, count] : lines) {
        fmt::print("  wall {:7.3f} {:7.3f} {:8.3f}  processor {:7.3f} {:7.3f} {:8.3f} {:8} {:5} {}\n", wall[0], wall[1],
                   wall[2], processor[0], processor[1], processor[2], bytes, count, family);
    }
}

}  // namespace

void TimeFamilies(const std::filesystem::path& dataFolder, const std::filesystem::path& assets,
                  const std::vector<StoredPlayer>& players) {
    // The log function does nothing, so that neither the output nor the timings include log lines.
    const server::Options options{.dataFolder = dataFolder, .assetsFolder = assets, .log = [](auto, const auto&) {}};
    server::GameServer game(options);
    Timing timing(game);
    // Those after the middle belong to no clan, and each round takes two of them.
    const int rounds = std::min<int>(kRounds, std::ssize(players) / 4);
    for (int round = 0; round < rounds; ++round) {
        Online player(timing, players.at(players.size() / 2 + 2 * round), true);
        Online other(timing, players.at(players.size() / 2 + 2 * round + 1));
        // The order of the steps from here is part of the script: the sign-up supplies the
        // newcomer for Rewards, the reads supply ids for Shop and Rewards, and the money must be
        // there before anything is bought.
        const std::string newcomer = SignUp(timing, round, player);
        ReadTables(timing, player);
        timing.Send(player.client, "SetGmail", {{"GMail", fmt::format("player{}@example.com", round)}});
        MakeRich(timing, player);
        MakeRich(timing, other);
        Garage(timing, player);
        Shop(timing, player);
        Rewards(timing, player, newcomer);
        FightABot(timing, player);
        FightOnline(timing, player, other);
        RunAClan(timing, round, player, other);
    }
    // Comes after the rounds, because it brings the metal of the players it touches below 1000,
    // which would undo what MakeRich gave them.
    Commit(timing, players);
    Print(timing);
    // Asks the server for the events it handles, so a new one that the script does not send shows
    // up here by name.
    for (const std::string& event : server::HandledEvents({.assetsFolder = assets, .log = options.log})) {
        if (!timing.timed.contains(event)) fmt::print("  not timed: {}\n", event);
    }
}

}  // namespace load
