/*
 * Drives the socket client and the socket server over loopback, each first against a Python peer
 * and then against one another. Player turns the events polled from a link into short texts, so a
 * test reads as an ordered conversation in which a missing event shows up as a wrong text.
 * EchoHandler sits on the server's side, answers what it hears and keeps counts and names for the
 * checks. Each test declares the handler before the server, so the handler is destroyed last and
 * outlives the calls made to it.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <deque>

#include "net/socket_client.h"
#include "net/socket_server.h"
#include "tests/net/python_peer.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr const char* kSocketPath = "/socket.io/?EIO=4&transport=websocket";

// A link whose events are read one by one, as text.
class Player {
public:
    // The short delay lets tests that expect a reconnection see it quickly, and the limit of 2000
    // bytes is the one that the frame of over 3000 characters breaks.
    Player(const std::string& port, const std::string& target)
        : link(net::OpenSocket("ws://127.0.0.1:" + port + target, {.reconnectDelay = 10ms, .maxFrameBytes = 2000})) {}

    std::string Next() {
        // One poll may bring several events or none, so they are queued and handed out one per
        // call. When the wait runs out the answer is "nothing", which matches no expected text:
        // the comparison fails and the test does not hang.
        const bool arrived = Eventually([this] {
            for (auto& event : link->Poll()) events_.push_back(std::move(event));
            return !events_.empty();
        });
        if (!arrived) return "nothing";
        // Copied, because pop_front destroys the element that front refers to.
        const net::LinkEvent event = events_.front();
        events_.pop_front();
        if (event.kind == net::LinkEvent::Kind::Message) return event.name + ' ' + event.payload.Dump();
        return event.kind == net::LinkEvent::Kind::Connected ? "connected" : "disconnected";
    }

    std::unique_ptr<net::EventLink> link;

private:
    std::deque<net::LinkEvent> events_;
};

// Its fields are read only once the server has stopped.
struct EchoHandler final : net::SocketHandler {
    void Connected(net::Connection& connection, const net::Query& query) override {
        ++connected;
        connection.Emit("welcome", query.contains("PlayerId") ? query.at("PlayerId") : "");
    }

    void Received(net::Connection& connection, const std::string& event, const Json& payload) override {
        // Noted before the throw, so an event whose handling fails is still in the list.
        heard.push_back(event);
        if (event == "Throw") throw std::runtime_error("thrown");
        connection.Emit("echoed", payload);
        // The echo goes out before the close, and the test of last words relies on that order.
        if (event == "Kick") connection.Close();
    }

    void Disconnected(net::Connection&) override { ++disconnected; }
    void Tick() override { ++ticks; }
    // Keeps how many had left when the server began to stop. It stays at -1 if this is never
    // called, so 0 proves both that the call came and that no client was reported gone before it.
    void Stopping() override { disconnectedBeforeStopping = disconnected; }

    int connected = 0;
    // Atomic, as is ticks, because a test polls them while the server is still running; the plain
    // fields have to wait for Stop.
    std::atomic<int> disconnected = 0;
    int disconnectedBeforeStopping = -1;
    std::atomic<int> ticks = 0;
    std::vector<std::string> heard;
};

TEST(SocketClient, TalksToAnIndependentServerAndComesBackAfterALoss) {
    const PythonPeer server("server");
    Player player(server.ReadLine(), std::string(kSocketPath) + "&PlayerId=p1");
    ASSERT_EQ(player.Next(), "connected");

    // Z is put before A to show that a payload keeps the order in which its keys were given, and
    // 2.0f comes back as plain 2.
    player.link->Emit("Echo", {{"Z", "تانک"}, {"A", std::vector{1.5f, 2.0f}}});
    EXPECT_EQ(player.Next(), R"(echoed {"Z":"تانک","A":[1.5,2]})");
    player.link->Emit("Echo");
    EXPECT_EQ(player.Next(), "echoed null");

    player.link->Emit("Kick");
    EXPECT_EQ(player.Next(), "disconnected");
    ASSERT_EQ(player.Next(), "connected");
    player.link->Emit("Query");
    // The peer reports the query of the second connection, so the link has to repeat the whole
    // target, PlayerId included, when it reconnects.
    EXPECT_EQ(player.Next(), R"(query "EIO=4&transport=websocket&PlayerId=p1")");

    player.link->Close();
    EXPECT_FALSE(player.link->IsConnected());
    // A loss that the link's owner asked for leaves no event behind, unlike the one after Kick.
    EXPECT_TRUE(player.link->Poll().empty());
}

TEST(SocketClient, AnswersPingsAndDropsAServerThatBabblesOrFallsSilent) {
    const PythonPeer server("server");
    const std::string port = server.ReadLine();
    // Each call opens a link of its own, so the event after "connected" is the reaction to that
    // frame alone. The silence is long by default and short only in the last case, which keeps the
    // two causes of a disconnection apart.
    const auto reactionTo = [&](const std::string& frame, const std::string& silence = "600000") {
        Player player(port, "/raw?silence=" + silence + "&frame=" + net::PercentEncode(frame));
        EXPECT_EQ(player.Next(), "connected");
        return player.Next();
    };
    // In Engine.IO 4 a frame "2" is a ping and "3" its pong, while "42" starts a Socket.IO event:
    // the next case is such an event with its JSON cut short.
    EXPECT_EQ(reactionTo("2"), R"(heard "3")");
    EXPECT_EQ(reactionTo("42[\"cut"), "disconnected");
    EXPECT_EQ(reactionTo("42[\"big\",\"" + std::string(3000, 'x') + "\"]"), "disconnected");
    EXPECT_EQ(reactionTo("6", "50"), "disconnected");
}

TEST(SocketServer, TalksToAnIndependentClientAndSurvivesItsHandler) {
    EchoHandler handler;
    std::vector<std::string> errors;
    net::SocketServer server(
        {.journal = net::Journal([&](net::Severity, const std::string& line) { errors.push_back(line); })});
    server.Start(handler);
    EXPECT_EQ(PythonPeer("client", server.Port()).ReadLine(), "ok");
    // Waited for before Stop, so that the disconnection counted is the client's own leaving. More
    // than one tick shows that Tick is called repeatedly.
    EXPECT_TRUE(Eventually([&] { return handler.disconnected == 1 && handler.ticks > 1; }));
    server.Stop();
    // The exception reaches the journal as a single line, and the peer's "ok" shows that the
    // conversation went on after it.
    EXPECT_THAT(errors, ElementsAre("an event: thrown"));
}

TEST(SocketServer, ABadFrameClosesOnlyItsOwnConnection) {
    EchoHandler handler;
    // An interval this long keeps pings out of the exchange, so only bad frames can end a
    // connection.
    net::SocketServer server({.pingInterval = 10min});
    server.Start(handler);
    EXPECT_EQ(PythonPeer("vandal", server.Port()).ReadLine(), "ok");
    server.Stop();
    EXPECT_THAT(handler.heard, ElementsAre("Echo"));
    EXPECT_EQ(handler.disconnected, handler.connected);
}

TEST(SocketServer, KeepsAClientOnlyWhileItAnswersPings) {
    EchoHandler handler;
    net::SocketServer server({.pingInterval = 10ms, .pingTimeout = 2s});
    server.Start(handler);
    EXPECT_EQ(PythonPeer("sleeper", server.Port()).ReadLine(), "ok");
}

TEST(Sockets, LastWordsArriveBeforeEitherEndHangsUp) {
    EchoHandler handler;
    net::SocketServer server({});
    server.Start(handler);
    Player player(std::to_string(server.Port()), kSocketPath);
    ASSERT_EQ(player.Next(), "connected");
    player.link->Emit("Kick", "banned");
    // After the kick the link reconnects by itself, hence the last "connected"; this second
    // connection is the one closed below.
    for (const char* expected : {R"(welcome "")", R"(echoed "banned")", "disconnected", "connected"}) {
        ASSERT_EQ(player.Next(), expected);
    }

    player.link->Emit("LeftBattle");
    player.link->Close();
    // One disconnection comes from the kick and one from the client's own Close.
    EXPECT_TRUE(Eventually([&] { return handler.disconnected == 2; }));
    server.Stop();
    EXPECT_THAT(handler.heard, ElementsAre("Kick", "LeftBattle"));
}

TEST(Sockets, TheClientWaitsForAServerAndLosesWhatItEmitsMeanwhile) {
    EchoHandler handler;
    net::SocketServer server({});
    // The port is taken by the constructor and not by Start, so a second server on it fails at
    // once.
    EXPECT_THROW(net::SocketServer({.port = server.Port()}), std::runtime_error);

    Player player(std::to_string(server.Port()), kSocketPath);
    // The server holds its port but has not started, so the link is not connected yet; the event
    // is dropped and not queued, and heard ends up with Echo alone.
    player.link->Emit("TooEarly");
    server.Start(handler);
    ASSERT_EQ(player.Next(), "connected");
    ASSERT_EQ(player.Next(), R"(welcome "")");
    player.link->Emit("Echo");
    ASSERT_EQ(player.Next(), "echoed null");
    server.Stop();
    EXPECT_EQ(player.Next(), "disconnected");
    EXPECT_THAT(handler.heard, ElementsAre("Echo"));
    EXPECT_EQ(handler.disconnected, 1);
    EXPECT_EQ(handler.disconnectedBeforeStopping, 0) << "the handler took the server's stop for a client's leaving";
}

}  // namespace
