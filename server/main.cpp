#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "server/host.h"

int main(int argc, char** argv) try {
    server::Options options{.dataFolder = "server-data",
                            .assetsFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"};
    std::string address = "127.0.0.1";
    int port = 3000;

    CLI::App app{"The Craterline game server"};
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", address, "Address to listen on");
    app.add_option("--port", port, "Port; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataFolder, "Folder of the database");
    app.add_option("--assets-dir", options.assetsFolder, "Folder of the tables and the served files");
    app.add_option("--public-url", options.publicAddress, "http://HOST:PORT as players reach it, if that differs");
    app.add_flag("!--no-premium-pass", options.premiumPass, "Give accounts only the free track of the battle pass");
    app.add_flag("--maintenance", options.maintenance, "Tell players that the server is being updated");
    CLI11_PARSE(app, argc, argv);

    server::Host host{options, address, port};
    fmt::print("listening on {}\n", host.Address());
    std::fflush(stdout);
    host.Run();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "craterline-server: {}\n", failure.what());
    return 1;
}
