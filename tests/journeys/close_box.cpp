/*
 * Finds a window by its exact title among the direct children of the root window and sends it the
 * WM_DELETE_WINDOW message, which asks the program to close itself rather than killing it. A
 * display that cannot be opened or a title that is not found ends in an exception.
 */
#include "tests/journeys/close_box.h"

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Among the windows at the top of the display, none framed by a window manager.
std::optional<Window> TopWindowCalled(Display* display, const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        // A window without a name leaves the pointer null, which must be ruled out before the
        // comparison.
        if (XFetchName(display, children[i], &name) != 0 && name && title == name) found = children[i];
        XFree(name);
    }
    XFree(children);
    return found;
}

}  // namespace

void ClickCloseBox(const std::string& displayName, const std::string& title) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(displayName.c_str()), XCloseDisplay);
    if (!display) throw std::runtime_error("cannot open the display " + displayName);
    const std::optional<Window> window = TopWindowCalled(display.get(), title);
    if (!window) throw std::runtime_error("no window is called " + title);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = *window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    // Format 32 means the data is read as longs: the first holds the protocol's atom, the second
    // the time.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), *window, False, NoEventMask, &event);
    // Xlib buffers its requests, and this pushes the event out to the server.
    XFlush(display.get());
}
