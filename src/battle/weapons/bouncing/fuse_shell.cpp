#include "battle/weapons/bouncing/fuse_shell.h"

#include "engine/core/time.h"

void FuseShell::FrameStep() {
    Shellik::FrameStep();
    lifeTime -= Time::Delta();
    if (lifeTime <= 0) Burst();
}

void FuseShell::Burst() {
    if (std::exchange(explided, true)) return;
    explode(Position(), false);
    Finish();
}
