#include "net/socket_server.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <deque>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "net/channel.h"
#include "net/http_exchange.h"

namespace net {
namespace {

// The handler behind the socket, kept from taking the server down with an exception.
struct GuardedHandler {
    const ServerOptions& options;
    SocketHandler* handler = nullptr;

    template <typename Method, typename... Arguments>
    void Call(const std::string& occasion, Method method, Arguments&&... arguments) const {
        try {
            (handler->*method)(std::forward<Arguments>(arguments)...);
        } catch (const std::exception& error) {
            options.journal.Error("{}: {}", occasion, error.what());
        }
    }
};

// Room for the database, the files being sent and the rest of the process; each download takes two handles.
constexpr std::size_t kHandlesKeptFree = 64;
constexpr std::size_t kHandlesPerConnection = 2;

std::size_t ConnectionsTheHandlesAllow() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    const std::size_t spare = limit.rlim_cur > kHandlesKeptFree ? limit.rlim_cur - kHandlesKeptFree : 0;
    return std::max<std::size_t>(spare / kHandlesPerConnection, 1);
}

// Counts the open connections of each address, so that no one client can take every file handle.
class Doorkeeper {
public:
    Doorkeeper(std::size_t perAddress, std::size_t inAll) : perAddress_(perAddress), inAll_(inAll) {}

    // Held by a connection for as long as it is open; none when the address has its share or the server is full.
    Seat Admit(const asio::ip::address& address) {
        std::size_t& held = counts_->byAddress[address];
        if (held >= perAddress_ || counts_->total >= inAll_) {
            if (held == 0) counts_->byAddress.erase(address);
            return nullptr;
        }
        ++held;
        ++counts_->total;
        return std::make_shared<const Visit>(counts_, address);
    }

private:
    struct Counts {
        std::map<asio::ip::address, std::size_t> byAddress;
        std::size_t total = 0;
    };
    struct Visit {
        std::shared_ptr<Counts> counts;
        asio::ip::address address;

        ~Visit() {
            --counts->total;
            if (--counts->byAddress.at(address) == 0) counts->byAddress.erase(address);
        }
    };

    std::size_t perAddress_;
    std::size_t inAll_;
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

// The requests of every client wait here for their turn, and are handled one in each round of the loop, so that
// whatever else has come meanwhile is read first: a ping from any client is answered at once, however many requests
// wait.
class Backlog {
public:
    Backlog(asio::io_context& io, const ServerOptions& options) : io_(io), options_(options) {}

    void Add(std::function<void()> turn) {
        waiting_.push_back({std::move(turn), Clock::now()});
        if (!std::exchange(scheduled_, true)) asio::post(io_, [this] { TakeNext(); });
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Turn {
        std::function<void()> work;
        Clock::time_point added;
    };

    void TakeNext() {
        scheduled_ = false;
        Turn turn = std::move(waiting_.front());
        waiting_.pop_front();
        if (const auto waited = Clock::now() - turn.added; waited > options_.behindAfter) {
            ++late_;
            if (!std::exchange(behind_, true)) {
                options_.journal.Warning("behind: {} requests wait, the oldest for {} ms; pings are answered first",
                                         waiting_.size() + 1,
                                         std::chrono::duration_cast<std::chrono::milliseconds>(waited).count());
            }
        }
        turn.work();
        if (!waiting_.empty()) {
            scheduled_ = true;
            return asio::post(io_, [this] { TakeNext(); });
        }
        if (std::exchange(behind_, false)) {
            options_.journal.Notice("caught up: {} requests had waited longer than {} ms", std::exchange(late_, 0),
                                    options_.behindAfter.count());
        }
    }

    asio::io_context& io_;
    const ServerOptions& options_;
    std::deque<Turn> waiting_;
    bool scheduled_ = false;
    bool behind_ = false;
    std::size_t late_ = 0;
};

// The server's end of one client's connection.
class Peer final : public Channel, public Connection {
public:
    Peer(Tcp::socket socket, const GuardedHandler& game, Backlog& backlog, std::shared_ptr<OutboxLimits> limits,
         Seat seat, std::string id, std::function<void()> ended)
        : Channel(std::move(socket), game.options.maxPayload, std::move(limits)),
          game_(game),
          backlog_(backlog),
          seat_(std::move(seat)),
          id_(std::move(id)),
          ended_(std::move(ended)) {
        beast::error_code unknown;
        address_ = beast::get_lowest_layer(stream_).remote_endpoint(unknown).address().to_string();
    }

