#pragma once

#include <string>
#include <vector>

// Plays the real game and prints its figures, one "name value" a line: all of them, or only those named.
void PrintSummary(const std::vector<std::string>& figures = {});

// What the summary times in a process of its own: everything up to the first picture.
void ShowFirstFrame();
