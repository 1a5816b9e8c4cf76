#pragma once

#include <vector>

struct Sounding;

// The loudspeaker. Only the game's `main` makes one, and the game is heard for as long as it lives.
// A machine without sound is no error: the game just runs silently.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // For the audio sources.
    static bool IsOpen();
    static void Follow(const std::vector<Sounding>& soundings);
    static void SetPaused(bool paused);
};