    // The handshake and the joining must come within the stall time; then pings keep the peer.
    void Accept(const HttpHead& request) {
        query_ = ParseQuery(request.target());
        SetDeadline(game_.options.stallTimeout);
        stream_.async_accept(request, Then([this] { Greet(); }));
    }

    std::string Address() const override { return address_; }

    void Emit(std::string_view name, const Json& payload) override { Send(Packet::EncodeEvent(name, payload)); }
    void EmitWritten(const WrittenEvent& event) override { Send(event.frame); }

    void Close() override { HangUp(); }

    // What it said before it went is heard first: leaving a battle and quitting may come together.
    void Leave() {
        if (!joined_) return;
        while (!line_.empty()) TakeTurn();
        joined_ = false;
        game_.Call("disconnect", &SocketHandler::Disconnected, *this);
    }

private:
    void Greet() {
        Listen();
        const Json terms{{"sid", id_},
                         {"upgrades", Json::Array()},
                         {"pingInterval", game_.options.pingInterval.count()},
                         {"pingTimeout", game_.options.pingTimeout.count()},
                         {"maxPayload", game_.options.maxPayload}};
        Send(Packet{Packet::Type::Open, terms}.Encode());
    }

    void PacketArrived(const Packet& packet) override {
        if (packet.type == Packet::Type::Noop) return;
        if (!joined_) return packet.type == Packet::Type::Connect ? Join() : Drop("it spoke before it joined");
        switch (packet.type) {
            case Packet::Type::Event: return Answer(packet);
            case Packet::Type::Pong: return PongArrived();
            case Packet::Type::Ping: return SendAhead(Packet{Packet::Type::Pong}.Encode());
            case Packet::Type::Close:
            case Packet::Type::Disconnect: return Drop();  // it leaves
            default: return Drop("it sent a packet that only a server sends");
        }
    }

    // The game repeats a request every second until its answer arrives. Until the client has read that answer, a
    // repeat is served by it: handling each again would only bury a slow link or a busy server deeper, and answer
    // twice. A ping changes nothing, and goes before the requests that wait.
    void Answer(const Packet& request) {
        const std::size_t key = std::hash<std::string>{}(request.name + '\n' + request.data.Dump());
        if (const auto earlier = std::ranges::find(awaited_, key, &Awaited::request); earlier != awaited_.end()) {
            return AskReceiptFor(earlier->lastFrame);
        }
        if (request.name == "SendPing") return Handle(key, request);
        awaited_.push_back({key, kInLine});
        line_.push_back({key, request});
        backlog_.Add([peer = std::weak_ptr(std::static_pointer_cast<Peer>(shared_from_this()))] {
            if (const auto self = peer.lock()) self->TakeTurn();
        });
    }

    void TakeTurn() {
        if (line_.empty()) return;
        const auto [key, request] = std::move(line_.front());
        line_.pop_front();
        std::erase_if(awaited_, [key](const Awaited& waiting) { return waiting.request == key; });
        Handle(key, request);
        ReadAgain();
    }

    void Handle(std::size_t key, const Packet& request) {
        const std::uint64_t before = FramesQueued();
        // Not named by the client's word: that may be anything it holds, its credential too.
        game_.Call("an event", &SocketHandler::Received, *this, request.name, request.data);
        if (FramesQueued() > before) awaited_.push_back({key, FramesQueued()});
    }

    // A client that has many requests in the line is read no more until some have had their turn.
    bool HoldsBack() const override { return line_.size() >= kMostInLine; }

    // A client answers pings as it reads them, so the pong of a ping sent behind an answer says that the answer has
    // been read; one that the kernel has taken may still be far from the client.
    void AskReceiptFor(std::uint64_t frame) {
        const std::uint64_t asked = pingsOut_.empty() ? read_.frames : pingsOut_.back().frames;
        if (asked < frame && frame <= FramesBeforeAhead()) SendPing();
    }

