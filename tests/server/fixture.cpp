/*
 * Runs a GameServer inside the test process, with clients that are plain objects. A FakeClient
 * hands its messages straight to the server, and what the server emits piles up in `received`
 * until the test takes it. ServerTest owns the server, its options, the clock and the clients, and
 * Restart builds the server from the options as they then stand.
 */
#include "tests/server/fixture.h"

#include <fmt/core.h>

#include <cstdlib>
#include <utility>

namespace server {
namespace {

std::filesystem::path AssetsFolder() {
    // Found beside the test binary, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

const Tables& ShippedTables() {
    static const Tables kTables = LoadTables(AssetsFolder() / "tables");
    return kTables;
}

std::filesystem::path NewScratchFolder() {
    // mkdtemp writes the generated name over the X's in place, so it needs a string that it may
    // change.
    std::string pattern = std::filesystem::temp_directory_path() / "craterline-server-XXXXXX";
    return mkdtemp(pattern.data());
}

}  // namespace

FakeClient::FakeClient(GameServer& server, std::string playerId, std::string address)
    : id(std::move(playerId)), server_(server), address_(std::move(address)) {
    // The query is built from `id`, because `playerId` has been moved from.
    server.Connected(*this, id.empty() ? net::Query{} : net::Query{{"PlayerId", id}});
}

void FakeClient::Send(const std::string& event, const Json& payload) {
    server_.Received(*this, event, payload);
}

Json FakeClient::Ask(const std::string& event, const Json& payload, const std::string& answer) {
    Send(event, payload);
    return Take(answer);
}

Json FakeClient::Take(const std::string& event) {
    const auto found = std::ranges::find(received, event, &Event::name);
    if (found == received.end()) {
        // TakeNames empties `received`, so after this failure nothing is left to take.
        throw std::runtime_error(fmt::format("no \"{}\" among [{}]", event, fmt::join(TakeNames(), ", ")));
    }
    Json payload = found->payload;
    received.erase(found);
    return payload;
}

std::vector<std::string> FakeClient::TakeNames() {
    std::vector<std::string> names;
    for (const Event& event : std::exchange(received, {})) names.push_back(event.name);
    return names;
}

void FakeClient::Emit(std::string_view name, const Json& payload) {
    // The payload goes through its text form, so a test sees what survives serialisation.
    received.push_back({std::string(name), Json::Parse(payload.Dump())});
}

ServerTest::ServerTest() : tables(ShippedTables()), scratch(NewScratchFolder()) {
    options = {.assetsFolder = AssetsFolder(),
               .publicAddress = "http://server.test",
               .clock = [this] { return now; },
               .seed = 1,
               .log =
                   [this](Severity severity, const std::string& line) {
                       if (severity == Severity::Error) ADD_FAILURE() << "logged error: " << line;
                       if (severity <= Severity::Warning) {
                           warnings_.push_back(line);
                       } else {
                           told_.push_back((severity == Severity::Info ? "info: " : "notice: ") + line);
                       }
                   }};
    Restart();
}

ServerTest::~ServerTest() {
    EXPECT_THAT(warnings_, testing::IsEmpty());
    // Destroyed by hand while the clients and the log lists still exist, since these members would
    // otherwise go before the server. The folder is removed once the server is gone.
    server.reset();
    std::filesystem::remove_all(scratch);
}

FakeClient& ServerTest::Connect(const std::string& playerId) {
    // A list keeps its elements in place, so references given out earlier stay valid as more
    // clients connect.
    return clients_.emplace_back(*server, playerId);
}

FakeClient& ServerTest::ConnectFrom(const std::string& address) {
    return clients_.emplace_back(*server, "", address);
}

void ServerTest::Advance(Duration time) {
    now += time;
    server->Tick();
}

void ServerTest::Restart() {
    server.emplace(options);
    // The clients must outlive the old server, which emplace destroys. References to them end
    // here.
    clients_.clear();
}

void ServerTest::RestartOnDisk() {
    options.dataFolder = scratch / "data";
    Restart();
}

std::vector<std::string> ServerTest::TakeWarnings() {
    return std::exchange(warnings_, {});
}

std::vector<std::string> ServerTest::TakeTold() {
    return std::exchange(told_, {});
}

}  // namespace server
