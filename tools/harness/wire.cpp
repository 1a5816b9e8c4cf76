/*
 * Stands in for the network between the game and a server in the same process. Each opened link
 * shares a line with the wire, and a line keeps one queue for each direction, with losses and
 * delays decided as a message is posted. Nothing moves until Step advances the clock, connects
 * waiting lines, delivers what is due and breaks lines that are closing. The game's end then
 * collects its events by polling.
 */
#include "tools/harness/wire.h"

#include <deque>
#include <utility>

#include "engine/core/lists.h"

namespace {

// The game never repeats these, and a socket never duplicates on its own.
bool IsSentOnce(const WireMessage& request) {
    static const std::vector<std::string> kNames = {
        "OpenGift",  "OnContactUS",   "RequestUpdateTank", "OrderStuff",      "LeftBattle",  "LeftClanBattle",
        "OpenQuest", "OpenDailyGift", "OpenCoinsChest",    "ClanPushMessage", "ClanMessage", "SendBattleMSG",
    };
    return Holds(kNames, request.name) || (request.name == "OrderChest" && !request.payload.Has("action"));
}

}  // namespace

// One connection: the server's end of it, and what is under way in both directions.
class Wire::Line final : public net::Connection {
public:
    Line(Wire& wire, net::Query query) : wire_(wire), query_(std::move(query)) {}

    bool connected = false;
    bool closedByGame = false;
    std::vector<net::LinkEvent> arrived;

    void Emit(std::string_view name, const Json& payload) override { Post(toGame_, {std::string(name), payload}); }
    void Close() override { closedByServer_ = true; }
    std::string Address() const override { return wire_.address; }

    void Request(const WireMessage& message) {
        if (!connected) return;
        // Recorded once and before any fault, so `sent` holds lost requests too and does not show
        // duplicates. A duplicate takes its own chance of loss and its own delay.
        wire_.sent.push_back(message);
        Post(toServer_, message);
        if (!IsSentOnce(message) && wire_.Roll(wire_.faults.duplicate)) Post(toServer_, message);
    }

    // Requests go before answers, so an answer without delay can arrive in the same step. A
    // closing line breaks only when the closer's queue is empty, which lets its last messages
    // through. With answers held, a line closed by the server stays up until they are let go,
    // unless the game closes it too.
    void Step() {
        if (!connected && !closedByGame && wire_.server_) Connect();
        while (const auto request = Take(toServer_)) wire_.server_->Received(*this, request->name, request->payload);
        while (const auto answer = wire_.holdAnswers ? std::nullopt : Take(toGame_)) Hand(*answer);
        if ((closedByGame && toServer_.empty()) || (closedByServer_ && toGame_.empty())) Break();
    }

    void Hand(const WireMessage& message) {
        wire_.received.push_back(message);
        arrived.push_back({net::LinkEvent::Kind::Message, message.name, message.payload});
    }

    void Break() {
        // A line that is down is left alone, so the server hears one Disconnected for each
        // Connected.
        if (!std::exchange(connected, false)) return;
        wire_.server_->Disconnected(*this);
        // Cleared after the server has been told, so whatever it says in reply is dropped as well.
        toServer_.clear();
        toGame_.clear();
        arrived.push_back({net::LinkEvent::Kind::Disconnected});
    }

private:
    struct Parcel {
        double arrival;
        WireMessage message;
    };

    void Connect() {
        connected = true;
        // Reset before the server is told, so that a server which closes the line at once is still
        // heeded.
        closedByServer_ = false;
        arrived.push_back({net::LinkEvent::Kind::Connected});
        wire_.server_->Connected(*this, query_);
    }

    void Post(std::deque<Parcel>& way, const WireMessage& message) {
        if (!wire_.Loses(message)) way.push_back({wire_.ArrivalTime(), message});
    }

    // Only the front is looked at, which keeps messages in order as a socket does. With arrivals
    // at 1.4 and then 1.1, the second waits until 1.4.
    std::optional<WireMessage> Take(std::deque<Parcel>& way) const {
        if (way.empty() || way.front().arrival > wire_.now_) return std::nullopt;
        WireMessage message = std::move(way.front().message);
        way.pop_front();
        return message;
    }

    Wire& wire_;
    net::Query query_;
    std::deque<Parcel> toServer_;
    std::deque<Parcel> toGame_;
    bool closedByServer_ = false;
};

class Wire::ClientEnd final : public net::EventLink {
public:
    explicit ClientEnd(std::shared_ptr<Line> line) : line_(std::move(line)) {}
    // Only marks the line. The wire holds it too, and lets the requests already posted come due
    // before dropping it.
    ~ClientEnd() override { line_->closedByGame = true; }

    bool IsConnected() const override { return line_->connected && !line_->closedByGame; }
    void Emit(std::string_view name, const Json& payload) override {
        if (IsConnected()) line_->Request({std::string(name), payload});
    }
    std::vector<net::LinkEvent> Poll() override {
        // Once the game has closed its end it hears nothing more, not even the disconnection.
        if (line_->closedByGame) return {};
        return std::exchange(line_->arrived, {});
    }
    void Close() override { line_->closedByGame = true; }

private:
    std::shared_ptr<Line> line_;
};

int Wire::CountSent(std::string_view name) const {
    return static_cast<int>(std::ranges::count(sent, name, &WireMessage::name));
}

void Wire::Push(std::string name, Json payload) {
    const WireMessage message{std::move(name), std::move(payload)};
    // Goes straight to every line, past delays, faults and held answers, and is recorded in
    // `received` once for each line.
    for (const auto& line : lines_) line->Hand(message);
}

std::unique_ptr<net::EventLink> Wire::Open(const std::string& address) {
    return std::make_unique<ClientEnd>(lines_.emplace_back(std::make_shared<Line>(*this, net::ParseQuery(address))));
}

void Wire::Attach(net::SocketHandler* server) {
    // The old server must hear of the break, so this comes before the swap. Lines that the game
    // still wants connect to the new server at the next step.
    for (const auto& line : lines_) line->Break();
    server_ = server;
}

void Wire::Step(double seconds) {
    now_ += seconds;
    for (const auto& line : lines_) line->Step();
    // A closed line is kept until it is down, as it may still have requests to deliver.
    std::erase_if(lines_, [](const auto& line) { return line->closedByGame && !line->connected; });
}

bool Wire::Roll(float chance) {
    // A chance of zero draws no number, so a fault that is off does not shift the random sequence.
    return chance > 0 && std::generate_canonical<float, 24>(dice_) < chance;
}

bool Wire::Loses(const WireMessage& message) {
    return (lose && lose(message)) || Roll(faults.drop);
}

double Wire::ArrivalTime() {
    // With a delay of 0.4 at time 10, a message arrives somewhere from 10 to 10.4.
    return now_ + faults.delay * std::generate_canonical<double, 24>(dice_);
}