    // A ping goes between the answers every few kilobytes, so that a slow reader's pongs show how it reads on, and
    // one after the last answer that a repeat may ask for.
    void HandedOver() override {
        const std::uint64_t asked = pingsOut_.empty() ? read_.bytes : pingsOut_.back().bytes;
        if (BytesBeforeAhead() - asked >= kBytesBetweenPings) return SendPing();
        std::uint64_t lastAnswered = 0;
        for (const Awaited& earlier : awaited_) {
            if (earlier.lastFrame != kInLine) lastAnswered = std::max(lastAnswered, earlier.lastFrame);
        }
        if (Idle() && lastAnswered > 0) AskReceiptFor(lastAnswered);
    }

    void SendPing() {
        pingsOut_.push_back({FramesBeforeAhead(), BytesBeforeAhead(), Clock::now()});
        SendAhead(Packet{Packet::Type::Ping}.Encode());
        if (pingsOut_.size() == 1) AwaitPong();
    }

    void PongArrived() {
        if (pingsOut_.empty()) return;
        read_ = pingsOut_.front();
        read_.sent = Clock::now();
        pingsOut_.pop_front();
        std::erase_if(awaited_, [this](const Awaited& earlier) { return earlier.lastFrame <= read_.frames; });
        pingsOut_.empty() ? AwaitNextPing() : AwaitPong();
    }

    void Join() {
        joined_ = true;
        Send(Packet{Packet::Type::Connect, {{"sid", id_}}}.Encode());
        AwaitNextPing();
        game_.Call("connect", &SocketHandler::Connected, *this, query_);
    }

    void AwaitNextPing() { SetDeadline(game_.options.pingInterval); }

    // The pong may wait behind a long answer on a slow link: the client has the ping's time-out, and on top of it the
    // time that the slowest link we keep takes for the bytes between its last pong and this ping, up to twice the
    // time-out. One that stops reading is dropped as late as that.
    void AwaitPong() {
        const Beacon& ping = pingsOut_.front();
        const auto reading = std::min<std::chrono::milliseconds>(
            std::chrono::milliseconds((ping.bytes - read_.bytes) * 1000 / kSlowestLink), 2 * game_.options.pingTimeout);
        const auto due = std::max(ping.sent, read_.sent) + game_.options.pingTimeout + reading;
        SetDeadline(std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()));
    }

    void DeadlinePassed() override {
        if (!joined_) return Drop("it never joined");
        if (pingsOut_.empty()) return SendPing();
        const auto waited = std::chrono::duration<double>(Clock::now() - std::max(pingsOut_.front().sent, read_.sent));
        Drop(fmt::format("it stopped reading: no pong for {:.0f} s", waited.count()));
    }

    std::string WhyDropped() const override { return DropReason(); }

    void Ended() override {
        Leave();
        ended_();
    }

    using Clock = std::chrono::steady_clock;
    // Bytes a second of the slowest link that is kept, and the most bytes between two pings but for a long answer.
    static constexpr std::uint64_t kSlowestLink = 1000;
    static constexpr std::uint64_t kBytesBetweenPings = 4 << 10;
    // The last frame of a request that waits in the line; and how many requests of one client may.
    static constexpr std::uint64_t kInLine = UINT64_MAX;
    static constexpr std::size_t kMostInLine = 16;

    const GuardedHandler& game_;
    Backlog& backlog_;
    Seat seat_;
    std::string id_;
    std::function<void()> ended_;
    std::string address_;
    Query query_;
    bool joined_ = false;

    // A request that waits its turn, or whose answer the client has not read yet: a hash of its event and payload (so
    // that a flood of large requests holds no copies of them), and the number of the answer's last frame.
    struct Awaited {
        std::size_t request;
        std::uint64_t lastFrame;
    };
    std::vector<Awaited> awaited_;
    std::deque<std::pair<std::size_t, Packet>> line_;  // requests that wait their turn, and their hashes
    // A ping: what went out before it, and when it was sent. For the last pong: what the client has read, and when.
    struct Beacon {
        std::uint64_t frames = 0;  // of Send
        std::uint64_t bytes = 0;   // of every frame
        Clock::time_point sent = Clock::now();
    };
    std::deque<Beacon> pingsOut_;
    Beacon read_;
};

}  // namespace

// Accepts connections and keeps the tick.
class SocketServer::Listener {
public:
    explicit Listener(ServerOptions options) : options_(std::move(options)) {
        const std::string port = std::to_string(options_.port);
        try {
            acceptor_ = Tcp::acceptor(io_, Tcp::resolver(io_).resolve(options_.host, port).begin()->endpoint());
            options_.port = acceptor_.local_endpoint().port();
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error("cannot listen on " + options_.host + ':' + port + ": " + error.code().message());
        }
    }

