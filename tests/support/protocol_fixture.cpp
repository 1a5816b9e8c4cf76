/*
 * Plays the server's end for the protocol client. The factory makes a Link that notes in `sent`
 * what the client emits and hands over what Push has queued in `arriving_`; a frame then runs, so
 * that the client can react.
 */
#include "tests/support/protocol_fixture.h"

#include <utility>

#include "core/protocol/socket_io.h"
#include "tests/support/frames.h"

class ProtocolTest::Link final : public net::EventLink {
public:
    explicit Link(ProtocolTest& test) : test_(test) {}

    bool IsConnected() const override { return test_->connected; }
    void Close() override {}

    void Emit(std::string_view name, const Json& payload) override {
        if (IsConnected()) test_->sent.push_back(std::string(name) + (payload.IsNull() ? "" : " " + payload.Dump()));
    }

    std::vector<net::LinkEvent> Poll() override {
        std::vector<net::LinkEvent> events;
        // The exchange empties the queue, so an event is handed over once.
        for (auto& [name, payload] : std::exchange(test_->arriving_, {}))
            events.push_back({.name = name, .payload = payload});
        return events;
    }

private:
    Ref<ProtocolTest> test_;
};

ProtocolTest::ProtocolTest() {
    // Set before Reconnect, which connects the first socket.
    net::SetLinkFactory([this](const std::string&) { return std::make_unique<Link>(*this); });
    SignalRConnectionController::instance =
        World::Scene().AddChild("SignalRConnection").Add<SignalRConnectionController>();
    Reconnect();
}

ProtocolTest::~ProtocolTest() {
    // The factory holds a pointer to this fixture, so it must not outlive it.
    net::SetLinkFactory({});
}

void ProtocolTest::Reconnect() {
    if (client().socket) client().socket->Close();
    client().socket = World::LongLived().AddChild("SocketIO").Add<SocketIO>();
    client().socket->Connect("ws://test");
    client().Init();
    RunFrames();
}

void ProtocolTest::Push(const std::string& event, const Json& payload) {
    arriving_.emplace_back(event, payload);
    RunFrames();
}
