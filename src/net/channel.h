#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "net/packet.h"

namespace net {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;

// How much the outboxes of the channels that share these limits may hold, each and together. A peer that stops
// reading is held back, and then dropped, before it can fill the memory.
struct OutboxLimits {
    std::size_t readUpTo = SIZE_MAX;  // while its outbox holds more, a channel reads nothing
    std::size_t dropAt = 32 << 20;    // a channel whose outbox would hold more is dropped
    std::size_t inAll = SIZE_MAX;     // past this, a channel that is behind with its sending is dropped
    std::size_t queued = 0;           // what all of them hold now
};

// What both ends of a connection have in common: a WebSocket that carries packets, a queue of frames to send, and one
// deadline. It lives on its network thread for as long as an operation is pending.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    Channel(Tcp::socket socket, std::size_t maxFrameBytes,
            std::shared_ptr<OutboxLimits> limits = std::make_shared<OutboxLimits>());
    virtual ~Channel();

    void Send(std::string frame);
    // Goes out before everything queued but the frame on its way: a ping must not wait behind answers.
    void SendAhead(std::string frame);
    // Sends what is queued, says goodbye and ends. What arrives meanwhile is ignored.
    void HangUp();
    // Ends at once.
    void Drop();

protected:
    virtual void PacketArrived(const Packet& packet) = 0;
    virtual void DeadlinePassed() { Drop(); }
    // Runs once, and never from inside Send, HangUp or Drop.
    virtual void Ended() = 0;

    void Listen();
    // Replaces the deadline.
    void SetDeadline(std::chrono::milliseconds fromNow);

    // Frames given to Send so far, and how many of them have gone out whole. Those of SendAhead are not counted.
    std::uint64_t FramesQueued() const { return framesQueued_; }
    std::uint64_t FramesSent() const { return framesSent_; }

    // The completion handler of an operation: keeps the channel alive, drops it on an error, else goes on with `next`.
    template <typename Next>
    auto Then(Next next) {
        return [self = shared_from_this(), next = std::move(next)](beast::error_code error, auto&&... results) {
            if (error || self->state_ == State::Dropped) return self->Drop();
            next(results...);
        };
    }

    beast::websocket::stream<Tcp::socket, /*deflateSupported=*/false> stream_;

private:
    enum class State { Opening, Open, HangingUp, Dropped };

    void ReadNext();
    void Queue(std::string frame, bool ahead);
    void WriteNext();

    State state_ = State::Opening;
    asio::steady_timer deadline_;
    beast::flat_buffer inbox_;
    bool reading_ = false;
    std::deque<std::string> outbox_;
    std::deque<std::string> ahead_;  // goes out first
    bool writingAhead_ = false;      // the frame on its way is the front of `ahead_`
    std::size_t queuedBytes_ = 0;
    std::uint64_t framesQueued_ = 0;
    std::uint64_t framesSent_ = 0;
    std::shared_ptr<OutboxLimits> limits_;
};

}  // namespace net
