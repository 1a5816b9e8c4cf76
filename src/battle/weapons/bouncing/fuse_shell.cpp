#include "battle/weapons/bouncing/fuse_shell.h"

#include "engine/core/time.h"

void FuseShell::FrameStep() {
    Shellik::FrameStep();
    lifeTime -= Time::Delta();
    if (lifeTime <= 0) Burst();
}

// One that has left the field is already written off as wasted, and must not blast out there as well.
void FuseShell::Burst() {
    if (destroyed || std::exchange(explided, true)) return;
    explode(Position(), false);
    Finish();
}
