#pragma once
// A 16-bit stereo WAV file written as it goes; the header's sizes are set when it is finished.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace engine::detail {

class WavWriter {
public:
    /// Opens `file` for writing at `sampleRate`; false when it cannot be made.
    bool Open(const std::filesystem::path& file, int sampleRate);
    /// Appends interleaved stereo floats, clamped to full scale; false once a write failed.
    bool Append(const std::vector<float>& interleaved);
    /// Writes the sizes into the header and closes; false when anything failed.
    bool Finish();
    bool IsOpen() const { return out != nullptr; }
    ~WavWriter();

private:
    std::FILE* out = nullptr;
    std::uint64_t dataBytes = 0;
    int sampleRate = 44100;
    bool failed = false;
    std::vector<std::int16_t> buffer;
};

}  // namespace engine::detail
