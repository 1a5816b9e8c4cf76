#include "server/host.h"

#include <fmt/core.h>

#include <fstream>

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

std::unique_ptr<Host> HostForGame(const std::filesystem::path& dataFolder, const std::filesystem::path& assetsFolder) {
    const Options options{.dataFolder = dataFolder, .assetsFolder = assetsFolder, .insideGame = true};
    const auto portFile = dataFolder / "port";
    std::uint16_t lastPort = 0;
    std::ifstream(portFile) >> lastPort;

    std::unique_ptr<Host> host;
    try {
        host = std::make_unique<Host>(options, "127.0.0.1", lastPort);
    } catch (const std::runtime_error&) {
        host = std::make_unique<Host>(options);  // any other trouble shows again here
    }
    std::ofstream(portFile) << host->Port() << '\n';
    return host;
}

}  // namespace server
