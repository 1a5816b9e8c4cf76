#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's log. An error means that something is wrong with the game or its data; any error fails a test.
namespace Log {

enum class Level { Info, Warning, Error };

// Warnings and errors are printed; listeners hear every line.
void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every line for as long as it lives.
class Listener {
public:
    using Handler = std::function<void(Level, const std::string&)>;

    explicit Listener(Handler handler);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Handler handler_;
};

// Runs `action`; an exception ends only that action and is logged as an error.
template <class Action>
void Guard(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Error("{}: {}", where, error.what());
    }
}

}  // namespace Log