    int Port() const { return options_.port; }

    void ServeUntilSignal(SocketHandler& handler) {
        asio::signal_set signals(io_, SIGINT, SIGTERM);
        signals.async_wait([this](beast::error_code, int) { io_.stop(); });
        Serve(&handler);
    }

    void ServeInBackground(SocketHandler* handler) {
        thread_ = std::thread([this, handler] { Serve(handler); });
    }

    void Stop() {
        io_.stop();
        if (thread_.joinable()) thread_.join();
    }

private:
    void Serve(SocketHandler* handler) {
        game_.handler = handler;
        AcceptNext();
        if (handler) TickLater();
        io_.run();

        acceptor_.close();
        if (handler) game_.Call("stop", &SocketHandler::Stopping);
        for (const auto& [id, peer] : peers_) {
            peer->Drop();
            peer->Leave();
        }
    }

    // One that comes beyond its address's share is closed at once.
    void AcceptNext() {
        acceptor_.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (error) return AcceptLater(error);
            if (std::exchange(acceptFailing_, false)) options_.journal.Notice("accepting connections again");
            beast::error_code gone;
            if (Seat seat = doorkeeper_.Admit(socket.remote_endpoint(gone).address()); seat && !gone) {
                ServeHttp(std::move(socket), options_.servedFolder,
                          game_.handler ? std::bind_front(&Listener::Admit, this) : UpgradeHandler(), std::move(seat),
                          options_.stallTimeout, options_.journal);
            }
            AcceptNext();
        });
    }

    // Out of file handles, most likely: trying again at once would only spin. Told when it starts, not at each try.
    void AcceptLater(const beast::error_code& error) {
        if (!std::exchange(acceptFailing_, true)) {
            options_.journal.Error("cannot accept connections on port {}: {}", options_.port, error.message());
        }
        acceptPause_.expires_after(options_.tickInterval);
        acceptPause_.async_wait([this](beast::error_code) { AcceptNext(); });
    }

    void Admit(Tcp::socket socket, const HttpHead& request, Seat seat) {
        const std::uint64_t id = ++lastId_;
        peers_[id] = std::make_shared<Peer>(std::move(socket), game_, backlog_, outboxes_, std::move(seat),
                                            std::to_string(id), [this, id] { peers_.erase(id); });
        peers_[id]->Accept(request);
    }

    void TickLater() {
        tick_.expires_after(options_.tickInterval);
        tick_.async_wait([this](beast::error_code) {
            TickLater();
            game_.Call("tick", &SocketHandler::Tick);
        });
    }

    ServerOptions options_;
    GuardedHandler game_{options_};
    Doorkeeper doorkeeper_{options_.connectionsPerAddress,
                           options_.connectionsInAll ? options_.connectionsInAll : ConnectionsTheHandlesAllow()};
    std::shared_ptr<OutboxLimits> outboxes_ = std::make_shared<OutboxLimits>(OutboxLimits{
        .readUpTo = options_.outboxBytes / 4, .dropAt = options_.outboxBytes, .inAll = options_.outboxBytesInAll});
    asio::io_context io_;
    Tcp::acceptor acceptor_{io_};
    asio::steady_timer acceptPause_{io_};
    bool acceptFailing_ = false;
    asio::steady_timer tick_{io_};
    Backlog backlog_{io_, options_};
    std::map<std::uint64_t, std::shared_ptr<Peer>> peers_;
    std::uint64_t lastId_ = 0;
    std::thread thread_;
};

SocketServer::SocketServer(ServerOptions options) : listener_(std::make_unique<Listener>(std::move(options))) {}
SocketServer::~SocketServer() {
    Stop();
}

int SocketServer::Port() const {
    return listener_->Port();
}
void SocketServer::Run(SocketHandler& handler) {
    listener_->ServeUntilSignal(handler);
}
void SocketServer::Start(SocketHandler& handler) {
    listener_->ServeInBackground(&handler);
}
void SocketServer::StartFilesOnly() {
    listener_->ServeInBackground(nullptr);
}
void SocketServer::Stop() {
    listener_->Stop();
}

}  // namespace net
