/*
 * Runs the HTTP client against real servers on the loopback address. The fixture serves a
 * temporary folder through the program's own socket server, while the later tests start a Python
 * peer for redirects and stalls, and read its port from its first line of output before building
 * an address.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "net/http_client.h"
#include "net/socket_server.h"
#include "tests/net/python_peer.h"
#include "tools/harness/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using net::HttpRequest;

HttpRequest Finished(HttpRequest request) {
    request.Wait();
    return request;
}

struct FileServer : testing::Test {
    FileServer() {
        std::filesystem::create_directories(folder / "served/bundles");
        WriteFile(folder / "served/bundles/big one", content);
        WriteFile(folder / "secret", "secret");
        server.StartFilesOnly();
    }

    std::string Address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server.Port()) + path;
    }

    // The folder is declared before the server, so it exists when its path is passed on and is
    // destroyed after the server.
    TempFolder folder;
    // Handling the body as a C string would cut it at the first zero byte; the tail proves that
    // the last bytes arrive.
    std::string content = std::string(3'000'000, '\0') + "end";
    net::SocketServer server{{.servedFolder = folder / "served"}};
};

TEST_F(FileServer, AnswersHeadWithTheLengthAndGetWithTheBytes) {
    const auto head = Finished(HttpRequest::Head(Address("/bundles/big%20one")));
    EXPECT_TRUE(head.Succeeded());
    EXPECT_EQ(head.ContentLength(), std::ssize(content));
    EXPECT_EQ(head.ReceivedBytes(), 0);

    auto get = HttpRequest::Get(Address("/bundles/big%20one?v=2"));
    ASSERT_TRUE(Eventually([&] { return get.Poll(); }));
    EXPECT_TRUE(get.Succeeded());
    // Comparing inside EXPECT_TRUE keeps a failure from printing three megabytes.
    EXPECT_TRUE(get.Body() == content);

    EXPECT_FALSE(Finished(HttpRequest::Get(Address("/bundles/big%20one"), {.maxBytes = 1000})).Succeeded());
}

TEST_F(FileServer, ServesNothingButTheFilesOfItsFolder) {
    // The escaped paths decode to "/../secret" and "/bundles/../../secret". The absolute path
    // would replace the served folder if joined with the filesystem's slash operator, and a name
    // cut at %00 would match the real file.
    const std::string paths[] = {"/missing",
                                 "/",
                                 "/bundles",
                                 "/..%2Fsecret",
                                 "/bundles%2F%2e%2e%2F%2e%2e%2Fsecret",
                                 "/" + (folder / "secret").string(),
                                 "/bundles/big%20one%00.png"};
    for (const std::string& path : paths) {
        const auto request = Finished(HttpRequest::Get(Address(path)));
        EXPECT_EQ(request.Status(), 404) << path;
        EXPECT_EQ(request.Error(), "HTTP status 404") << path;
    }
}

TEST(HttpRequest, FollowsRedirectsButNeverLeavesHttp) {
    const PythonPeer server("server");
    const std::string site = "http://127.0.0.1:" + server.ReadLine();
    EXPECT_EQ(Finished(HttpRequest::Get(site + "/redirect?to=/text")).Body(), "arrived");
    // A file address must fail both as a redirect target and when asked for directly.
    for (const std::string& address : {site + "/redirect?to=file:///etc/passwd", std::string("file:///etc/passwd")}) {
        const auto request = Finished(HttpRequest::Get(address));
        EXPECT_FALSE(request.Succeeded()) << address;
        EXPECT_EQ(request.Body(), "") << address;
    }
}

TEST(HttpRequest, ShowsProgressAndGivesUpOnAStalledServer) {
    const PythonPeer server("server");
    const std::string address = "http://127.0.0.1:" + server.ReadLine() + "/stall";
    auto patient = HttpRequest::Get(address);
    // Progress is read only while the request is unfinished, and 0.25 is exact in binary, so == is
    // reliable.
    EXPECT_TRUE(Eventually([&] { return !patient.Poll() && patient.Progress() == 0.25f; }));
    EXPECT_FALSE(patient.Succeeded());

    const auto hasty = Finished(HttpRequest::Get(address, {.totalTimeout = 50ms}));
    EXPECT_THAT(hasty.Error(), testing::HasSubstr("Timeout"));
}

}  // namespace
