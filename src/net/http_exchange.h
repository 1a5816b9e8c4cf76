#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "net/journal.h"

namespace net {

using HttpHead = boost::beast::http::request<boost::beast::http::empty_body>;
// Held by whatever serves a connection, for as long as the connection is open: the listener counts them.
using Seat = std::shared_ptr<const void>;
using UpgradeHandler = std::function<void(boost::asio::ip::tcp::socket, const HttpHead&, Seat)>;

// Reads the request of a new connection. A Socket.IO upgrade goes to `upgrade`, when there is one; anything else is
// answered with a file of the folder, or an error, and closed. A request or an answer that moves no byte for
// `stallTime` is given up. A file of the folder that cannot be read is answered as forbidden, and told to the journal.
void ServeHttp(boost::asio::ip::tcp::socket socket, std::filesystem::path folder, UpgradeHandler upgrade, Seat seat,
               std::chrono::milliseconds stallTime, const Journal& journal);

}  // namespace net
