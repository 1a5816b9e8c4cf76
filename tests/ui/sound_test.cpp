/*
 * Checks interface, music, button and voice sounds by asking for them by name or number, letting
 * game time run and reading the state of the audio sources. Each test starts from a scene that a
 * callback fills with the sound managers and the menu music. The managers are reached through
 * static instances, and some tests load the scene again to see what survives. Many waits end just
 * before or just after the moment at which a sound is expected to start or stop.
 */
#include <gmock/gmock.h>

#include "core/state/shared_info.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "engine/scene/scenes.h"
#include "tests/support/expected_errors.h"
#include "tests/support/frames.h"
#include "ui/sound/audio_settings.h"
#include "ui/sound/sound_layout.h"
#include "ui/sound/sound_players.h"
#include "ui/sound/voice_manager.h"

namespace {

using testing::ElementsAre;

class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // The callback fills the scene anew at each load, so music then refers to the newest
        // scene's source.
        Scenes::Register("soundScene", [this](Object& scene) {
            AddSoundManagers(scene);
            music = AddMusic(scene, "musicMenu");
        });
        LoadScene();
    }

    static void LoadScene() {
        Scenes::Load("soundScene");
        RunFrames(3);
    }

    static AudioSource& Ui() { return *SFXManager::instance->audioSourceUI; }
    static AudioDialogManager& Voice() { return *AudioDialogManager::instance; }

    Ref<AudioSource> music;
};

TEST_F(Sounds, TheFirstManagersOutliveTheirSceneAndLaterCopiesGo) {
    const Ref<SFXManager> first = SFXManager::instance;
    const int objects = World::CountObjects();
    PlayUiSound("Applause");
    LoadScene();
    EXPECT_EQ(SFXManager::instance, first);
    // An equal count means that the second load left no extra managers behind once LoadScene's
    // three frames had run.
    EXPECT_EQ(World::CountObjects(), objects);
    EXPECT_TRUE(Ui().IsPlaying());
}

TEST_F(Sounds, PlayReplacesWhileAnInstanceOverlaps) {
    PlayUiSound("Applause", 0.5f);
    PlayUiSound(" Cancel ");
    // The name matched despite its blanks and capital, and the pitch of 0.5 did not carry over.
    EXPECT_EQ(Ui().pitch, 1);
    RunSeconds(1);
    EXPECT_FALSE(Ui().IsPlaying());

    OverlapUiSound("Applause");
    OverlapUiSound("cancel");
    RunSeconds(1);
    // On its own, cancel is over within a second, as seen above, so what still plays here is the
    // applause beneath it.
    EXPECT_TRUE(Ui().IsPlaying());
    EXPECT_FALSE(SFXManager::instance->audioSourceSFX->IsPlaying());
}

TEST_F(Sounds, APitchedInstanceRemovesItselfWhenItHasPlayed) {
    PlayPitchedSound("engineLoop", 2);
    RunSeconds(0.9f);
    EXPECT_EQ(World::FindAll<InstanceSFX>().size(), 1u);
    // At pitch 2 the clip lasts about a second, so the checks at 0.9 and 1.1 seconds lie on either
    // side of its end.
    RunSeconds(0.2f);
    EXPECT_TRUE(World::FindAll<InstanceSFX>().empty());
}

TEST_F(Sounds, ButtonSoundsGoByNumberAndOnlyTheMixerSilencesThem) {
    UISFXManager& buttons = *UISFXManager::instance;
    SharedInfo::settings.PlaySFX = false;
    for (const int outside : {-1, Count(buttons.clips)}) {
        buttons.Play(outside);
        EXPECT_FALSE(buttons.audio->IsPlaying()) << outside;
    }
    // The last valid number plays although PlaySFX is off: Play does not go by that setting.
    buttons.Play(Count(buttons.clips) - 1);
    EXPECT_TRUE(buttons.audio->IsPlaying());
}

TEST_F(Sounds, SwitchedOffTheyLeaveTheChannelAloneButAWrongNameIsStillReported) {
    PlayUiSound("Applause");
    SharedInfo::settings.PlaySFX = false;
    PlayUiSound("cancel");
    PlayPitchedSound("cancel", 1);
    EXPECT_EQ(Ui().clip.Name(), "Applause");
    EXPECT_TRUE(World::FindAll<InstanceSFX>().empty());

    // Collecting starts only here, so the two errors counted below belong to the two wrong names.
    ExpectedErrors errors;
    PlayGameSound("no such sound");
    EXPECT_FALSE(Voice().Play("no such line"));
    EXPECT_EQ(errors.lines.size(), 2u);
}

