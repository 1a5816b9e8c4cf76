/*
 * Runs the Python text builder as a separate process on small inputs and looks for an expected
 * piece of text in the header it writes or in its error output.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "engine/core/files.h"

namespace {

// Runs the text builder on one file and gives what it complained of, or else the header it wrote.
std::string BuildTexts(std::string_view lines) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("craterline-texts-{}", getpid());
    std::filesystem::create_directories(folder / "text");
    WriteFile(folder / "text/area.txt", lines);

    const auto command =
        fmt::format("/usr/bin/python3 -B tools/assets/texts.py --headers '{0}' '{0}' 2>'{0}/faults'", folder.string());
    const bool built = std::system(command.c_str()) == 0;
    // Read before the folder is removed. A file that is absent gives an empty string, which
    // matches none of the expected texts.
    const std::string result = ReadFile(folder / (built ? "msg/area.h" : "faults")).value_or("");
    std::filesystem::remove_all(folder);
    return result;
}

TEST(TextFiles, NameTheirNumbersAndRefuseFaults) {
    // In the second case the range 5-9 already takes the 7 of the next row.
    const std::pair<const char*, const char*> cases[] = {
        {"# note\n\n7 | Seven | a {0} | {0} b | c {0}", "MessageId Seven{7};"},
        {"5-9 | | a | b | c\n7 | | a | b | c", "area.txt:2: 7 is already used"},
        {"1 | Same | a | b | c\n2 | Same | a | b | c", "Same is already used"},
        {"1 | | a | | c", "empty text"},
        {"1 | | {0} | {0} | {1}", "differ in their placeholders"},
        {"1 | a | b | c", "expected"},
    };
    for (const auto& [lines, expected] : cases) EXPECT_THAT(BuildTexts(lines), testing::HasSubstr(expected));
}

}  // namespace
