/*
 * Prints a line to stderr if it is a warning or worse, then hands it to the living listeners in
 * the order they were made.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace Log {
namespace {

std::vector<const Listener::Handler*>& Handlers() {
    static std::vector<const Listener::Handler*> handlers;
    return handlers;
}

}  // namespace

void Write(Level level, const std::string& line) {
    constexpr const char* kNames[] = {"info", "warning", "error"};
    if (level >= Level::Warning) fmt::print(stderr, "{}: {}\n", kNames[static_cast<int>(level)], line);
    for (const auto* handler : Handlers()) (*handler)(level, line);
}

Listener::Listener(Handler handler) : handler_(std::move(handler)) {
    // The member's own address is registered, so a Listener must stay where it was built.
    Handlers().push_back(&handler_);
}

Listener::~Listener() {
    std::erase(Handlers(), &handler_);
}

}  // namespace Log
