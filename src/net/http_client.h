#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace net {

struct HttpLimits {
    std::chrono::seconds connectTimeout{10};
    std::chrono::seconds stallTimeout{20};      // gives up after this long without data
    std::chrono::milliseconds totalTimeout{0};  // 0: a slow download may take as long as it needs
    std::size_t maxBytes = 256 << 20;
};

// One GET or HEAD over http or https (redirects too; any other scheme fails). It moves on when polled and never blocks
// the frame. Destroying it abandons the transfer.
//
//     auto request = net::HttpRequest::Get(address);
//     while (!request.Poll()) co_await NextFrame();
class HttpRequest {
public:
    static HttpRequest Get(const std::string& address, const HttpLimits& limits = {});
    static HttpRequest Head(const std::string& address, const HttpLimits& limits = {});

    // While set, Poll waits for the end of its transfer, so that a run on a virtual clock repeats frame for frame.
    static void SetPollWaits(bool waits);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    // Takes in what has arrived. True once the transfer has ended, well or badly.
    bool Poll();
    // Blocks until the transfer has ended.
    void Wait();

    bool Succeeded() const;            // ended, with a 2xx status
    int Status() const;                // 0 without an answer
    const std::string& Error() const;  // why it failed: a network error or an error status
    const std::string& Body() const;
    std::int64_t ReceivedBytes() const;
    std::optional<std::int64_t> ContentLength() const;
    float Progress() const;  // 0 to 1

private:
    class Transfer;
    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer_;
};

}  // namespace net
