#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <optional>

#include "engine/audio/mixdown.h"
#include "engine/core/log.h"

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kBufferSamples = 1024;

std::optional<Mixdown> mixdown;
std::atomic<bool> devicePaused = false;

// The library's own channels cannot change pitch, so the whole mix goes in as its "music".
void FillBuffer(void*, Uint8* bytes, int size) {
    if (!devicePaused) mixdown->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

// On a machine without a sound card, each of the system's sound libraries complains on stderr while it is tried.
bool OpenQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool opened = Mix_OpenAudioDevice(kDeviceRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0;
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return opened;
}

}  // namespace

AudioDevice::AudioDevice() {
    if (!OpenQuietly()) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    mixdown.emplace(kDeviceRate);
    Mix_HookMusic(FillBuffer, nullptr);
}

AudioDevice::~AudioDevice() {
    if (!mixdown) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    mixdown.reset();
}

bool AudioDevice::IsOpen() {
    return mixdown.has_value();
}

void AudioDevice::Follow(const std::vector<Sounding>& soundings) {
    if (mixdown) mixdown->Follow(soundings);
}

void AudioDevice::SetPaused(bool paused) {
    devicePaused = paused;
}
