/*
 * Collects reset functions in a function-local list, which exists whichever file's globals are
 * constructed first, and runs them in order of registration.
 */
#include "engine/core/restart.h"

#include <vector>

namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

ResetOnRestart::ResetOnRestart(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetOnRestart::RunAll() {
    for (const auto reset : Resets()) reset();
}
