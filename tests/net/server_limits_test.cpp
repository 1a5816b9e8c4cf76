#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket.hpp>
#include <mutex>
#include <thread>

#include "engine/core/files.h"
#include "net/http_client.h"
#include "net/socket_server.h"
#include "tests/net/python_peer.h"
#include "tests/support/workload.h"
#include "tools/harness/temp_folder.h"

// What a hostile client can hold of the server: connections, file handles and memory.
namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;

// Says back what it hears.
struct Echo final : net::SocketHandler {
    void Connected(net::Connection&, const net::Query&) override {}
    void Received(net::Connection& connection, const std::string&, const Json& payload) override {
        ++heard;
        connection.Emit("echoed", payload);
    }
    void Disconnected(net::Connection&) override { ++disconnected; }
    void Tick() override { ++ticks; }

    std::atomic<int> heard = 0;
    std::atomic<int> disconnected = 0;
    std::atomic<int> ticks = 0;
};

// A connection of the test's own that reads nothing unless told to, with a small window so that the kernel keeps
// little of what the server sends.
class Stranger {
public:
    explicit Stranger(int port) : socket_(io_) {
        socket_.open(Tcp::v4());
        socket_.set_option(asio::socket_base::receive_buffer_size(4096));
        socket_.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    }

    void Write(std::string_view bytes) { asio::write(socket_, asio::buffer(bytes)); }

