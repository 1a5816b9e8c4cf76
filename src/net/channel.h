#pragma once

#include <boost/asio/compose.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_prefix.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "net/packet.h"
#include "net/unsent_bytes.h"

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

// A TCP socket that lets the kernel hold at most 16 kB it has not sent yet: the rest of a frame waits here for room.
// On a slow link the kernel would otherwise take in many answers at once, and what it holds can no longer be weighed,
// overtaken or given up.
class MeteredSocket {
public:
    using executor_type = Tcp::socket::executor_type;
    using next_layer_type = Tcp::socket;

    static constexpr std::size_t kUnsentInKernel = 16 << 10;

    explicit MeteredSocket(Tcp::socket socket) : socket_(std::move(socket)) {}

    executor_type get_executor() noexcept { return socket_.get_executor(); }
    Tcp::socket& next_layer() { return socket_; }
    const Tcp::socket& next_layer() const { return socket_; }

    template <typename Buffers, typename Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return socket_.async_read_some(buffers, std::forward<Token>(token));
    }

    template <typename Buffers, typename Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return asio::async_compose<Token, void(beast::error_code, std::size_t)>(WriteSome<Buffers>{socket_, buffers},
                                                                                token, socket_);
    }

private:
    // Waits until the kernel has room, then hands it what fits.
    template <typename Buffers>
    struct WriteSome {
        Tcp::socket& socket;
        Buffers buffers;
        bool writing = false;

        template <typename Self>
        void operator()(Self& self, beast::error_code error = {}, std::size_t written = 0) {
            if (error || writing) return self.complete(error, written);
            const std::size_t unsent = UnsentBytes(socket.native_handle());
            if (unsent >= kUnsentInKernel) return socket.async_wait(Tcp::socket::wait_write, std::move(self));
            writing = true;
            socket.async_write_some(beast::buffers_prefix(kUnsentInKernel - unsent, buffers), std::move(self));
        }
    };

    Tcp::socket socket_;
};

void teardown(beast::role_type role, MeteredSocket& socket, beast::error_code& error);

template <typename Handler>
void async_teardown(beast::role_type role, MeteredSocket& socket, Handler&& handler) {
    beast::websocket::async_teardown(role, socket.next_layer(), std::forward<Handler>(handler));
}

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
    // Ends at once. The first reason given is kept: empty when the peer left or was let go in good order.
    void Drop(std::string_view reason = {});
    const std::string& DropReason() const { return dropReason_; }

protected:
    virtual void PacketArrived(const Packet& packet) = 0;
    virtual void DeadlinePassed() { Drop(); }
    // Runs once, and never from inside Send, HangUp or Drop.
    virtual void Ended() = 0;
    // A frame has been handed to the kernel whole.
    virtual void HandedOver() {}
    // While this holds, nothing more is read; ReadAgain goes on once it no longer does.
    virtual bool HoldsBack() const { return false; }
    void ReadAgain();
    bool IsOpen() const { return state_ == State::Open; }

    void Listen();
    // Replaces the deadline.
    void SetDeadline(std::chrono::milliseconds fromNow);

    // Frames given to Send so far, and how many of them have gone out whole. Those of SendAhead are not counted.
    std::uint64_t FramesQueued() const { return framesQueued_; }
    std::uint64_t FramesSent() const { return framesSent_; }
    // What goes out before a frame that SendAhead is given now: how many of the frames of Send, and how many bytes of
    // all frames.
    std::uint64_t FramesBeforeAhead() const;
    std::uint64_t BytesBeforeAhead() const;
    bool Idle() const { return outbox_.empty() && ahead_.empty(); }

    // The completion handler of an operation: keeps the channel alive, drops it on an error, else goes on with `next`.
    template <typename Next>
    auto Then(Next next) {
        return [self = shared_from_this(), next = std::move(next)](beast::error_code error, auto&&... results) {
            if (error || self->state_ == State::Dropped) return self->Drop();
            next(results...);
        };
    }

    beast::websocket::stream<MeteredSocket, /*deflateSupported=*/false> stream_;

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
    std::uint64_t bytesSent_ = 0;
    std::shared_ptr<OutboxLimits> limits_;
    std::string dropReason_;
};

}  // namespace net
