/*
 * Reads a sound file piece by piece into a sliding window of samples. ReadAhead fills a buffer of
 * its own from the file, Take moves that buffer into the window and drops what has been passed,
 * and At looks into the window. Positions count on through the loops; the length is taken off only
 * to find the place in the file. Without a "data" chunk the length stays 0 and nothing is read.
 */
#include "engine/audio/audio_stream.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/log.h"

namespace {

std::uint32_t LittleEndian(const std::array<char, 4>& bytes) {
    std::uint32_t value = 0;
    // The last byte is the highest: 1, 2, 0, 0 gives 513. Without the cast, a byte above 127 could
    // be negative and spoil the higher bits.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

bool Is(const std::array<char, 4>& bytes, std::string_view name) {
    return std::string_view(bytes.data(), bytes.size()) == name;
}

}  // namespace

AudioStream::AudioStream(const std::filesystem::path& file, bool loop) : file_(file, std::ios::binary), loop_(loop) {
    // The samples are the chunk "data" of a RIFF file, mono and 16 bits a sample, as the built sounds are.
    std::array<char, 4> riff{}, size{}, wave{};
    file_.read(riff.data(), 4).read(size.data(), 4).read(wave.data(), 4);
    for (std::array<char, 4> name{}; file_ && Is(riff, "RIFF") && Is(wave, "WAVE");) {
        file_.read(name.data(), 4).read(size.data(), 4);
        if (file_ && Is(name, "data")) {
            data_ = file_.tellg();
            length_ = LittleEndian(size) / sizeof(std::int16_t);
            return;
        }
        // RIFF pads chunks to an even size, so a chunk of 5 bytes is skipped as 6.
        file_.seekg(LittleEndian(size) + LittleEndian(size) % 2, std::ios::cur);
    }
    Log::Error("Cannot read the sound {}", file.string());
}

void AudioStream::ReadAhead(double position, std::size_t ahead) {
    const std::size_t end = static_cast<std::size_t>(position) + ahead;
    // A stream taken up in its middle starts reading there, not at the beginning.
    readTo_ = std::max(readTo_, static_cast<std::size_t>(position));
    while (readTo_ < end && length_ > 0 && (loop_ || readTo_ < length_)) {
        const std::size_t offset = readTo_ % length_;
        // A read stops at the clip's end and the next round goes on from its start: with length
        // 100, going from 90 to 120 reads 10 samples at 90, then 20 at 0.
        const std::size_t count = std::min(end - readTo_, length_ - offset);
        const std::size_t before = read_.size();
        read_.resize(before + count);
        file_.seekg(data_ + static_cast<std::streamoff>(offset * sizeof(std::int16_t)));
        file_.read(reinterpret_cast<char*>(read_.data() + before), static_cast<std::streamsize>(count * 2));
        if (!file_) {
            // Left set, the error would make the later reads fail too. The piece becomes silence
            // and still counts as read, so the loop ends.
            file_.clear();
            std::fill(read_.begin() + static_cast<std::ptrdiff_t>(before), read_.end(), 0);
        }
        readTo_ += count;
    }
}

void AudioStream::Take(double position) {
    // One sample behind is kept, for the step between two.
    const std::size_t keep = std::max(static_cast<std::size_t>(position), std::size_t{1}) - 1;
    if (window_.empty() || keep >= first_ + window_.size()) {
        // Nothing of the old window is wanted: the new one starts where what was read starts.
        first_ = readTo_ - read_.size();
        window_ = std::move(read_);
    } else {
        window_.erase(window_.begin(),
                      window_.begin() + static_cast<std::ptrdiff_t>(keep > first_ ? keep - first_ : 0));
        first_ = std::max(first_, keep);
        window_.insert(window_.end(), read_.begin(), read_.end());
    }
    read_.clear();
}

float AudioStream::At(std::size_t index) const {
    return index >= first_ && index - first_ < window_.size() ? window_[index - first_] : 0;
}
