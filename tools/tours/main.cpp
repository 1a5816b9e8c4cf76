/*
 * Runs the chosen tours in the chosen languages and writes their pictures into a folder per
 * language. Tours are known through Tour::All, and a tour gets a new Tourist for each language, so
 * nothing is carried over between walks in that object. The exit code is 1 if an error was logged
 * on the way.
 */
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "net/program.h"
#include "tools/tours/tour.h"

int main(int argc, char** argv) {
    CLI::App app("Writes a picture of everything in the game, as OUT_DIR/LANGUAGE/NAME.png.", "craterline-gallery");
    // Has to come before the names are collected below, or the tours it makes would be missing
    // from the default and from the accepted choices.
    TourFamily::MakeAll();
    std::filesystem::path folder;
    std::vector<std::string> tours;
    for (const Tour* tour : Tour::All()) tours.push_back(tour->name);
    std::vector<std::string> languages{"Persian", "English", "Arabic"};
    app.add_option("OUT_DIR", folder)->required();
    // The check gets its own copy of the names, because parsing writes the chosen ones into this
    // same vector. Without the option the vector keeps all the names.
    app.add_option("--only", tours, "These tours alone")->check(CLI::IsMember(std::vector(tours)));
    app.add_option("--language", languages, "These languages alone")->check(CLI::IsMember(std::vector(languages)));
    if (const auto exitCode = program::ParseCommandLine(app, argc, argv)) return *exitCode;

    bool failed = false;
    // Remembers an error from any tour and lets the loop go on, so one failure doesn't cost the
    // remaining pictures.
    const Log::Listener errors([&](Log::Level level, const std::string&) { failed |= level == Log::Level::Error; });
    for (const Tour* tour : Tour::All()) {
        if (!Holds(tours, tour->name)) continue;
        for (const std::string& language : languages) {
            Log::Guard(tour->name, [&] {
                std::filesystem::create_directories(folder / language);
                Tourist tourist({.account = tour->account, .game = {.language = ParseLanguage(language)}},
                                folder / language);
                tour->walk(tourist);
            });
            // Stops after the first language in the list: Persian by default, or English if that
            // alone was asked for.
            if (tour->takes == Tour::Takes::OneLanguage) break;
        }
    }
    return failed ? 1 : 0;
}
