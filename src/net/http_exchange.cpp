/*
 * Answers one HTTP request on a connection, then lets it close. Route either gives the socket and
 * the seat to the upgrade handler, or prepares an answer and writes it in steps. Each pending
 * operation holds a shared_ptr to the exchange, so the request, the answer and the serializer last
 * until the final handler is gone; the socket, if still here, closes with them, and the exchange's
 * hold on the seat ends.
 */
#include "net/http_exchange.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/file_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <optional>

#include "net/url.h"

namespace net {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace fs = std::filesystem;

// The file that a request names; none when it is missing or lies outside the folder.
std::optional<fs::path> FindFile(const fs::path& folder, std::string_view target) {
    // The query is cut off before decoding, so an encoded question mark stays in the name:
    // "/a%3Fb.png?v=2" looks for "a?b.png".
    const std::string path = PercentDecode(target.substr(0, target.find('?')));
    // A null character would cut the name short where the file is opened by its C string.
    if (folder.empty() || path.find('\0') != std::string::npos) return std::nullopt;
    fs::path file = folder;
    for (const fs::path& step : fs::path(path).relative_path()) {
        // Tested after decoding, so "%2e%2e" counts as ".." too.
        if (step == "..") return std::nullopt;
        // A step that is a root would replace the folder instead of extending it, which is why the
        // loop goes over the relative path.
        file /= step;
    }
    std::error_code ignored;
    return fs::is_regular_file(file, ignored) ? std::optional(file) : std::nullopt;
}

bool IsSocketUpgrade(const HttpHead& request) {
    return beast::websocket::is_upgrade(request) && request.target().starts_with("/socket.io/") &&
           ParseQuery(request.target())["EIO"] == "4";
}

// One request and its answer.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(boost::asio::ip::tcp::socket socket, fs::path folder, UpgradeHandler upgrade, Seat seat,
             std::chrono::milliseconds stallTime, Journal journal)
        : stream_(std::move(socket)),
          folder_(std::move(folder)),
          upgrade_(std::move(upgrade)),
          seat_(std::move(seat)),
          stallTime_(stallTime),
          journal_(std::move(journal)) {}

    // The whole request must come within the stall time: it is a few hundred bytes.
    void Read() {
        stream_.expires_after(stallTime_);
        http::async_read(stream_, buffer_, request_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            // After an error or a timeout nothing holds the exchange any longer, so the connection
            // closes without an answer.
            if (!error) self->Route();
        });
    }

private:
    void Route() {
        if (upgrade_ && IsSocketUpgrade(request_)) {
            // The handler gets a reference to a request that lives no longer than the exchange, so
            // it must copy what it wants to keep.
            return upgrade_(stream_.release_socket(), request_, std::move(seat_));
        }
        // Opens the file, and so must come before prepare_payload, which takes the content length
        // from it.
        answer_.result(PrepareFile());
        answer_.keep_alive(false);
        answer_.prepare_payload();
        // HEAD gets the headers of a GET, the file's length among them, without the body. An error
        // has no open file and goes out as headers too.
        if (request_.method() == http::verb::head || !answer_.body().is_open()) {
            headersOnly_.base() = answer_.base();
            // The serializer remembers how far the answer has gone, and the handlers refer to it
            // between steps, so it lives in the exchange and not on the stack.
            WriteSome(headWriter_.emplace(headersOnly_));
        } else {
            WriteSome(fileWriter_.emplace(answer_));
        }
    }

    // A piece at a time, so that a client that stops reading is given up within the stall time, however large the
    // file. The connection closes with the last owner of the exchange.
    template <typename Serializer>
    void WriteSome(Serializer& serializer) {
        stream_.expires_after(stallTime_);
        http::async_write_some(stream_, serializer,
                               [self = shared_from_this(), &serializer](beast::error_code error, std::size_t) {
                                   if (!error && !serializer.is_done()) self->WriteSome(serializer);
                               });
    }

    http::status PrepareFile() {
        if (request_.method() != http::verb::get && request_.method() != http::verb::head) {
            return http::status::method_not_allowed;
        }
        const auto file = FindFile(folder_, request_.target());
        if (!file) return http::status::not_found;
        beast::error_code error;
        answer_.body().open(file->c_str(), beast::file_mode::scan, error);
        if (error) {
            journal_.Error("cannot read {}: {}", file->string(), error.message());
            return http::status::forbidden;
        }
        answer_.set(http::field::content_type, file->extension() == ".png" ? "image/png" : "application/octet-stream");
        return http::status::ok;
    }

    beast::tcp_stream stream_;
    fs::path folder_;
    UpgradeHandler upgrade_;
    Seat seat_;
    std::chrono::milliseconds stallTime_;
    Journal journal_;
    beast::flat_buffer buffer_;
    HttpHead request_;
    http::response<http::file_body> answer_;
    http::response<http::empty_body> headersOnly_;
    std::optional<http::response_serializer<http::file_body>> fileWriter_;
    std::optional<http::response_serializer<http::empty_body>> headWriter_;
};

}  // namespace

void ServeHttp(boost::asio::ip::tcp::socket socket, fs::path folder, UpgradeHandler upgrade, Seat seat,
               std::chrono::milliseconds stallTime, const Journal& journal) {
    // Read cannot run from the constructor: shared_from_this works only once a shared_ptr owns the
    // exchange.
    std::make_shared<Exchange>(std::move(socket), std::move(folder), std::move(upgrade), std::move(seat), stallTime,
                               journal)
        ->Read();
}

}  // namespace net
