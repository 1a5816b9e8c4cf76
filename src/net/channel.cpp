/*
 * Runs a WebSocket connection as a read loop and a write loop, each going on from its own
 * completion handler. A frame is counted in the channel and in the shared limits when it is
 * queued, and taken off again once written. Reading pauses while too much waits to go out, and a
 * finished write takes it up again. The handlers of both loops go through Then, so an error ends
 * in Drop, and a shared_ptr must own the channel before they start.
 */
#include "net/channel.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <boost/asio/post.hpp>

namespace net {
namespace {

constexpr std::chrono::milliseconds kGoodbyeTime{1000};
// Wakes a writer that waits for room once the kernel holds less than this unsent.
constexpr int kUnsentInKernel = MeteredSocket::kUnsentInKernel;

}  // namespace

void teardown(beast::role_type role, MeteredSocket& socket, beast::error_code& error) {
    beast::websocket::teardown(role, socket.next_layer(), error);
}

Channel::Channel(Tcp::socket socket, std::size_t maxFrameBytes, std::shared_ptr<OutboxLimits> limits)
    : stream_(MeteredSocket(std::move(socket))), deadline_(stream_.get_executor()), limits_(std::move(limits)) {
    stream_.read_message_max(maxFrameBytes);
    stream_.auto_fragment(false);
}

Channel::~Channel() {
    // Drop leaves the queues and their counts as they are, so what a dropped channel still holds
    // weighs on the others until here.
    limits_->queued -= queuedBytes_;
}

void Channel::Listen() {
    beast::error_code ignored;
    Tcp::socket& socket = beast::get_lowest_layer(stream_);
    socket.set_option(Tcp::no_delay(true), ignored);
#ifdef TCP_NOTSENT_LOWAT
    // Makes the wait in MeteredSocket agree with its own test: otherwise the socket could count as
    // writable while too much is still unsent.
    setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kUnsentInKernel, sizeof kUnsentInKernel);
#endif
    state_ = State::Open;
    ReadNext();
}

void Channel::Send(std::string frame) {
    Queue(std::move(frame), false);
}

void Channel::SendAhead(std::string frame) {
    Queue(std::move(frame), true);
}

void Channel::Queue(std::string frame, bool ahead) {
    if (state_ != State::Open) return;
    // Asked before the push: a frame stays at the front of its queue while it is written, so a
    // frame found here means a write is under way, and Beast allows one at a time.
    const bool behind = !outbox_.empty() || !ahead_.empty();
    if (queuedBytes_ + frame.size() > limits_->dropAt) return Drop("its answers waiting unread passed its share");
    // With inAll at 100 and 90 queued, a frame of 20 drops a channel that has others waiting, but
    // one with nothing waiting still takes it, bringing the total to 110.
    if (behind && limits_->queued + frame.size() > limits_->inAll) {
        return Drop("it was behind while the answers waiting for all passed theirs");
    }
    queuedBytes_ += frame.size();
    limits_->queued += frame.size();
    if (ahead) {
        ahead_.push_back(std::move(frame));
    } else {
        outbox_.push_back(std::move(frame));
        ++framesQueued_;
    }
    if (!behind) WriteNext();
}

std::uint64_t Channel::FramesBeforeAhead() const {
    return framesSent_ + (!writingAhead_ && !outbox_.empty() ? 1 : 0);
}

std::uint64_t Channel::BytesBeforeAhead() const {
    if (Idle()) return bytesSent_;
    return bytesSent_ + (writingAhead_ ? ahead_.front() : outbox_.front()).size();
}

void Channel::HangUp() {
    if (state_ == State::Opening) return Drop();
    Send(Packet{Packet::Type::Disconnect}.Encode());
    // Send may have dropped the channel, or an earlier HangUp has set the deadline, which must not
    // start over.
    if (state_ != State::Open) return;
    state_ = State::HangingUp;
    SetDeadline(kGoodbyeTime);
}

void Channel::Drop(std::string_view reason) {
    if (std::exchange(state_, State::Dropped) == State::Dropped) return;
    dropReason_ = reason;
    beast::error_code ignored;
    beast::get_lowest_layer(stream_).close(ignored);
    deadline_.cancel();
    asio::post(stream_.get_executor(), [self = shared_from_this()] { self->Ended(); });
}

void Channel::SetDeadline(std::chrono::milliseconds fromNow) {
    if (state_ == State::Dropped) return;
    deadline_.expires_after(fromNow);
    deadline_.async_wait([this, self = shared_from_this()](beast::error_code cancelled) {
        // A wait that ran out just before the deadline was replaced still arrives without an
        // error; the new expiry, lying ahead, shows that it is stale.
        if (cancelled || deadline_.expiry() > std::chrono::steady_clock::now()) return;
        state_ == State::Open ? DeadlinePassed() : Drop(state_ == State::Opening ? "it never joined" : "");
    });
}

// A peer that sends more than it reads waits, as it would for a slow server, until its answers have gone out.
void Channel::ReadNext() {
    // Stays true until the handler is through, so ReadAgain called from PacketArrived starts no
    // second read.
    reading_ = queuedBytes_ <= limits_->readUpTo && !HoldsBack();
    if (!reading_) return;
    stream_.async_read(inbox_, Then([this](std::size_t size) {
                           const auto packet = Packet::Decode({static_cast<const char*>(inbox_.data().data()), size});
                           inbox_.clear();
                           if (!packet || !stream_.got_text()) return Drop("it sent a malformed frame");
                           if (state_ == State::Open) PacketArrived(*packet);
                           if (state_ != State::Dropped) ReadNext();
                       }));
}

void Channel::ReadAgain() {
    if (!reading_ && state_ == State::Open) ReadNext();
}

void Channel::WriteNext() {
    writingAhead_ = !ahead_.empty();
    // The write refers to this string until it ends; push_back on a deque leaves it in place.
    const std::string& frame = writingAhead_ ? ahead_.front() : outbox_.front();
    stream_.async_write(asio::buffer(frame), Then([this](std::size_t) {
                            std::deque<std::string>& queue = writingAhead_ ? ahead_ : outbox_;
                            queuedBytes_ -= queue.front().size();
                            limits_->queued -= queue.front().size();
                            bytesSent_ += queue.front().size();
                            queue.pop_front();
                            if (!writingAhead_) ++framesSent_;
                            if (!reading_ && state_ != State::Opening) ReadNext();
                            if (!Idle()) WriteNext();
                            // What it sends goes behind the frame now on its way, or starts a write of its own.
                            if (state_ == State::Open) return HandedOver();
                            if (state_ == State::HangingUp && Idle())
                                stream_.async_close(beast::websocket::close_code::normal, Then([this] { Drop(); }));
                        }));
}

}  // namespace net
