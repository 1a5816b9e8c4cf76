/*
 * Checks the clips, the clock of AudioSource, the spectrum and the mixing of sounds into samples.
 * A source keeps its time as frames run, while Mixdown is driven by hand: Follow tells it what
 * should be sounding now, with an id for each sound, and Render then fills the next stretch of
 * output. A change in the sounds is therefore heard in the Render after the next Follow.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixdown.h"
#include "engine/audio/spectrum.h"
#include "tests/support/expected_errors.h"
#include "tests/support/frames.h"

namespace {

constexpr int kRate = 44100;
constexpr float kFrame = 0.02f;

// The tests count on the source playing without a call to Play.
AudioSource& AddSource(const char* clip) {
    return Instantiate<AudioSource>([clip](Object& root) { root.Add<AudioSource>(clip); });
}

// Each call carries on where the last one ended; one frame of 0.02 s is 882 samples.
std::vector<float> Render(Mixdown& mixdown, float seconds) {
    std::vector<float> out(RoundToInt(seconds * kRate));
    mixdown.Render(out);
    return out;
}

template <class Samples>
float Peak(const Samples& samples) {
    // The samples must not be empty, as minmax needs at least one element.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<float>(-lowest, highest);
}

int CountCycles(const std::vector<float>& signal) {
    int cycles = 0;
    // Counts the steps from below zero up to zero or above, of which a plain tone has one a cycle.
    for (std::size_t i = 1; i < signal.size(); ++i) cycles += signal[i - 1] < 0 && signal[i] >= 0;
    return cycles;
}

TEST(AudioClip, IsFoundWhateverTheCaseAndReportsAWrongName) {
    EXPECT_EQ(AudioClip(" Cancel ").Name(), "cancel");
    ExpectedErrors errors;
    EXPECT_FALSE(AudioClip(""));
    EXPECT_FALSE(AudioClip("no such sound"));
    // Only the unknown name is reported; an empty one quietly means no clip.
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST(AudioClip, NoneIsSilentOrClippedAndNoLoopClicks) {
    for (const char* bank : {"effects", "music", "voices"}) {
        ASSERT_FALSE(AudioClip::Bank(bank).empty());
        for (const AudioClip& clip : AudioClip::Bank(bank)) {
            SCOPED_TRACE(clip.Name());
            // Holds the loaded samples for as long as the reference below is in use.
            const auto held = clip.Load();
            const auto& samples = *held;
            ASSERT_EQ(std::ssize(samples), RoundToInt(clip.Length() * AudioClip::kSampleRate));
            EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(2000), testing::Lt(32000)));

            // Going round from the end to the start is no bigger a step than the sound takes anyway.
            int steepest = 0;
            for (std::size_t i = 1; i < std::min<std::size_t>(samples.size(), 1000); ++i) {
                steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
            }
            EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 3 / 2);
        }
    }
}

TEST(AudioSource, KeepsTimeByItsPitchAndResumesOrRestarts) {
    AudioSource& source = AddSource("engineLoop");  // two seconds
    source.pitch = 2;
    RunSeconds(0.5f);
    EXPECT_NEAR(source.Time(), 1, 2 * kFrame);

    source.Pause();
    RunSeconds(3);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_NEAR(source.Time(), 1, 2 * kFrame);
    // Play resumes a paused source, but starts one that is already playing from 0 again.
    source.Play();
    EXPECT_EQ(source.Time(), 0);

    source.loop = true;
    RunSeconds(1.25f);
    // 1.25 s at pitch 2 is 2.5 s, which wraps to 0.5 in a clip of two seconds. Without the loop,
    // another 1.6 s then runs past the end.
    EXPECT_NEAR(source.Time(), 0.5f, 2 * kFrame);
    source.loop = false;
    RunSeconds(0.8f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, ItsCreatorCanSilenceItAndSwitchingOnStartsItAgain) {
    AudioSource& source = AddSource("engineLoop");
    // Stopped before the first frame, the source must not start by itself afterwards.
    source.Stop();
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());

    source.object().SetActive(false);
    source.PlayOneShot("click");
    EXPECT_FALSE(source.IsPlaying());
    source.object().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(Spectrum, ASineStandsInItsBinAlone) {
    constexpr int kBin = 40;
    std::vector<float> signal(1024), bins(512);
    // Exactly 40 cycles fit in the 1024 samples, so the tone falls on bin 40 and shows there with
    // its amplitude of 0.5.
    for (int i = 0; i < 1024; ++i) signal[i] = 0.5f * std::sin(2 * std::numbers::pi * kBin * i / 1024);
    MeasureSpectrum(signal, bins);
    EXPECT_NEAR(bins[kBin], 0.5f, 0.001f);
    EXPECT_LT(bins[kBin + 4], 0.0001f);
}

TEST(Mixdown, PitchChangesWhatIsHeard) {
    for (const float pitch : {0.5f, 1.f, 1.25f}) {
        Mixdown mixdown(kRate);
        mixdown.Follow({{.id = 1, .clip = "beep", .pitch = pitch}});  // 1568 Hz
        // At pitch 1 this is 78.4 cycles and at 0.5 it is 39.2; the margin of 2 covers cycles cut
        // at the ends.
        EXPECT_NEAR(CountCycles(Render(mixdown, 0.05f)), 1568 * 0.05f * pitch, 2);
    }
}

TEST(Mixdown, AVolleyIsTurnedDownRatherThanCutOff) {
    Mixdown mixdown(kRate);
    std::vector<Sounding> volley;
    // The ids differ, so this is twenty sounds at once and not one sound twenty times over.
    for (std::uint64_t id = 1; id <= 20; ++id) volley.push_back({.id = id, .clip = "blastLarge"});
    mixdown.Follow(volley);
    const auto out = Render(mixdown, 0.5f);
    EXPECT_THAT(Peak(out), testing::AllOf(testing::Gt(0.9f), testing::Lt(1.f)));
    // Cutting off would leave long runs at the top; fewer than one sample in 50 may lie above
    // 0.94.
    EXPECT_LT(std::ranges::count_if(out, [](float value) { return std::abs(value) > 0.94f; }), std::ssize(out) / 50);
}

// Music is read as it plays. Taken up a second before its end, it must sound as the whole clip does, round the loop.
TEST(Mixdown, StreamedMusicSoundsAsTheWholeClip) {
    const AudioClip music("musicVictory");
    ASSERT_TRUE(music.Streams());
    const auto whole = music.Load();
    const double start = music.Length() - 1;
    Mixdown mixdown(kRate);
    std::vector<float> heard;
    // A hundred frames are two seconds, so the loop's seam is crossed half way through.
    for (int frame = 0; frame < 100; ++frame) {
        mixdown.Follow({{.id = 1, .clip = music, .seconds = start + frame * kFrame, .loop = true}});
        const auto out = Render(mixdown, kFrame);
        heard.insert(heard.end(), out.begin(), out.end());
    }
    // Leaves out the first tenth of a second, before the sound has reached its full level.
    const std::size_t faded = kRate / 10;
    std::vector<float> expected;
    for (std::size_t i = faded; i < heard.size(); ++i) {
        // The clip moves on by half a sample for each one of output, counted from the starting
        // second.
        expected.push_back(SampleAt(*whole, start * AudioClip::kSampleRate + 0.5 * i, true));
    }
    ASSERT_LT(Peak(expected), 0.9f);  // under the limiter
    EXPECT_GT(Peak(expected), 0.05f);
    // Compared without any margin, so streaming must reach the very same samples as the whole
    // clip.
    EXPECT_TRUE(std::ranges::equal(std::span(heard).subspan(faded), expected));
}

TEST(Mixdown, ALoopGoesOnUntilItIsDroppedAndThenFadesOut) {
    Mixdown mixdown(kRate);
    mixdown.Follow({{.id = 1, .clip = "laserLoop", .loop = true}});
    Render(mixdown, 3);
    mixdown.Follow({});
    // A dropped sound still fades within the next frame, and the frame after that must be exactly
    // silent.
    EXPECT_GT(Peak(Render(mixdown, kFrame)), 0.02f);
    EXPECT_EQ(Peak(Render(mixdown, kFrame)), 0);
}

}  // namespace
