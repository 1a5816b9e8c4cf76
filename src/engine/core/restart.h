#pragma once

// Process-wide state that a fresh start of the game must not see. The harness quits and restarts the game inside one
// process, so each such piece of state puts one of these beside its definition:
//
//     const ResetOnRestart reset([] { state = {}; });
class ResetOnRestart {
public:
    explicit ResetOnRestart(void (*reset)());

    static void RunAll();
};
