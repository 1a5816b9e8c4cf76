#pragma once

#include "core/state/player_pref_keys.h"
#include "platform/services.h"

// The settings store of the device under test.
inline platform::Settings& Stored() {
    return platform::Device().settings;
}
