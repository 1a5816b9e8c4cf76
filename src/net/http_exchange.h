#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <filesystem>
#include <functional>

namespace net {

using HttpHead = boost::beast::http::request<boost::beast::http::empty_body>;
using UpgradeHandler = std::function<void(boost::asio::ip::tcp::socket, const HttpHead&)>;

// Reads the request of a new connection. A Socket.IO upgrade goes to `upgrade`, when there is one; anything else is
// answered with a file of the folder, or an error, and closed.
void ServeHttp(boost::asio::ip::tcp::socket socket, std::filesystem::path folder, UpgradeHandler upgrade);

}  // namespace net
