/*
 * Streams float samples to disk as 16-bit PCM behind a 44-byte header. Open writes that header
 * with a data size of zero, Append converts samples and counts their bytes, and Finish returns to
 * the start to write the header again with the total. A failed write is remembered, so later
 * appends are refused and Finish reports it.
 */
#include "engine/audio/detail/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::detail {

namespace {

void PutU32(unsigned char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
void PutU16(unsigned char* at, std::uint16_t v) {
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}

void Header(unsigned char (&h)[44], int sampleRate, std::uint32_t dataBytes) {
    std::memcpy(h, "RIFF", 4);
    // This size leaves out the first 8 bytes of the file, hence 36 of the header's 44.
    PutU32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    PutU32(h + 16, 16);
    PutU16(h + 20, 1);  // PCM
    PutU16(h + 22, 2);  // stereo
    PutU32(h + 24, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: two channels of two bytes make 4 per frame, so 44100 gives 176400.
    PutU32(h + 28, static_cast<std::uint32_t>(sampleRate) * 4);
    PutU16(h + 32, 4);
    PutU16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    PutU32(h + 40, dataBytes);
}

}  // namespace

bool WavWriter::Open(const std::filesystem::path& file, int rate) {
    out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    sampleRate = rate;
    unsigned char h[44];
    Header(h, rate, 0);
    failed = std::fwrite(h, 1, sizeof h, out) != sizeof h;
    return !failed;
}

bool WavWriter::Append(const std::vector<float>& interleaved) {
    if (!out || failed) return false;
    buffer.resize(interleaved.size());
    for (std::size_t i = 0; i < interleaved.size(); ++i)
        buffer[i] = static_cast<std::int16_t>(std::lround(std::clamp(interleaved[i], -1.0f, 1.0f) * 32767.0f));
    const std::size_t bytes = buffer.size() * sizeof(std::int16_t);
    // Little-endian machines only (every machine this game builds for).
    if (std::fwrite(buffer.data(), 1, bytes, out) != bytes) failed = true;
    dataBytes += bytes;
    return !failed;
}

bool WavWriter::Finish() {
    if (!out) return !failed;
    unsigned char h[44];
    Header(h, sampleRate, static_cast<std::uint32_t>(std::min<std::uint64_t>(dataBytes, 0xFFFFFFF0u)));
    if (std::fseek(out, 0, SEEK_SET) != 0 || std::fwrite(h, 1, sizeof h, out) != sizeof h) failed = true;
    // Closing flushes what is still buffered, so a full disk may show up only here.
    if (std::fclose(out) != 0) failed = true;
    out = nullptr;
    return !failed;
}

WavWriter::~WavWriter() {
    // The result is lost here; call Finish directly to learn whether the file was written.
    if (out) Finish();
}

}  // namespace engine::detail
