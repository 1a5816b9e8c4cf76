/*
 * Looks up sounds in a table that is read from the index file on first use, and loads their
 * samples on demand. An AudioClip is a pointer into that table, null for no sound; clips of the
 * same entry share one set of samples through it.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_audio.h>

#include "engine/audio/audio_stream.h"

#include "engine/core/files.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

struct AudioClip::Entry {
    std::string key;
    std::string name;
    std::string bank;
    int sampleCount = 0;
    // Weak, so the samples are freed when the last user lets go; mutable, because the table is
    // const.
    mutable std::weak_ptr<const Samples> loaded;
};

namespace {

std::string KeyOf(std::string_view name) {
    return Lower(Trim(name));
}

std::filesystem::path FileOf(const std::string& name) {
    return AssetPath("sounds") / (name + ".wav");
}

AudioClip::Samples ReadWave(const std::filesystem::path& path) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) {
        Log::Error("Cannot read the sound {}", path.string());
        return {};
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(bytes);
    // SDL gives the size in bytes, so 8 bytes make 4 samples. They are copied before the buffer is
    // freed.
    AudioClip::Samples samples(first, first + size / sizeof(std::int16_t));
    SDL_FreeWAV(bytes);
    return samples;
}

}  // namespace

// The index has a line for each sound: name, bank and number of samples, between tabs.
const std::vector<AudioClip::Entry>& AudioClip::Index() {
    // Built once and not changed afterwards, so the pointers that clips keep into it stay valid.
    static const std::vector<Entry> index = [] {
        std::vector<Entry> entries;
        for (const std::string& line : Split(ReadFile(AssetPath("sounds/index.txt")).value_or(""), '\n')) {
            const auto fields = Split(line, '\t');
            // A line without exactly three fields is skipped, an empty one among them.
            if (fields.size() != 3) continue;
            entries.push_back({KeyOf(fields[0]), fields[0], fields[1], ParseInt(fields[2]).value_or(0), {}});
        }
        return entries;
    }();
    return index;
}

const AudioClip::Entry* AudioClip::Find(std::string_view name) {
    return FindBy(Index(), &Entry::key, KeyOf(name));
}

AudioClip::AudioClip(std::string_view name) : entry_(Find(name)) {
    if (!entry_ && !name.empty()) Log::Error("There is no sound \"{}\"", name);
}

bool AudioClip::Exists(std::string_view name) {
    return Find(name) != nullptr;
}

std::vector<AudioClip> AudioClip::Bank(std::string_view bank) {
    std::vector<AudioClip> clips;
    for (const Entry& entry : Index()) {
        if (entry.bank == bank) clips.emplace_back().entry_ = &entry;
    }
    return clips;
}

std::string_view AudioClip::Name() const {
    return entry_ ? entry_->name : std::string_view();
}

float AudioClip::Length() const {
    // Comes from the count in the index, so the sound file need not be read.
    return entry_ ? static_cast<float>(entry_->sampleCount) / kSampleRate : 0;
}

bool AudioClip::Streams() const {
    return entry_ && entry_->bank == "music";
}

std::shared_ptr<AudioStream> AudioClip::Stream(bool loop) const {
    // Needs a clip with an entry, which a true Streams() guarantees.
    return std::make_shared<AudioStream>(FileOf(entry_->name), loop);
}

std::shared_ptr<const AudioClip::Samples> AudioClip::Load() const {
    if (!entry_) return std::make_shared<Samples>();
    // Taking the shared pointer in one step keeps the samples alive from the test to the return.
    auto samples = entry_->loaded.lock();
    if (!samples) {
        samples = std::make_shared<Samples>(ReadWave(FileOf(entry_->name)));
        entry_->loaded = samples;
    }
    return samples;
}
