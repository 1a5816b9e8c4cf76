/*
 * Plays many simulated games against a server over WebSocket and measures how long its answers
 * take. RunCrowd deals the players out to tables, each with its own thread and event loop, and
 * adds up their tallies once the threads have ended, so the counting needs no lock. A table's
 * sweep, on a timer, dials the players who are due and steps its games. A game lists the requests
 * that wait for an answer and repeats them; an answer takes its request off the list and runs the
 * continuation stored with it, so login, menu and battles are chains of Repeat and Later.
 */
#include "tools/load/crowd.h"

#include <fmt/core.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "net/channel.h"
#include "net/url.h"

namespace load {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

// The game's own periods and waits.
constexpr Seconds kRepeat = 1s;
constexpr Seconds kDetailsRepeat = 1.5s;
constexpr Seconds kLoginDelay = 0.5s;
constexpr Seconds kPingAfterPong = 1s;
constexpr Seconds kPingGivenUp = 5s;
constexpr Seconds kLoading = 3s;  // from a match to the battle's first frame
// Against a bot this one wait stands for a whole turn, so six turns take at least 48 s. Against a
// player the three waits below replace it: 9 s a turn and 54 s in all, besides the time for the
// answers.
constexpr Seconds kTurnPlay = 8s;
constexpr Seconds kMovePlay = 3s, kAimPlay = 3s, kShotPlay = 3s;
constexpr int kTurns = 6;
// What a player does in between, drawn evenly from these.
constexpr double kQuestionGapFrom = 10, kQuestionGapTo = 30;
constexpr double kBattleGapFrom = 10, kBattleGapTo = 30;

// Requests leave during a sweep and not between two, so this is also roughly how late one may go
// out after it is due.
constexpr Seconds kSweep = 20ms;
constexpr Seconds kDrain = 10s;  // for the answers still on their way at the end
constexpr std::chrono::milliseconds kConnectTime{10'000};
// The server lets one address hold 32 connections: the players come from many addresses of the loopback network.
constexpr int kPlayersPerAddress = 30;

// Tables asks for all of these at once and counts the answers down from the size of the list, so
// an entry that is never answered keeps the game out of the menu.
const std::vector<std::string> kStaticTables = {
    "RequestAvailableAmmoBuy",  "RequestAvailableTankBuy", "GetBundles",           "GetEncLevels",
    "GetTutorialSteps",         "GetGameConfig",           "RequestReferralGifts", "RequestSkins",
    "RequestAvailableAvatarBuy"};

// The answers, where they are not named after the request by a small first letter and "Complete".
std::string AnswerTo(const std::string& request) {
    // Built once, even if the threads of several tables get here together, and only read
    // afterwards. Two requests share getGameResultComplete, but they never wait side by side: one
    // ends a battle against a bot, the other a battle against a player.
    static const std::map<std::string, std::string> odd = {{"SendPing", "getPong"},
                                                           {"SendAIPing", "getAIPong"},
                                                           {"RequestReferralGifts", "requestreferralGiftsComplete"},
                                                           {"ReadyForBattle", "startBattle"},
                                                           {"TimeUpMove", "getLastPosition"},
                                                           {"TargetDone", "getLastTarget"},
                                                           {"HealthDone", "getLastHealth"},
                                                           {"RequestGameResult", "getGameResultComplete"},
                                                           {"AIRequestNextTurn", "AIRequestNextTurnComplete"},
                                                           {"AIHealthDone", "getGameResultComplete"}};
    if (const auto found = odd.find(request); found != odd.end()) return found->second;
    std::string answer = request;
    // GetShop becomes getShopComplete. AIRequestNextTurn would become aIRequestNextTurnComplete,
    // with a small first letter that its answer lacks, so it needs its entry above.
    answer[0] = static_cast<char>(std::tolower(answer[0]));
    return answer + "Complete";
}

std::string LocalAddress(int player) {
    const int address = player / kPlayersPerAddress;
    return fmt::format("127.0.{}.{}", 1 + address / 250, 1 + address % 250);
}

// One simulated game.
class Game final : public net::Channel {
public:
    using Then = std::function<void(const Json&)>;

    // Seeding the dice with the number gives a player the same sequence of draws in each run. The
    // player and the tally are kept as references, so both must outlive the game.
    Game(net::asio::io_context& io, const StoredPlayer& player, int number, Tally& tally, bool battler)
        : Channel(net::Tcp::socket(io), 16 << 20),
          player_(player),
          number_(number),
          tally_(tally),
          battler_(battler),
          dice_(number) {}

    void Dial(const net::Url& server) {
        auto& socket = net::beast::get_lowest_layer(stream_);
        net::beast::error_code error;
        socket.open(net::Tcp::v4(), error);
        // Port 0 lets the system choose a free one. A failed open needs no check of its own,
        // because binding a socket that is not open fails too and leaves its error here.
        socket.bind({net::asio::ip::make_address(LocalAddress(number_)), 0}, error);
        if (error) return Fail("bind", error);
        // make_address takes a numeric address and throws on a host name; nothing is looked up.
        const net::Tcp::endpoint to{net::asio::ip::make_address(server.host),
                                    static_cast<unsigned short>(std::stoi(server.port))};
        const std::string target = "/socket.io/?EIO=4&transport=websocket&PlayerId=" + player_.id;
        const std::string host = server.host + ':' + server.port;
        SetDeadline(kConnectTime);
        // The handlers hold `self`, so the game lives until they have run. This needs a shared_ptr
        // that already owns the game, which is why dialling is a step of its own and not part of
        // the constructor.
        socket.async_connect(to, [this, self = shared_from_this(), host, target](net::beast::error_code error) {
            if (error) return Fail("connect", error);
            stream_.async_handshake(host, target, [this, self](net::beast::error_code error) {
                if (error) return Fail("handshake", error);
                Listen();
            });
        });
    }

    // Sends what is due.
    void Step(Clock::time_point now) {
        if (!connected_ || ended_) return;
        for (Call& call : calls_) {
            if (call.next > now) continue;
            Emit(call.request, call.payload);
            // Counted from this sweep and not from the time planned, so a late sweep is followed
            // by one copy and not by a burst that catches up.
            call.next = now + std::chrono::duration_cast<Clock::duration>(call.period);
        }
        // After Stop, requests that still wait are repeated as before, but pings and planned
        // actions end here.
        if (stopping_) return;
        if (pingDue_ && *pingDue_ <= now) Ping(now);
        // The slot is emptied before the action runs, because the action may fill it again, as
        // Question does; emptying it afterwards would lose the new plan. It also comes after the
        // loop above, since the action may add to calls_.
        if (later_ && laterAt_ <= now) std::exchange(later_, {})();
    }

    // From now on nothing new is asked, and a player in a battle leaves it.
    void Stop() {
        stopping_ = true;
        if (!inBattle_ || !connected_ || ended_) return;
        // Battle requests are dropped without being counted as missing: once the player has left,
        // their answers may not come. Requests from the menu stay on the list and are waited for.
        std::erase_if(calls_, &Call::battle);
        Emit("LeftBattle", {});
    }
    // Counts what is still unanswered, and hangs up.
    void Finish() {
        if (connected_ && !ended_) tally_.missing += static_cast<int>(calls_.size());
        // Set before hanging up, so that Ended does not count this as a connection that was
        // dropped.
        finished_ = true;
        if (!ended_) HangUp();
    }

    bool Waiting() const { return connected_ && !ended_ && !calls_.empty(); }

private:
    // A request waiting for its answer. `first` stays put and is what the answer is timed from,
    // while `next` moves on with each copy sent. `battle` records whether the player was in a
    // battle, or searching for one, when it was asked, which decides whether Stop forgets it.
    struct Call {
        std::string request;
        Json payload;
        std::string answer;
        Seconds period;
        Clock::time_point first;
        Clock::time_point next;
        Then then;
        bool battle;
    };

    void PacketArrived(const net::Packet& packet) override {
        using Type = net::Packet::Type;
        switch (packet.type) {
            case Type::Open: Send(net::Packet{Type::Connect}.Encode()); break;
            case Type::Connect: Connected(); break;
            case Type::Ping: SendAhead(net::Packet{Type::Pong}.Encode()); break;
            case Type::Event: Answered(packet.name, packet.data); break;
            case Type::Close:
            case Type::Disconnect:
            // Returns at once, so that a connection being given up gets no new deadline below.
            case Type::Refused: return Drop();
            default: break;
        }
        SetDeadline(std::chrono::milliseconds(60'000));
    }

    void Ended() override {
        ended_ = true;
        if (!connected_) ++tally_.neverConnected;
        // failed_ keeps it to one reason for each game. After a failed bind, Fail has already
        // noted the reason, and this line adds no second one.
        if (!connected_ && !std::exchange(failed_, true)) ++tally_.failures["joining: no answer in time"];
        if (connected_ && !finished_) ++tally_.dropped;
    }

    void Fail(const std::string& step, const net::beast::error_code& error) {
        if (!std::exchange(failed_, true)) ++tally_.failures[step + ": " + error.message()];
        Drop();
    }

    void Connected() {
        connected_ = true;
        ++tally_.connected;
        pingDue_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(kPingAfterPong);
        // The request is sent half a second from now, and its answer starts the chain: version,
        // assets, tables, menu. The continuation may hold a bare `this`, because it is stored
        // inside the game itself.
        Repeat("Login", {{"PlayerId", player_.id}}, kRepeat, kLoginDelay, [this](const Json&) { Version(); });
    }

    void Version() {
        Repeat("GetVersion", {}, kRepeat, 0s, [this](const Json&) {
            Repeat("GetDownloadableAssets", {}, kRepeat, 0s, [this](const Json&) { Tables(); });
        });
    }

    void Tables() {
        // The answers come in no fixed order, so the callbacks share one count and the last of
        // them opens the menu. A call is erased at its first answer, so a repeated answer cannot
        // count down twice.
        auto left = std::make_shared<int>(static_cast<int>(kStaticTables.size()));
        for (const std::string& table : kStaticTables) {
            Repeat(table, {}, kRepeat, 0s, [this, left](const Json&) {
                if (--*left == 0) Menu();
            });
        }
    }

    // What the main menu asks as it opens.
    void Menu() {
        // Must come before the requests below: Repeat stamps them with this flag, and Stop would
        // otherwise throw them away as part of a battle.
        inBattle_ = false;
        Repeat("GetPlayerDetails", {}, kDetailsRepeat, 0s,
               [this](const Json&) { Repeat("GetBundles", {}, kRepeat, 0s, {}); });
        Repeat("GetPlayerPass", {}, kDetailsRepeat, 0s, {});
        Repeat("GetShop", {}, kRepeat, 0s, {});
        Repeat("RequestPlayerTank", {}, kRepeat, 0s, {});
        Repeat("GetReferralFriends", {}, kRepeat, 0s, {});
        // A battler goes from the menu to a battle and back for the whole run, and never gets to
        // Question.
        if (battler_) return Later(Between(kBattleGapFrom, kBattleGapTo), [this] { Battle(); });
        Later(Between(kQuestionGapFrom, kQuestionGapTo), [this] { Question(); });
    }

    // The details of the menu, the leaderboard, or the shop.
    void Question() {
        switch (dice_() % 3) {
            case 0: Repeat("GetPlayerDetails", {}, kDetailsRepeat, 0s, {}); break;
            case 1: Repeat("GetLeaderBoard", {}, kDetailsRepeat, 0.1s, {}); break;
            default: Repeat("GetShop", {}, kRepeat, 0s, {}); break;
        }
        Later(Between(kQuestionGapFrom, kQuestionGapTo), [this] { Question(); });
    }

    void Battle() {
        // Set before the search begins, so that Stop also drops a JoinBattle that is still
        // unanswered.
        inBattle_ = true;
        Repeat("JoinBattle", {{"Count", 0}, {"Deck", player_.deck}}, kRepeat, 0s,
               [this](const Json& match) { Matched(match); });
    }

    // Against a bot the device plays both tanks; against another player each turn passes four barriers.
    void Matched(const Json& match) {
        // Both facts are worked out now, since later steps no longer have the match at hand. They
        // travel through the callbacks as plain values.
        const auto& fighters = match["PlayerList"].Items();
        const bool bot = std::ranges::any_of(fighters, [](const Json& one) { return one["P_Type"].Int() == 1; });
        const bool first = !fighters.empty() && fighters.front()["Id"].Text() == player_.id;
        Repeat("ReadyForBattle", {}, kRepeat, kLoading, [this, bot, first](const Json&) {
            if (bot) return Turn(1);
            // Counted by each game for itself, so a battle between two simulated players adds two.
            ++tally_.battlesWithPlayers;
            OnlineTurn(1, first);
        });
    }

    // The first player's tank is destroyed in the last turn.
    void OnlineTurn(int turn, bool first) {
        // One turn runs through Aim and Land, which take the turn number and the side along. Each
        // request is asked once the one before it is answered, with the three waits in between,
        // and Land either starts the next turn or asks for the result.
        Later(kMovePlay, [this, turn, first] {
            Repeat("TimeUpMove", {{"x", 400}, {"y", 300}, {"r", 0}}, kRepeat, 0s, [this, turn, first](const Json&) {
                Repeat("RequestTargetMode", {}, kRepeat, 0s, [this, turn, first](const Json&) {
                    Later(kAimPlay, [this, turn, first] { Aim(turn, first); });
                });
            });
        });
    }

    void Aim(int turn, bool first) {
        const Json aim{{"power", 60}, {"angle", 45}, {"fired", false}, {"bulletId", 0}};
        Repeat("TargetDone", aim, kRepeat, 0s, [this, turn, first](const Json&) {
            Repeat("RequestFireMode", {}, kRepeat, 0s,
                   [this, turn, first](const Json&) { Later(kShotPlay, [this, turn, first] { Land(turn, first); }); });
        });
    }

    void Land(int turn, bool first) {
        const bool last = turn == kTurns;
        // In turns 1 to 5 both sides report 500. In turn 6 the one listed first reports 0 and the
        // other still 500.
        const Json health{{"Health", last && first ? 0 : 500}, {"WasteHealth", 0}, {"BattleObjects", Json::Object()}};
        Repeat("HealthDone", health, kRepeat, 0s, [this, turn, first, last](const Json&) {
            if (last) {
                return Repeat("RequestGameResult", {}, kRepeat, 0s, [this](const Json&) {
                    ++tally_.battles;
                    Menu();
                });
            }
            Repeat("RequestNextTurn", {{"Map", Json::Array()}}, kRepeat, 0s,
                   [this, turn, first](const Json&) { OnlineTurn(turn + 1, first); });
        });
    }

    void Turn(int turn) {
        // Six turns make six of these pings and five AIRequestNextTurn, for turns 2 to 6. After
        // the sixth, AIHealthDone takes the place of the next turn, and its answer is already the
        // result.
        Repeat("SendAIPing", {{"i", turn}, {"t", 0}}, kRepeat, 0s, [this, turn](const Json&) {
            Later(kTurnPlay, [this, turn] {
                if (turn < kTurns) {
                    return Repeat("AIRequestNextTurn", {{"Turn", turn + 1}}, kRepeat, 0s,
                                  [this, turn](const Json&) { Turn(turn + 1); });
                }
                const Json report{{"health", 600}, {"AIhealth", 0}, {"BattleObjects", Json::Object()}};
                Repeat("AIHealthDone", report, kRepeat, 0s, [this](const Json&) {
                    ++tally_.battles;
                    Menu();
                });
            });
        });
    }

    void Ping(Clock::time_point now) {
        // pingSent_ is still set when the last ping had no pong before the time to give up ran
        // out. Pings stay out of calls_, so they hold up neither the end of the run nor count as
        // missing.
        if (pingSent_) ++tally_.lostPings;
        Emit("SendPing", {{"i", 0}});
        pingSent_ = now;
        pingDue_ = now + std::chrono::duration_cast<Clock::duration>(kPingGivenUp);
    }

    void Answered(const std::string& event, const Json& payload) {
        const auto now = Clock::now();
        if (event == "getPong" && pingSent_) {
            const double waited = Milliseconds(now - *pingSent_);
            tally_.pings.push_back(waited);
            tally_.answers.push_back(waited);
            pingSent_.reset();
            if (!stopping_) pingDue_ = now + std::chrono::duration_cast<Clock::duration>(kPingAfterPong);
            return;
        }
        // If two calls wait for the same answer, the older one is taken, because new calls are
        // added at the end.
        const auto call = std::ranges::find(calls_, event, &Call::answer);
        if (call == calls_.end()) return;  // a push, or a second answer
        // A search waits for another player on purpose, for 5 s before it takes a bot.
        if (call->request != "JoinBattle") {
            // Measured from when the first copy was due, not from the latest one. If only the
            // second copy of a request with a period of 1 s is answered, the time comes to more
            // than 1000 ms.
            const double waited = Milliseconds(now - call->first);
            tally_.answers.push_back(waited);
            tally_.byRequest[call->request].push_back(waited);
        }
        // The continuation is moved out and the call erased before it runs, because it usually
        // calls Repeat, which may move the elements of calls_ and would leave `call` dangling.
        Then then = std::move(call->then);
        calls_.erase(call);
        if (then && !stopping_) then(payload);
    }

    // Sends the request every period, the first time after `delay`, until its answer comes.
    void Repeat(const std::string& request, Json payload, Seconds period, Seconds delay, Then then) {
        // Nothing is sent here, even without a delay: the first copy goes out with the next Step
        // that finds it due.
        const auto first = Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
        calls_.push_back(
            {request, std::move(payload), AnswerTo(request), period, first, first, std::move(then), inBattle_});
    }

    void Later(Seconds delay, std::function<void()> action) {
        // There is a single slot, and a second plan replaces the first. That is enough because a
        // game follows one chain at a time.
        laterAt_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
        later_ = std::move(action);
    }

    void Emit(const std::string& event, const Json& payload) {
        Send(net::Packet{net::Packet::Type::Event, payload, event}.Encode());
    }

    Seconds Between(double from, double to) { return Seconds(std::uniform_real_distribution<double>(from, to)(dice_)); }

    static double Milliseconds(Clock::duration duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    }

    const StoredPlayer& player_;
    const int number_;
    Tally& tally_;
    const bool battler_;
    std::mt19937 dice_;
    bool connected_ = false, ended_ = false, stopping_ = false, finished_ = false, inBattle_ = false, failed_ = false;
    std::vector<Call> calls_;
    std::optional<Clock::time_point> pingDue_, pingSent_;
    std::function<void()> later_;
    Clock::time_point laterAt_;
};

// The games of one thread, all on its own loop.
class Table {
public:
    Table(const net::Url& server, const CrowdOptions& options, Clock::time_point start, Clock::time_point end)
        : server_(server), options_(options), start_(start), end_(end) {}

    // Must be called before Run, in rising order of the numbers, since Sweep stops at the first
    // arrival that is not due yet. The player is kept as a pointer, so the caller's vector must
    // not change meanwhile.
    void Seat(const StoredPlayer& player, int number) { arrivals_.push_back({&player, number}); }

    void Run() {
        // The first sweep is called directly to set the timer; without any work the loop would
        // return at once.
        Sweep();
        io_.run();
    }

    Tally tally;

private:
    struct Arrival {
        const StoredPlayer* player;
        int number;
    };

    void Sweep() {
        const auto now = Clock::now();
        const Seconds since = now - start_;
        // Numbers count across all tables, so together they keep the rate: at 50 a second, number
        // 100 is dialled after 2 s, whichever table it sits at.
        while (next_ < arrivals_.size() && arrivals_[next_].number / options_.arrivalsPerSecond <= since.count()) {
            const auto& [player, number] = arrivals_[next_++];
            // With battlerEvery at 10 these are numbers 9, 19, 29 and so on. It must be at least
            // 1.
            const bool battler = number % options_.battlerEvery == options_.battlerEvery - 1;
            games_.push_back(std::make_shared<Game>(io_, *player, number, tally, battler));
            games_.back()->Dial(server_);
        }
        for (const auto& game : games_) game->Step(now);
        if (!stopped_ && now >= end_) {
            stopped_ = true;
            for (const auto& game : games_) game->Stop();
        }
        const bool waiting = std::ranges::any_of(games_, [](const auto& game) { return game->Waiting(); });
        // Ends early once no game waits for an answer, and otherwise when the drain time is over.
        // Leaving without setting the timer again is what lets the loop run dry.
        if (stopped_ && (!waiting || now >= end_ + kDrain)) {
            for (const auto& game : games_) game->Finish();
            return;  // the loop ends once the last connection has closed
        }
        timer_.expires_after(std::chrono::duration_cast<Clock::duration>(kSweep));
        timer_.async_wait([this](net::beast::error_code) { Sweep(); });
    }

    const net::Url server_;
    const CrowdOptions& options_;
    const Clock::time_point start_;
    const Clock::time_point end_;
    // Declared before the timer and the games, and so destroyed after them, as they use it.
    net::asio::io_context io_;
    net::asio::steady_timer timer_{io_};
    std::vector<Arrival> arrivals_;
    std::size_t next_ = 0;
    std::vector<std::shared_ptr<Game>> games_;
    bool stopped_ = false;
};

}  // namespace

void Tally::Add(const Tally& other) {
    answers.insert(answers.end(), other.answers.begin(), other.answers.end());
    pings.insert(pings.end(), other.pings.begin(), other.pings.end());
    for (const auto& [request, times] : other.byRequest) {
        byRequest[request].insert(byRequest[request].end(), times.begin(), times.end());
    }
    connected += other.connected;
    neverConnected += other.neverConnected;
    for (const auto& [reason, count] : other.failures) failures[reason] += count;
    dropped += other.dropped;
    missing += other.missing;
    lostPings += other.lostPings;
    battles += other.battles;
    battlesWithPlayers += other.battlesWithPlayers;
}

Tally RunCrowd(const std::vector<StoredPlayer>& players, const CrowdOptions& options) {
    const auto server = net::Url::Parse("ws://" + options.server);
    if (!server) throw std::runtime_error("no server address");
    const auto start = Clock::now();
    // The length of the run counts from the last arrival.
    const Seconds arriving(static_cast<double>(players.size()) / options.arrivalsPerSecond);
    // With 1000 players at 50 a second, the last arrives after 20 s, and a length of 60 s ends the
    // run 80 s after its start, before the drain.
    const auto end = start + std::chrono::duration_cast<Clock::duration>(arriving + options.length);
    std::vector<std::unique_ptr<Table>> tables;
    for (int thread = 0; thread < options.threads; ++thread) {
        tables.push_back(std::make_unique<Table>(*server, options, start, end));
    }
    for (int number = 0; number < std::ssize(players); ++number) {
        tables[number % options.threads]->Seat(players[number], number);
    }
    std::vector<std::thread> threads;
    // `table` refers to the element in the vector and not to a copy, so the capture stays valid
    // after the loop moves on. The tallies are read once every thread has been joined.
    for (const auto& table : tables) threads.emplace_back([&table] { table->Run(); });
    for (auto& thread : threads) thread.join();
    Tally all;
    for (const auto& table : tables) all.Add(table->tally);
    return all;
}

}  // namespace load
