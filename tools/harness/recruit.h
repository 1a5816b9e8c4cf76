#pragma once

#include <functional>

#include "tools/harness/battle_pilot.h"

// A new player, who knows nothing but what the screen shows: taps where a finger points, copies the strokes it draws,
// answers the dialogs and fights.
class Recruit {
public:
    explicit Recruit(Harness& game) : game_(game), pilot_(game) {}

    // Taps most things twice and keeps pressing the back key.
    bool fidgets = false;
    // Runs before each action, while the screen shows what prompted it.
    std::function<void(const char* prompt)> onLook = [](const char*) {};

    // Throws when the tutorial stands still for too long.
    void PlayUntil(const std::function<bool()>& done);
    void PlayUntil(int step, int subStep = 0);
    // To the open menu.
    void PlayToEnd();

private:
    void Act();
    bool Listen();
    bool AnswerDialog();
    bool FollowFinger();
    bool TapThrough();
    bool Fight();
    void Tap(Vec2 point);
    bool TapIfFree(std::string_view path);

    Harness& game_;
    BattlePilot pilot_;
};
