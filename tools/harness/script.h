#pragma once

#include <iosfwd>
#include <string>

class Harness;

// Carries out one line of a drive script, and throws when it cannot. What the line prints goes to `out`.
void RunCommand(Harness& game, const std::string& line, std::ostream& out);

// The commands, one a line.
std::string DescribeCommands();
