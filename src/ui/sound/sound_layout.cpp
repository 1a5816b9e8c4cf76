/*
 * Builds the objects that carry the game's sound. Each layout function names a root and gives it a
 * manager with its clips and sources, and `AddSoundManagers` instantiates all four in a scene.
 * Music stands apart: `AddMusic` makes a looping source for one track and hands it back to the
 * caller.
 */
#include "ui/sound/sound_layout.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "ui/sound/audio_settings.h"
#include "ui/sound/sound_players.h"
#include "ui/sound/voice_manager.h"

namespace {

constexpr int kTutorialVoiceSlots = 29;

// Serves as a template that `SFXManager` instantiates for each pitched sound.
void BuildInstanceSfxPlayer(Object& root) {
    root.name = "InstanceSFX";
    root.Add<AudioSource>();
    root.Add<InstanceSFX>();
}

void BuildSfxManager(Object& root) {
    root.name = "SFX";
    auto& manager = root.Add<SFXManager>();
    manager.SFXes = AudioClip::Bank("effects");
    manager.instanceSFXPlayer = BuildInstanceSfxPlayer;
    // Separate sources, so an interface sound doesn't replace a battle sound.
    manager.audioSourceUI = root.Add<AudioSource>();
    manager.audioSourceSFX = root.Add<AudioSource>();
}

void BuildButtonSounds(Object& root) {
    root.name = "UISFX";
    auto& manager = root.Add<UISFXManager>();
    manager.audio = root.Add<AudioSource>();
    // `UISFXManager::Play` takes a position in this list, so 0 is "click" and 3 is "whoosh";
    // reordering changes what callers hear.
    manager.clips = {"click", "pop", "cancel", "whoosh"};
}

// The tutorial's lines stand at their numbers, with gaps where it has none; all other lines follow.
std::vector<AudioClip> VoiceLines() {
    std::vector<AudioClip> lines(kTutorialVoiceSlots);
    for (int i = 0; i < kTutorialVoiceSlots; ++i) {
        const std::string name = fmt::format("Tutorial_{}", i);
        // Asks first, because making a clip from an unknown name logs an error. Without a
        // "Tutorial_5", slot 5 stays empty and "Tutorial_6" keeps slot 6.
        if (AudioClip::Exists(name)) lines[i] = name;
    }
    for (const AudioClip& clip : AudioClip::Bank("voices")) {
        // Skips tutorial lines already placed, so the others start at index 29.
        if (!Holds(lines, clip)) lines.push_back(clip);
    }
    return lines;
}

void BuildVoiceManager(Object& root) {
    root.name = "DialogSFX";
    auto& manager = root.Add<AudioDialogManager>();
    manager.audio = root.Add<AudioSource>();
    manager.audio->group = AudioGroup::Voice;
    manager.dialogs = VoiceLines();
}

void BuildAudioSettings(Object& root) {
    root.name = "AudioSettings";
    root.Add<AudioSettings>();
}

}  // namespace

void AddSoundManagers(Object& scene) {
    for (const auto layout : {BuildAudioSettings, BuildSfxManager, BuildButtonSounds, BuildVoiceManager}) {
        Instantiate(layout, scene);
    }
}

AudioSource& AddMusic(Object& scene, std::string_view track) {
    const auto layout = [track](Object& root) {
        root.name = "Music";
        auto& source = root.Add<AudioSource>();
        source.clip = track;
        source.group = AudioGroup::Music;
        source.loop = true;
        // Starts the track at launch if the music switch is on, so nothing here calls `Play`.
        root.Add<MenuMusicController>();
    };
    return Instantiate<AudioSource>(layout, scene);
}
