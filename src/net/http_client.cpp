/*
 * Drives one libcurl transfer per request, on a multi handle of its own, so that it can move on
 * without blocking. Advance lets libcurl do what it can at once, then picks up the status, the
 * length and, in the end, the outcome; Poll calls it once, while Wait repeats it until the
 * transfer is done. A failure is kept as text, and an ended transfer with an empty text has
 * succeeded.
 */
#include "net/http_client.h"

#include <curl/curl.h>

#include <algorithm>

#include "net/url.h"

namespace net {
namespace {

constexpr const char* kAllowedSchemes = "http,https";
constexpr long kMaxRedirects = 8;
constexpr int kWaitSliceMilliseconds = 200;

bool pollWaits = false;

}  // namespace

// libcurl's side of a request. It stays in one place in memory, because libcurl keeps its address.
class HttpRequest::Transfer {
public:
    Transfer(const std::string& address, const HttpLimits& limits, bool headOnly) : maxBytes_(limits.maxBytes) {
        if (!IsHttpAddress(address)) {
            // The handle never joins the multi handle, so nothing is sent, and the first Poll
            // already returns true.
            End("Not an http or https address");
            return;
        }
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_NOBODY, static_cast<long>(headOnly));
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Append);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // The local server is out of any proxy's reach.
        if (const std::string host = Url::Parse(address)->host; host == "127.0.0.1" || host == "localhost") {
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        }
        curl_multi_add_handle(multi_.get(), easy);
    }

    // Comes before the members go: libcurl wants an easy handle taken off its multi handle before
    // either is cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    void Advance() {
        if (done) return;
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi_.get(), &count); code != CURLM_OK) {
            return End(curl_multi_strerror(code));
        }
        // Both values are read before the outcome, because Describe turns the status into an error
        // text. Reading them on every pass also lets Progress answer while the body is still
        // coming.
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &contentLength);
        if (const CURLMsg* outcome = curl_multi_info_read(multi_.get(), &count)) End(Describe(outcome->data.result));
    }

    void Finish() {
        // Sleeps until a socket has something to do, for 200 ms at most, instead of spinning on
        // Advance.
        for (Advance(); !done; Advance()) curl_multi_poll(multi_.get(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
    }

    bool done = false;
    long status = 0;
    curl_off_t contentLength = -1;
    std::string error;
    std::string body;

private:
    static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Taking fewer bytes than offered makes libcurl end with CURLE_WRITE_ERROR, which Describe
        // puts down to the size. With a limit of 100 and 90 held, a piece of 20 is refused whole
        // and the body stays at 90.
        if (self.body.size() + count > self.maxBytes_) return 0;
        self.body.append(bytes, count);
        return count;
    }

    std::string Describe(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return "The answer is too large";
        if (result != CURLE_OK) return curl_easy_strerror(result);
        // To libcurl a 404 is a transfer that went well, so the status decides here: 204 gives no
        // error, 404 gives "HTTP status 404".
        return status >= 200 && status < 300 ? "" : "HTTP status " + std::to_string(status);
    }

    void End(std::string failure) {
        done = true;
        error = std::move(failure);
    }

    std::size_t maxBytes_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
};

HttpRequest HttpRequest::Get(const std::string& address, const HttpLimits& limits) {
    return HttpRequest(std::make_unique<Transfer>(address, limits, false));
}

HttpRequest HttpRequest::Head(const std::string& address, const HttpLimits& limits) {
    return HttpRequest(std::make_unique<Transfer>(address, limits, true));
}

void HttpRequest::SetPollWaits(bool waits) {
    pollWaits = waits;
}

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
// A request that was moved from holds no transfer, so its methods must not be called until another
// is assigned to it.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (pollWaits) Wait();
    transfer_->Advance();
    return transfer_->done;
}

void HttpRequest::Wait() {
    transfer_->Finish();
}
bool HttpRequest::Succeeded() const {
    return transfer_->done && transfer_->error.empty();
}
int HttpRequest::Status() const {
    return static_cast<int>(transfer_->status);
}
const std::string& HttpRequest::Error() const {
    return transfer_->error;
}
const std::string& HttpRequest::Body() const {
    return transfer_->body;
}
std::int64_t HttpRequest::ReceivedBytes() const {
    return std::ssize(transfer_->body);
}

std::optional<std::int64_t> HttpRequest::ContentLength() const {
    if (transfer_->contentLength < 0) return std::nullopt;
    return transfer_->contentLength;
}

float HttpRequest::Progress() const {
    if (transfer_->done) return 1;
    const std::int64_t length = ContentLength().value_or(0);
    // A length of 0 stands for an unknown one too, and is kept out of the division. 50 bytes of
    // 200 give 0.25.
    return length == 0 ? 0 : std::min(1.0f, static_cast<float>(ReceivedBytes()) / static_cast<float>(length));
}

}  // namespace net
