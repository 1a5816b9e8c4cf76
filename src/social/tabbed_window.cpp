/*
 * Builds a window without title or footer and puts two tabs on its upper edge.
 */
#include "social/tabbed_window.h"

#include "ui/kit/kit.h"
#include "ui/widgets/tab_button.h"

TabbedWindow AddTabbedWindow(Object& root, Tone tone, const TabHeading& first, const TabHeading& second) {
    const auto window = kit::Window(root.At(0, -40), {1200, 680}, {.tone = tone, .footer = false, .tabs = true});
    const auto tab = [&](const TabHeading& heading, float x) -> TabButton& {
        // Tabs 290 wide with centres 300 apart leave a gap of 10.
        return kit::Tab(root, heading.name, heading.caption, kit::Mirrored({x, -42, 290, 58, Anchor::Top}));
    };
    TabButton& chosen = tab(first, 150);
    chosen.value = true;
    return {window, chosen, tab(second, -150)};
}
