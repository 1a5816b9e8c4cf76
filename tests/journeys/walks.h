#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/harness/second_player.h"

class Walker;

// A way through the game on which the server says certain things. All walks together meet every event there is.
struct Walk {
    // Waits until it is ready, then acts. A bare name taps that control.
    struct Step {
        using Act = std::function<void(Walker&)>;
        using Ready = std::function<bool(Walker&)>;

        Step(const char* control);
        explicit Step(Act act, Ready ready = {}) : act(std::move(act)), ready(std::move(ready)) {}

        Act act;
        Ready ready;
    };

    struct Event {
        Event(const char* name, std::optional<Json> sample = {}, bool isChecked = true)
            : name(name), sample(std::move(sample)), isChecked(isChecked) {}

        std::string name;
        std::optional<Json> sample;  // for one that the server does not send by itself: it comes at the walk's end
        bool isChecked;              // false when it carries nothing, no screen listens, or its parser takes anything
    };

    std::string name;
    std::vector<Step> steps;
    std::vector<Event> events;
    HarnessOptions options = {};
};

const std::vector<Walk>& Walks();

// The game that takes a walk, and somebody to meet on it.
class Walker : public Harness {
public:
    explicit Walker(const Walk& walk) : Harness(walk.options) {}

    // To the last step, or until `stop` says so.
    void Follow(const Walk& walk, const std::function<bool()>& stop);

    SecondPlayer other{*this, "Mina"};
};
