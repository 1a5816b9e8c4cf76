#pragma once

#include "ui/kit/containers.h"

class TabButton;

// The large window of the profile and the leaderboards: two tabs in place of a title, and low enough to leave the
// resource bar in sight. Its body is 1140 by 560.
struct TabbedWindow {
    kit::WindowParts parts;
    TabButton& first;  // starts out chosen
    TabButton& second;
};

struct TabHeading {
    std::string name;
    MessageId caption;
};

TabbedWindow AddTabbedWindow(Object& root, Tone tone, const TabHeading& first, const TabHeading& second);
