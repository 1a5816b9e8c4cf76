/*
 * Turns the command line into server options, a listening address, a port and ping times, then
 * builds a Host from them and stays in Run until the server stops. The bound variables start out
 * with the defaults, and parsing overwrites those that were given. A std::exception that escapes
 * one of these steps lands in the handler of the function's try block, which logs it and makes the
 * exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "net/program.h"
#include "server/host.h"

int main(int argc, char** argv) try {
    server::Options options{.dataFolder = "server-data"};
    std::string address = "127.0.0.1";
    int port = 3000;

    CLI::App app("The Craterline game server: accounts, matches and battles for players on this machine or network.",
                 "craterline-server");
    app.add_option("--listen", address, "Address to listen on (127.0.0.1)")->type_name("ADDRESS");
    app.add_option("--port", port, "Port to listen on (3000); 0 picks a free one")
        ->type_name("PORT")
        ->check(CLI::Range(0, 65535).description(""));
    app.add_option("--data-dir", options.dataFolder, "Folder of the database (server-data)")->type_name("DIR");
    app.add_option("--assets-dir", options.assetsFolder,
                   "Folder of the tables and the served files (those built or installed with it)")
        ->type_name("DIR");
    app.add_option("--public-url", options.publicAddress, "Where players reach this server, if that differs")
        ->type_name("http://HOST:PORT");
    app.add_flag_callback(
        "--no-premium-pass", [&] { options.premiumPass = false; },
        "Give accounts only the free track of the battle pass");
    app.add_flag("--maintenance", options.maintenance, "Tell players that the server is being updated");
    server::LinkTimes times;
    // The parser keeps a reference to value, so the LinkTimes must outlive the parse. The range
    // runs from a tenth of a second to an hour.
    const auto milliseconds = [&](const char* name, std::chrono::milliseconds& value, const char* what) {
        app.add_option_function<int>(
               name, [&value](int given) { value = std::chrono::milliseconds(given); }, what)
            ->type_name("MS")
            ->check(CLI::Range(100, 3'600'000).description(""));
    };
    milliseconds("--ping-interval", times.pingInterval, "Ping a silent player after this long (25000)");
    milliseconds("--ping-timeout", times.pingTimeout,
                 "Drop a player whose pong is this much later than its answers' bytes excuse (20000)");
    program::AddVersion(app);
    if (const auto exitCode = program::ParseCommandLine(app, argc, argv)) return *exitCode;

    // This has to follow the parse, so that a given --assets-dir wins and the search is skipped.
    if (options.assetsFolder.empty()) options.assetsFolder = program::FindAssets();
    server::Host host{options, address, port, times};
    // The host is asked for its address because with port 0 the given number is not the real one.
    fmt::print("listening on {}\n", host.Address());  // for whatever started it, which waits for this line
    // A piped stdout is buffered, so without the flush the waiting process might not see the line.
    std::fflush(stdout);
    const net::Journal journal;  // standard error, which a service manager keeps
    journal.Notice("listening on {}", host.Address());
    host.Run();
    journal.Notice("stopped");
    return 0;
} catch (const std::exception& failure) {
    // The journal of the try block is already destroyed here, so the handler makes its own.
    net::Journal().Error("stopped by a fault: {}", failure.what());
    return 1;
}
