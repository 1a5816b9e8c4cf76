#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioStream;

// A handle to one of the built sounds. It knows its length at once; its samples are read only when asked for.
// Names match whatever their case and the blanks around them.
class AudioClip {
public:
    static constexpr int kSampleRate = 22050;
    using Samples = std::vector<std::int16_t>;  // mono

    AudioClip() = default;
    // A name without a sound is a logged error and gives an empty clip. An empty name just gives an empty clip.
    AudioClip(std::string_view name);
    AudioClip(const std::string& name) : AudioClip(std::string_view(name)) {}
    AudioClip(const char* name) : AudioClip(std::string_view(name)) {}

    static bool Exists(std::string_view name);
    // Every clip of "effects", "music" or "voices".
    static std::vector<AudioClip> Bank(std::string_view bank);

    explicit operator bool() const { return entry_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Name() const;
    // In seconds.
    float Length() const;
    // Never null. They stay in memory for as long as someone holds them.
    std::shared_ptr<const Samples> Load() const;
    // Music is heard from a stream rather than read whole.
    bool Streams() const;
    std::shared_ptr<AudioStream> Stream(bool loop) const;

private:
    struct Entry;
    static const std::vector<Entry>& Index();
    static const Entry* Find(std::string_view name);

    const Entry* entry_ = nullptr;
};