    // Whether the server has hung up, looking without taking anything it sent.
    bool HungUp() {
        pollfd watch{.fd = socket_.native_handle(), .events = POLLRDHUP, .revents = 0};
        return poll(&watch, 1, 0) == 1 && (watch.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

    Tcp::socket& Socket() { return socket_; }

private:
    asio::io_context io_;
    Tcp::socket socket_;
};

class Limits : public testing::Test {
protected:
    Limits() {
        std::filesystem::create_directories(folder / "served");
        WriteFile(folder / "served/big", std::string(64 << 20, 'x'));
    }

    bool Answered() {
        auto head = net::HttpRequest::Head("http://127.0.0.1:" + std::to_string(server->Port()) + "/big");
        head.Wait();
        return head.Succeeded();
    }

    TempFolder folder;
    std::optional<net::SocketServer> server;
};

TEST_F(Limits, OneAddressHoldsOnlyItsShareAndNothingIdleForLong) {
    const auto serve = [&](std::chrono::milliseconds stall, std::size_t share) {
        server.emplace(net::ServerOptions{
            .servedFolder = folder / "served", .stallTimeout = stall, .connectionsPerAddress = share});
        server->StartFilesOnly();
    };
    serve(10min, 2);
    Stranger reader(server->Port());
    reader.Write("HEAD /big HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(Eventually([&] { return reader.HungUp(); })) << "answered and closed";
    // Its seat is given back only after the hang-up reaches the reader, so the share is counted on a server afresh.
    serve(10min, 2);
    Stranger first(server->Port());
    Stranger second(server->Port());
    Stranger third(server->Port());
    EXPECT_TRUE(Eventually([&] { return third.HungUp(); })) << "beyond the share";
    EXPECT_FALSE(first.HungUp() || second.HungUp());

    serve(300ms, 1);
    {
        Stranger idle(server->Port());
        EXPECT_TRUE(Eventually([&] { return idle.HungUp(); })) << "a request that never comes";
    }
    {
        Stranger unread(server->Port());
        unread.Write("GET /big HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_TRUE(Eventually([&] { return Answered(); })) << "a download that is never read";
    }
    Echo echo;
    server.emplace(net::ServerOptions{.pingTimeout = 10min, .stallTimeout = 300ms, .connectionsPerAddress = 1});
    server->Start(echo);
    Stranger shy(server->Port());
    beast::websocket::stream<Tcp::socket&> socket(shy.Socket());
    socket.handshake("127.0.0.1", "/socket.io/?EIO=4&transport=websocket");
    EXPECT_TRUE(Eventually([&] { return shy.HungUp(); })) << "a socket that never joins";
    server.reset();  // it ticks the handler, which goes with this scope
}

// It sends request after request, each a new one, and reads none of the answers, until the server drops it.
void Flood(int port) {
    Stranger greedy(port);
    beast::websocket::stream<Tcp::socket&> socket(greedy.Socket());
    socket.handshake("127.0.0.1", "/socket.io/?EIO=4&transport=websocket");
    socket.text(true);
    socket.write(asio::buffer(std::string("40")));
    beast::error_code dropped;
    for (int i = 0; i < 400 && !dropped; ++i) {
        const std::string request = R"(42["Echo",")" + std::to_string(i) + std::string(200'000, 'x') + "\"]";
        socket.write(asio::buffer(request), dropped);
    }
}

TEST_F(Limits, AClientThatDoesNotReadIsHeardNoMore) {
    Echo echo;
    server.emplace(net::ServerOptions{.pingInterval = 2s, .pingTimeout = 2s});  // time enough to flood it
    server->Start(echo);
    std::thread flood(Flood, server->Port());
    EXPECT_TRUE(Eventually([&] { return echo.disconnected == 1; }));
    server.reset();
    flood.join();
    EXPECT_LT(echo.heard, 100) << "it kept reading while its answers piled up";
}

// Each may keep much more than a quarter of the whole waiting, but not all of them together.
TEST_F(Limits, ClientsThatDoNotReadShareOneBudget) {
    Echo echo;
    server.emplace(net::ServerOptions{.pingInterval = 10min, .outboxBytes = 64 << 20, .outboxBytesInAll = 2 << 20});
    server->Start(echo);
    std::thread flood(Flood, server->Port());
    EXPECT_TRUE(Eventually([&] { return echo.disconnected == 1; }));
    server.reset();
    flood.join();
}

// Every file handle that the process may still open, for as long as it lives.
class AllHandlesTaken {
public:
    AllHandlesTaken() {
        getrlimit(RLIMIT_NOFILE, &limit_);
        rlimit lower = limit_;
        lower.rlim_cur = std::min<rlim_t>(limit_.rlim_cur, 4096);
        setrlimit(RLIMIT_NOFILE, &lower);
        for (int handle; (handle = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken_.push_back(handle);
    }
    ~AllHandlesTaken() {
        for (const int handle : taken_) close(handle);
        setrlimit(RLIMIT_NOFILE, &limit_);
    }

private:
    rlimit limit_{};
    std::vector<int> taken_;
};

// A connection that comes while the process has no file handle left waits, and the server tries again at each tick:
// it says once that it cannot accept, and why, and once that it can again.
TEST_F(Limits, AcceptingThatFailsIsToldOnceWhenItStartsAndOnceWhenItEnds) {
    // The sanitizers' own checks open pipes to look at memory, and without a handle they see damage that is not there.
    if (kSanitized) GTEST_SKIP() << "the sanitizers need file handles of their own";
    std::mutex guard;
    std::vector<std::pair<net::Severity, std::string>> lines;
    const auto told = [&] {
        std::lock_guard lock(guard);
        return lines;
    };
    Echo echo;
    server.emplace(net::ServerOptions{.tickInterval = 1ms,
                                      .journal = net::Journal([&](net::Severity severity, const std::string& line) {
                                          std::lock_guard lock(guard);
                                          lines.emplace_back(severity, line);
                                      })});
    server->Start(echo);
    asio::io_context io;
    Tcp::socket late(io);
    late.open(Tcp::v4());
    {
        const AllHandlesTaken taken;
        late.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server->Port())});
        ASSERT_TRUE(Eventually([&] { return !told().empty(); }));
        const int ticks = echo.ticks;
        ASSERT_TRUE(Eventually([&] { return echo.ticks >= ticks + 5; })) << "as many tries again";
    }
    EXPECT_TRUE(Eventually([&] { return told().size() >= 2; }));
    server.reset();
    EXPECT_THAT(told(), testing::ElementsAre(
                            testing::Pair(net::Severity::Error,
                                          testing::AllOf(testing::StartsWith("cannot accept connections on port "),
                                                         testing::HasSubstr("Too many open files"))),
                            testing::Pair(net::Severity::Notice, "accepting connections again")));
}

// A player on a slow link, whose window the kernel keeps small: what it has not read yet waits at the server.
class SlowPlayer {
public:
    explicit SlowPlayer(int port) : stranger_(port), socket_(stranger_.Socket()) {
        socket_.handshake("127.0.0.1", "/socket.io/?EIO=4&transport=websocket");
        socket_.text(true);
        Write("40");
        Next();  // the opening
        Next();  // the joining
    }

    void Write(const std::string& frame) { socket_.write(asio::buffer(frame)); }

    // The next frame but pings, each answered as it is read, as a client does.
    std::string Next() {
        for (;;) {
            beast::flat_buffer frame;
            socket_.read(frame);
            if (std::string text = beast::buffers_to_string(frame.data()); text != "2") return text;
            Write("3");
        }
    }

private:
    Stranger stranger_;
    beast::websocket::stream<Tcp::socket&> socket_;
};

std::string Table(int number) {
    return R"(42["Table",")" + std::to_string(number) + std::string(60'000, 'x') + "\"]";
}

// The game asks again every second; on a slow link the repeats come before the first answer has gone out. The player
// reads nothing until the server has heard the last request, which the ones before it cannot overtake.
TEST_F(Limits, ARepeatIsServedByTheAnswerThatStillWaits) {
    Echo echo;
    server.emplace(net::ServerOptions{.pingInterval = 10min});
    server->Start(echo);
    SlowPlayer player(server->Port());
    for (int repeat = 0; repeat < 5; ++repeat) player.Write(Table(1));
    player.Write(R"(42["Done"])");
    ASSERT_TRUE(Eventually([&] { return echo.heard >= 2; }));
    int tables = 0;
    for (std::string answer = player.Next(); answer != R"(42["echoed"])"; answer = player.Next()) ++tables;
    EXPECT_EQ(tables, 1);
    player.Write(Table(1));
    EXPECT_THAT(player.Next(), testing::StartsWith(R"(42["echoed","1xx)")) << "once read, it is answered again";
    EXPECT_EQ(echo.heard, 3);
    server.reset();
}

// Answers to four requests wait for a slow reader; its ping is answered before the last of them.
TEST_F(Limits, APingDoesNotWaitBehindAnswers) {
    Echo echo;
    server.emplace(net::ServerOptions{.pingInterval = 10min});
    server->Start(echo);
    SlowPlayer player(server->Port());
    for (int table = 1; table <= 4; ++table) player.Write(Table(table));
    player.Write("2");
    player.Write(R"(42["Done"])");
    ASSERT_TRUE(Eventually([&] { return echo.heard == 5; }));
    std::vector<std::string> heard;
    while (heard.empty() || heard.back() != R"(42["echoed"])") heard.push_back(player.Next().substr(0, 13));
    EXPECT_THAT(heard, testing::ElementsAre(testing::_, "3", testing::_, testing::_, testing::_, testing::_));
    server.reset();
}

}  // namespace

namespace {

// Handles its first "Hold" only once the test lets it go, and tells what it has handled, in order.
struct Busy final : net::SocketHandler {
    void Connected(net::Connection&, const net::Query&) override {}
    void Received(net::Connection& connection, const std::string& event, const Json& payload) override {
        holding = event == "Hold";
        while (holding && !released) std::this_thread::yield();
        const std::scoped_lock lock(mutex);
        heard.push_back(event);
        connection.Emit("done", payload);
    }
    void Disconnected(net::Connection&) override {}
    void Tick() override {}

