#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

}  // namespace

AudioDevice::AudioDevice() {
    if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) != 0) {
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
