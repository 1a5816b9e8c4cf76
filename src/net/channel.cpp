#include "net/channel.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <boost/asio/post.hpp>

namespace net {
namespace {

constexpr std::chrono::milliseconds kGoodbyeTime{1000};
// What the kernel may hold that it has not sent yet. Past that, frames wait in the outbox, where a ping can still go
// ahead of them; on a slow link the kernel would otherwise take in every answer at once and keep them in order.
constexpr int kUnsentInKernel = 16 << 10;

}  // namespace

Channel::Channel(Tcp::socket socket, std::size_t maxFrameBytes, std::shared_ptr<OutboxLimits> limits)
    : stream_(std::move(socket)), deadline_(stream_.get_executor()), limits_(std::move(limits)) {
    stream_.read_message_max(maxFrameBytes);
    stream_.auto_fragment(false);
}

Channel::~Channel() {
    limits_->queued -= queuedBytes_;
}

void Channel::Listen() {
    beast::error_code ignored;
    stream_.next_layer().set_option(Tcp::no_delay(true), ignored);
#ifdef TCP_NOTSENT_LOWAT
    setsockopt(stream_.next_layer().native_handle(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kUnsentInKernel,
               sizeof kUnsentInKernel);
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
    const bool behind = !outbox_.empty() || !ahead_.empty();
    if (queuedBytes_ + frame.size() > limits_->dropAt) return Drop();
    if (behind && limits_->queued + frame.size() > limits_->inAll) return Drop();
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

void Channel::HangUp() {
    if (state_ == State::Opening) return Drop();
    Send(Packet{Packet::Type::Disconnect}.Encode());
    if (state_ != State::Open) return;
    state_ = State::HangingUp;
    SetDeadline(kGoodbyeTime);
}

void Channel::Drop() {
    if (std::exchange(state_, State::Dropped) == State::Dropped) return;
    beast::error_code ignored;
    stream_.next_layer().close(ignored);
    deadline_.cancel();
    asio::post(stream_.get_executor(), [self = shared_from_this()] { self->Ended(); });
}

void Channel::SetDeadline(std::chrono::milliseconds fromNow) {
    if (state_ == State::Dropped) return;
    deadline_.expires_after(fromNow);
    deadline_.async_wait([this, self = shared_from_this()](beast::error_code cancelled) {
        if (cancelled || deadline_.expiry() > std::chrono::steady_clock::now()) return;
        state_ == State::Open ? DeadlinePassed() : Drop();
    });
}

// A peer that sends more than it reads waits, as it would for a slow server, until its answers have gone out.
void Channel::ReadNext() {
    reading_ = queuedBytes_ <= limits_->readUpTo;
    if (!reading_) return;
    stream_.async_read(inbox_, Then([this](std::size_t size) {
                           const auto packet = Packet::Decode({static_cast<const char*>(inbox_.data().data()), size});
                           inbox_.clear();
                           if (!packet || !stream_.got_text()) return Drop();
                           if (state_ == State::Open) PacketArrived(*packet);
                           if (state_ != State::Dropped) ReadNext();
                       }));
}

void Channel::WriteNext() {
    writingAhead_ = !ahead_.empty();
    const std::string& frame = writingAhead_ ? ahead_.front() : outbox_.front();
    stream_.async_write(asio::buffer(frame), Then([this](std::size_t) {
                            std::deque<std::string>& queue = writingAhead_ ? ahead_ : outbox_;
                            queuedBytes_ -= queue.front().size();
                            limits_->queued -= queue.front().size();
                            queue.pop_front();
                            if (!writingAhead_) ++framesSent_;
                            if (!reading_ && state_ != State::Opening) ReadNext();
                            if (!outbox_.empty() || !ahead_.empty()) return WriteNext();
                            if (state_ == State::HangingUp)
                                stream_.async_close(beast::websocket::close_code::normal, Then([this] { Drop(); }));
                        }));
}

}  // namespace net
