#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

// A clip that is read from its file a little at a time, just ahead of where it is heard, as music is. The game's thread
// reads; the device's thread only looks at what was read, and whoever calls the two keeps them apart.
class AudioStream {
public:
    // An empty stream, silent, for a file that cannot be read; that is a logged error.
    AudioStream(const std::filesystem::path& file, bool loop);

    // Reads, without touching what the device looks at, until it holds what lies up to `ahead` samples past `position`.
    void ReadAhead(double position, std::size_t ahead);
    // Hands what was read over to the device, and forgets what lies before `position`.
    void Take(double position);
    // The sample at that place in the clip, counting each loop on, between -32768 and 32767; 0 where it is not read.
    float At(std::size_t index) const;

private:
    std::ifstream file_;
    std::streamoff data_ = 0;  // where the samples start in the file
    std::size_t length_ = 0;   // in samples
    bool loop_;
    std::size_t readTo_ = 0;  // the game's thread's own
    std::vector<std::int16_t> read_;
    std::vector<std::int16_t> window_;  // what the device sees
    std::size_t first_ = 0;             // of the window
};
