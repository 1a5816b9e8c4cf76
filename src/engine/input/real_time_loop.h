#pragma once

#include <filesystem>

class Window;

// Plays the world in a window, paced to the target frame rate, until the window is closed or the game asks to quit.
// Where given, the first picture the window shows is also written there as a PNG: a check that a game put on a machine
// really draws.
void RunInWindow(Window& window, const std::filesystem::path& firstPicture = {});
