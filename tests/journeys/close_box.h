#pragma once

#include <string>

// What a window manager sends the window of that title on that X display when the player clicks its close box.
void ClickCloseBox(const std::string& display, const std::string& title);
