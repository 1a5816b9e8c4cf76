#include "server/host.h"

#include <fmt/core.h>

namespace server {
namespace {

std::string HostAndPort(const std::string& host, int port) {
    const bool ipv6 = host.find(':') != std::string::npos;
    return ipv6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

Options ReachableAt(Options options, const std::string& address) {
    if (options.publicAddress.empty()) options.publicAddress = "http://" + address;
    return options;
}

}  // namespace

Host::Host(Options options, const std::string& listenAddress, int port)
    : socket_({.host = listenAddress, .port = port, .servedFolder = options.assetsFolder / "served"}),
      address_(HostAndPort(listenAddress, socket_.Port())),
      game_(ReachableAt(std::move(options), address_)) {}

Host::~Host() {
    socket_.Stop();  // its thread uses the game server, which is destroyed first
}

void Host::Start() {
    socket_.Start(game_);
}

void Host::Run() {
    socket_.Run(game_);
}

}  // namespace server
