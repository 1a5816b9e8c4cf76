/*
 * Keeps a Socket.IO link open from a thread of its own, dialling again after a pause whenever an
 * attempt ends. Each attempt resolves, connects, shakes hands, waits for Open, asks to join and
 * counts as connected once Connect comes back. What arrives goes into a locked mailbox that the
 * game's thread empties through Poll; what the game emits is posted the other way, to the
 * io_context. After the constructor, only the network thread touches the current attempt, so
 * nothing there needs a lock.
 */
#include "net/socket_client.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <mutex>
#include <thread>

#include "net/channel.h"
#include "net/url.h"

namespace net {
namespace {

using std::chrono::milliseconds;

// Where the network thread leaves what the game picks up once a frame.
class Mailbox {
public:
    bool IsConnected() const { return connected_; }

    void SetConnected(bool connected) {
        const std::scoped_lock lock(mutex_);
        // Each failed attempt reports false again; the exchange lets only a real change make an
        // event. Flag and event change under one lock, so events keep the order of the changes.
        if (connected_.exchange(connected) == connected) return;
        events_.push_back({connected ? LinkEvent::Kind::Connected : LinkEvent::Kind::Disconnected});
    }

    void Put(LinkEvent event) {
        const std::scoped_lock lock(mutex_);
        events_.push_back(std::move(event));
    }

    std::vector<LinkEvent> Take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(events_, {});
    }

private:
    std::mutex mutex_;
    std::atomic<bool> connected_ = false;
    std::vector<LinkEvent> events_;
};

// One try at reaching the server, and the connection that comes of it.
class Attempt final : public Channel {
public:
    Attempt(asio::io_context& io, const ClientOptions& options, Mailbox& mailbox, std::function<void()> ended)
        : Channel(Tcp::socket(io), options.maxFrameBytes), resolver_(io), mailbox_(mailbox), ended_(std::move(ended)) {}

    void Dial(const Url& url, milliseconds timeout) {
        url_ = url;
        // One deadline spans the lookup, the connection, the handshake and the joining: packets
        // renew it only once Connect has arrived.
        SetDeadline(timeout);
        resolver_.async_resolve(url.host, url.port, Then([this](const auto& endpoints) { Connect(endpoints); }));
    }

private:
    void Connect(const Tcp::resolver::results_type& endpoints) {
        asio::async_connect(beast::get_lowest_layer(stream_), endpoints, Then([this](const auto&) {
                                stream_.async_handshake(url_.host + ':' + url_.port, url_.target,
                                                        Then([this] { Listen(); }));
                            }));
    }

    void PacketArrived(const Packet& packet) override {
        switch (packet.type) {
            case Packet::Type::Open: return Opened(packet.data);
            case Packet::Type::Connect: mailbox_.SetConnected(true); break;
            case Packet::Type::Ping: SendAhead(Packet{Packet::Type::Pong}.Encode()); break;
            case Packet::Type::Event: mailbox_.Put({LinkEvent::Kind::Message, packet.name, packet.data}); break;
            case Packet::Type::Pong:
            case Packet::Type::Noop: break;
            case Packet::Type::Close:
            case Packet::Type::Disconnect:
            case Packet::Type::Refused: return Drop();
        }
        // Any packet that gets here, a ping included, proves the server alive. With an interval of
        // 25,000 ms and a time-out of 20,000 ms, 45 s of silence are allowed.
        if (mailbox_.IsConnected()) SetDeadline(longestSilence_);
    }

    void Opened(const Json& terms) {
        try {
            longestSilence_ = milliseconds(terms["pingInterval"].Int()) + milliseconds(terms["pingTimeout"].Int());
        } catch (const JsonError&) {
            return Drop();
        }
        Send(Packet{Packet::Type::Connect}.Encode());
    }

    void Ended() override {
        resolver_.cancel();
        // Comes before `ended_`, which schedules the next attempt.
        mailbox_.SetConnected(false);
        ended_();
    }

    Tcp::resolver resolver_;
    Mailbox& mailbox_;
    std::function<void()> ended_;
    Url url_;
    milliseconds longestSilence_{0};
};

// Makes one attempt after another until it is closed.
class SocketClient final : public EventLink {
public:
    SocketClient(const std::string& address, const ClientOptions& options)
        : options_(options), url_(Url::Parse(address)) {
        // Without a thread the link stays disconnected for good: Emit and Close return at once,
        // and Poll yields nothing.
        if (!url_ || url_->scheme != "ws") return;
        // Dialling first gives `io_` work; run() would return at once without any.
        Dial();
        thread_ = std::thread([this] { io_.run(); });
    }

    ~SocketClient() override { Close(); }

    bool IsConnected() const override { return mailbox_.IsConnected(); }
    std::vector<LinkEvent> Poll() override { return mailbox_.Take(); }

    void Emit(std::string_view name, const Json& payload) override {
        if (!IsConnected()) return;
        // Encoded on the caller's thread, so the payload need not outlive the call.
        asio::post(io_, [this, frame = Packet::EncodeEvent(name, payload)]() mutable {
            // The link may have dropped since the first check; the event is then discarded, not
            // kept for the next connection.
            if (IsConnected()) attempt_->Send(std::move(frame));
        });
    }

    // What was emitted just before still goes out: leaving a battle and quitting come in one frame.
    void Close() override {
        if (!thread_.joinable()) return;
        asio::post(io_, [this] {
            // Set before the cancel, whose wait handler still runs and would otherwise dial again.
            // With no new attempt, `io_` runs out of work and the join can return.
            closing_ = true;
            pause_.cancel();
            attempt_->HangUp();
        });
        thread_.join();
        // Events not yet polled are thrown away, the final Disconnected among them.
        mailbox_.Take();
    }

private:
    void Dial() {
        attempt_ = std::make_shared<Attempt>(io_, options_, mailbox_, [this] { DialLater(); });
        attempt_->Dial(*url_, options_.connectTimeout);
    }

    void DialLater() {
        if (closing_) return;
        // The ended attempt stays in `attempt_` through the pause, so it is not replaced from
        // inside its own callback.
        pause_.expires_after(options_.reconnectDelay);
        pause_.async_wait([this](beast::error_code) {
            if (!closing_) Dial();
        });
    }

    const ClientOptions options_;
    const std::optional<Url> url_;
    Mailbox mailbox_;
    asio::io_context io_;
    std::thread thread_;

    // The network thread's own.
    asio::steady_timer pause_{io_};
    std::shared_ptr<Attempt> attempt_;
    bool closing_ = false;
};

}  // namespace

std::unique_ptr<EventLink> OpenSocket(const std::string& address, const ClientOptions& options) {
    return std::make_unique<SocketClient>(address, options);
}

}  // namespace net
