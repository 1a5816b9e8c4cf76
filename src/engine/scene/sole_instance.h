#pragma once

#include "engine/scene/object.h"

// Every scene brings its own copy of a long-lived manager. The first becomes the instance and outlives its scene;
// a later one is destroyed, and false is returned for it.
template <class Manager>
bool BecomeSoleInstance(Manager& manager) {
    if (Manager::instance) {
        manager.object().Destroy();
        return false;
    }
    Manager::instance = manager;
    manager.object().KeepAcrossScenes();
    return true;
}
