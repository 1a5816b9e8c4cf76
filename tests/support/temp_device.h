#pragma once

#include "platform/services.h"
#include "tools/harness/temp_folder.h"

// The device's services, open on an empty data folder for as long as this lives.
struct TempDevice {
    TempDevice() { platform::Open({.dataFolder = folder.Path()}); }
    ~TempDevice() { platform::Close(); }

    TempFolder folder;
};