    std::vector<std::string> Heard() {
        const std::scoped_lock lock(mutex);
        return heard;
    }

    std::atomic<bool> holding = false;
    std::atomic<bool> released = false;
    std::mutex mutex;
    std::vector<std::string> heard;
};

// While one request holds the server, eight players ask twice each and one pings: the ping is answered first, no
// repeat is handled again, and the journal says that the server fell behind and caught up.
TEST_F(Limits, PingsGoBeforeTheRequestsThatWaitAndNoRepeatIsHandledAgain) {
    std::mutex mutex;
    std::vector<std::string> journal;
    Busy busy;
    server.emplace(net::ServerOptions{
        .pingInterval = 10min, .behindAfter = 0ms, .journal = net::Journal([&](net::Severity, const std::string& line) {
                                                       const std::scoped_lock lock(mutex);
                                                       journal.push_back(line);
                                                   })});
    server->Start(busy);
    std::vector<std::unique_ptr<SlowPlayer>> players;
    for (int player = 0; player <= 9; ++player) players.push_back(std::make_unique<SlowPlayer>(server->Port()));
    players[0]->Write(R"(42["Hold"])");
    ASSERT_TRUE(Eventually([&] { return busy.holding.load(); }));
    for (int player = 1; player <= 8; ++player) {
        for (int copy = 0; copy < 2; ++copy) players[player]->Write(R"(42["Work",)" + std::to_string(player) + "]");
    }
    players[9]->Write(R"(42["SendPing",{"i":0}])");
    busy.released = true;
    for (int player = 1; player <= 9; ++player) players[player]->Next();
    players[9]->Write(R"(42["Last"])");
    ASSERT_TRUE(Eventually([&] { return std::ranges::count(busy.Heard(), "Last") == 1; }));
    server.reset();
    const std::vector<std::string> heard = busy.Heard();
    EXPECT_EQ(std::ranges::count(heard, "Work"), 8) << testing::PrintToString(heard);
    EXPECT_THAT(heard, testing::ElementsAre("Hold", "SendPing", testing::_, testing::_, testing::_, testing::_,
                                            testing::_, testing::_, testing::_, testing::_, "Last"));
    EXPECT_THAT(journal, testing::Contains(testing::StartsWith("behind: ")));
    EXPECT_THAT(journal, testing::Contains(testing::StartsWith("caught up: ")));
}

}  // namespace
