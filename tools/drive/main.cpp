/*
 * Plays the game from a script or typed commands, then with random moves if asked, and tells by
 * the exit code whether an error was logged. AddOptions binds the command line to one
 * HarnessOptions, which the game is built from, so parsing comes first. The random moves carry on
 * in the same game, from where the script left it.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "net/program.h"
#include "tools/harness/harness.h"
#include "tools/harness/monkey.h"
#include "tools/harness/script.h"

namespace {

// "41:5,12,33"
std::optional<server::StagedBattle> ParseStagedBattle(const std::string& text) {
    const auto colon = text.find(':');
    const auto map = ParseInt(text.substr(0, colon));
    // Without a colon, npos + 1 would wrap round to 0 and the map would be read again as the hand,
    // so this return has to come before the split.
    if (colon == text.npos || !map) return std::nullopt;
    server::StagedBattle battle{.map = *map};
    for (const std::string& ammo : Split(text.substr(colon + 1), ',')) {
        const auto id = ParseInt(ammo);
        if (!id) return std::nullopt;
        battle.hand.push_back(*id);
    }
    return battle;
}

void AddOptions(CLI::App& app, HarnessOptions& options, std::string& script, int& monkeyActions) {
    const std::map<std::string, Account> accounts{
        {"new", Account::New}, {"beginner", Account::Beginner}, {"veteran", Account::Veteran}};
    AddGameOptions(app, options.game, options.dataFolder);
    app.add_option("--seed", options.seed, "The same seed and script give the same game");
    app.add_option("--account", options.account, "Who is playing, unless the data folder already has a player")
        ->transform(CLI::CheckedTransformer(accounts).description(""))
        ->type_name("new|beginner|veteran");
    app.add_option("--drop", options.faults.drop, "The chance that a message is lost")->check(CLI::Range(0.f, 1.f));
    app.add_option("--duplicate", options.faults.duplicate, "The chance that a repeated request arrives twice")
        ->check(CLI::Range(0.f, 1.f));
    app.add_option("--delay", options.faults.delay, "The longest a message takes, in seconds")
        ->check(CLI::Range(0.f, 3600.f));
    // The check runs before the function, so a text that does not parse is refused as a usage
    // error and never reaches options.
    app.add_option_function<std::string>(
           "--battle", [&options](const std::string& text) { options.stagedBattle = ParseStagedBattle(text); },
           "Every battle against a bot is on this map, with this hand; the command 'battle' starts one")
        ->type_name("MAP:AMMO,AMMO...")
        ->check([](const std::string& text) { return ParseStagedBattle(text) ? "" : "expected MAP:AMMO,AMMO..."; });
    app.add_option("--monkey", monkeyActions, "Makes that many random moves, after the script if one is named")
        ->type_name("N");
    app.add_option("SCRIPT", script, "One command a line; standard input without it")->check(CLI::ExistingFile);
    app.footer("Commands (places are on the 1360 x 768 canvas, from the bottom left):\n" + DescribeCommands());
}

// The first command that throws ends the script. Blank lines are counted too, so the number in the
// error matches the line in the file.
void RunScript(Harness& game, std::istream& script) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            RunCommand(game, line, std::cout);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Craterline from a script, without a window.", "craterline-drive");
    HarnessOptions options{.account = Account::New};
    std::string script;
    int monkeyActions = 0;
    AddOptions(app, options, script, monkeyActions);
    if (const auto exitCode = program::ParseCommandLine(app, argc, argv)) return *exitCode;

    // One logged error is enough for exit code 1, even if the script ran to its end.
    bool failed = false;
    const Log::Listener errors([&](Log::Level level, const std::string&) { failed |= level == Log::Level::Error; });
    Log::Guard(app.get_name(), [&] {
        Harness game(options);
        game.Launch();
        std::ifstream file(script);
        // With --monkey alone the path is empty, so the file does not open, no line is read and
        // the random moves start at once.
        RunScript(game, script.empty() && monkeyActions == 0 ? std::cin : file);
        RunMonkey(game, monkeyActions, options.seed);
    });
    return failed ? 1 : 0;
}
