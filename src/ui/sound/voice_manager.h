#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class AudioSource;

// The long-lived player of voice lines. It reports when a line starts and stops, and turns its sound into an
// open-or-closed mouth for whoever is speaking. A name without a line is silent, and a logged error.
class AudioDialogManager final : public Component {
public:
    static inline Ref<AudioDialogManager> instance;

    Ref<AudioSource> audio;
    std::vector<AudioClip> dialogs;   // the tutorial's lines go by their place in this list
    Callback<bool> OnChange;          // true when a line starts
    Callback<bool> OnLipsyncChanged;  // true when the mouth opens
    bool playing = false;
    bool lastLipsyncValue = false;
    std::array<float, 512> _samples{};
    std::array<float, 8> _freqBands{};
    float audioTreshold = 0.75f;

    // The line starts after a short breath, which neither `Stop` nor another line cancels.
    bool Play(std::string_view dialogName);
    void Play(int dialogId);
    bool HasLine(int dialogId) const;
    // At once, over whatever is being said.
    void playIndtance(std::string_view dialogName);
    void play();
    void Stop();

    void GetSpectrumData();
    // True when the spectrum is loud enough for an open mouth.
    bool MakeFrequencyMands();

    void Setup() override;
    void FrameStep() override;

private:
    int IndexOf(std::string_view dialogName) const;
};

// The same, for short. They are silent while there is no manager.
bool PlayVoice(std::string_view name);     // `Play`
void OverlapVoice(std::string_view name);  // `playIndtance`
void StopVoice();