TEST_F(Sounds, TheMusicSwitchMutesAndPausesAndGivesBackTheDesignedLevel) {
    // Must be read before the switch goes off, as the muted group's gain reads 0.
    const float designed = AudioMixer::Gain(AudioGroup::Music);
    SharedInfo::settings.PlayMusic = false;
    ApplySoundSwitches();
    LoadScene();
    EXPECT_EQ(AudioMixer::Gain(AudioGroup::Music), 0);
    EXPECT_GT(AudioMixer::Gain(AudioGroup::Voice), 0);
    EXPECT_FALSE(music->IsPlaying());

    for (const bool on : {true, false, true}) {
        SharedInfo::settings.PlayMusic = on;
        ApplySoundSwitches();
        RunSeconds(1);
    }
    // One second on, one off and one on make 2. Music that was only muted would stand at 3, and
    // music that started over at 1.
    EXPECT_NEAR(music->Time(), 2, 0.05f);
    EXPECT_EQ(AudioMixer::Gain(AudioGroup::Music), designed);
}

TEST_F(Sounds, ADelayedSoundWaits) {
    auto& source = Instantiate<AudioSource>([](Object& root) {
        root.Add<AudioSource>("Applause");
        root.Add<DelaySfxPlayer>();
    });
    RunSeconds(0.9f);
    EXPECT_FALSE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sounds, AnimationEventsSkipEmptyAndMissingEntries) {
    auto& events = World::Scene().Add<AnimationSFXEvent>();
    // Entry 0 is blank, entry 1 has blanks around its name, and entry 2 does not exist.
    events.sfxName = {" ", " pop "};
    events.PlaySfx0();
    events.PlaySfx2();
    EXPECT_FALSE(Ui().IsPlaying());
    events.PlaySfx1();
    EXPECT_EQ(Ui().clip.Name(), "pop");
}

TEST_F(Sounds, ACounterBeepsOnceForEachStepItPasses) {
    EXPECT_FLOAT_EQ(BeepOnChange(0, 3, 5, "tick").step, 1);
    EXPECT_FLOAT_EQ(BeepOnChange(0, 0.5f, 5, "tick").step, 0.1f);

    BeepOnChange counter(0, 100, 5, "tick");
    counter.ChangeValue(20);
    EXPECT_FALSE(Ui().IsPlaying());
    counter.ChangeValue(99);
    EXPECT_TRUE(Ui().IsPlaying());
    // The steps are 20 apart. Reaching 20 exactly is silent, and the jump to 99 moves the next
    // threshold by a single step, to 40, not to 100.
    EXPECT_EQ(counter.nextStepValue, 40);
}

TEST_F(Sounds, ALineStartsAfterABreathThatNothingCancels) {
    std::vector<bool> changes;
    Voice().OnChange.Bind(&Voice(), [&](bool playing) { changes.push_back(playing); });
    EXPECT_TRUE(PlayVoice(" mechanic_1 "));
    StopVoice();
    RunSeconds(0.5f);
    Voice().Play(2);
    RunSeconds(0.25f);
    EXPECT_THAT(changes, ElementsAre());

    RunSeconds(0.5f);
    // A request takes effect about 0.8 seconds after it is made. The first therefore starts at
    // 0.8, but with the clip that the second has set meanwhile, and stands at 0.45 after 1.25
    // seconds.
    EXPECT_EQ(Voice().audio->clip.Name(), "Tutorial_2");
    EXPECT_NEAR(Voice().audio->Time(), 0.45f, 0.05f);
    RunSeconds(0.15f);
    // The second request, made at 0.5, starts the line over at 1.3, so at 1.4 it stands at 0.1.
    EXPECT_NEAR(Voice().audio->Time(), 0.1f, 0.05f);

    Voice().Play(-1);
    RunFrames();
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Sounds, TheMouthOpensAboveTheThreshold) {
    struct Case {
        int bin;
        float magnitude;
        bool open;
    };
    // Bins 1 and 255 count and 256 does not, however loud; the threshold lies between 0.024 and
    // 0.026.
    for (const Case& c : {Case{1, 0.024f, false}, {1, 0.026f, true}, {255, 0.026f, true}, {256, 1, false}}) {
        Voice()._samples = {};
        Voice()._samples[c.bin] = c.magnitude;
        EXPECT_EQ(Voice().MakeFrequencyMands(), c.open) << c.bin << " at " << c.magnitude;
    }
}

TEST_F(Sounds, EveryLineMovesTheLipsEvenWhenMuted) {
    AudioSettings::instance->SetDialogMute(true);
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 27, 28}) {
        EXPECT_TRUE(Voice().HasLine(id)) << id;
    }
    for (const AudioClip& line : AudioClip::Bank("voices")) {
        int openings = 0;
        Voice().OnLipsyncChanged.Bind(&Voice(), [&](bool open) { openings += open; });
        OverlapVoice(line.Name());
        RunSeconds(line.Length() + 0.1f);
        // A line of 3.4 seconds needs three openings, and one of 0.6 seconds still needs one.
        EXPECT_GE(openings, std::max(1.f, std::floor(line.Length()))) << line.Name();
        EXPECT_FALSE(Voice().lastLipsyncValue) << line.Name();
    }
}

}  // namespace
