#pragma once

#include <functional>

#include "engine/scene/world.h"

// Lets a measurement look in at the end of every frame.
class FrameWatcher final : public System {
public:
    std::function<void()> onFrame;

    // The one that all measurements share: one at a time looks in.
    static FrameWatcher& Shared() {
        static FrameWatcher watcher;
        return watcher;
    }

private:
    FrameWatcher() = default;

    void AfterLateFrameStep() override {
        if (onFrame) onFrame();
    }
};
