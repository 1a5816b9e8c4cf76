/*
 * Declares the command line options that fill GameOptions and the data folder. Nothing is read
 * here: the values arrive when the caller parses, so both objects must still exist then.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/strings.h"

namespace {

std::string CheckHostAndPort(const std::string& text) {
    // The last colon splits host from port: "localhost:7000" gives 7000. A missing colon, an empty
    // host or an unreadable number all become port 0, which is refused below; an empty result
    // means that the text is accepted.
    const auto colon = text.rfind(':');
    const int port = colon == text.npos || colon == 0 ? 0 : ParseInt(text.substr(colon + 1)).value_or(0);
    return port > 0 && port <= 65535 ? "" : "expected HOST:PORT, not '" + text + "'";
}

}  // namespace

void AddGameOptions(CLI::App& app, GameOptions& game, std::filesystem::path& dataFolder) {
    app.add_option("--server", game.server, "Play on this server instead of the built-in one")
        ->type_name("HOST:PORT")
        ->check(CheckHostAndPort);
    app.add_option("--data-dir", dataFolder, "Where settings and progress are kept")->type_name("DIR");
    app.add_option_function<std::string>(
           "--language", [&game](const std::string& name) { game.language = ParseLanguage(name); },
           "The interface language, remembered from then on")
        ->check(CLI::IsMember({"Persian", "English", "Arabic"}));
}
