/*
 * Packs a font's rendered glyphs into one byte string, unpacks it again, and moves it to and from
 * a file. The encoder writes a fixed header with the key, then one record per glyph, then a hash
 * of all that came before. The decoder checks that hash before it parses a field, then the version
 * and key, then each record, and gives up at the first mismatch, so a caller gets the full set of
 * glyphs or none. Both sides must keep the same field order and widths.
 */
#include "engine/render/text/GlyphCache.h"

#include <cmath>
#include <cstring>
#include <system_error>
#include <unordered_set>

#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"

namespace engine {

namespace {

constexpr char Magic[8] = {'R', 'W', 'G', 'L', 'Y', 'P', 'H', 'S'};
// Raise this when the layout of the fields changes, since a file with the old layout would still
// pass the checksum.
constexpr std::uint32_t FormatVersion = 1;
constexpr std::size_t MaxFontBytes = 64u << 20;
constexpr float MaxMetric = 4096.0f;

constexpr std::uint64_t FnvOffset = 14695981039346656037ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;

// FNV-1a over the bytes. Passing an earlier result as `hash` continues that hash, as if the two
// inputs were joined. The unsigned char keeps bytes from 0x80 up from being sign-extended before
// the xor.
std::uint64_t Fnv(std::string_view bytes, std::uint64_t hash = FnvOffset) {
    for (unsigned char c : bytes) hash = (hash ^ c) * FnvPrime;
    return hash;
}

// Appends the value's raw bytes in the machine's own byte order, with no tag or length, so the
// reader must ask for the same type at the same place.
template <class T>
void Put(std::string& out, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    out.append(raw, sizeof(T));
}

// Reads fixed-size values off the front of the bytes; every read says whether they were there.
struct Reader {
    std::string_view rest;
    template <class T>
    bool Get(T& value) {
        // A failed read leaves both `value` and `rest` as they were.
        if (rest.size() < sizeof(T)) return false;
        std::memcpy(&value, rest.data(), sizeof(T));
        rest.remove_prefix(sizeof(T));
        return true;
    }
};

}  // namespace

std::uint64_t FingerprintFontFile(const std::filesystem::path& file) {
    const FileText font = ReadRegularFile(file, MaxFontBytes);
    if (font.status != ReadStatus::Ok) return 0;
    std::string size;
    Put(size, static_cast<std::uint64_t>(font.text.size()));
    return Fnv(font.text, Fnv(size));
}

std::string EncodeGlyphCache(const GlyphCacheKey& key, const std::vector<CachedGlyph>& glyphs) {
    std::string out(Magic, sizeof Magic);
    Put(out, FormatVersion);
    Put(out, key.fontFingerprint);
    Put(out, key.rasteriserVersion);
    Put(out, key.baseSize);
    Put(out, key.spread);
    Put(out, static_cast<std::uint32_t>(glyphs.size()));
    for (const CachedGlyph& g : glyphs) {
        Put(out, static_cast<std::uint32_t>(g.codePoint));
        Put(out, g.advance);
        Put(out, static_cast<std::int32_t>(g.offset.x));
        Put(out, static_cast<std::int32_t>(g.offset.y));
        Put(out, static_cast<std::uint32_t>(g.size.x));
        Put(out, static_cast<std::uint32_t>(g.size.y));
        // No byte count is stored: the decoder takes size.x * size.y bytes, so `pixels` must hold
        // exactly that many or the following records shift. A 10 x 12 glyph takes 24 + 120 = 144
        // bytes.
        out.append(reinterpret_cast<const char*>(g.pixels.data()), g.pixels.size());
    }
    // The hash is computed before Put appends it, so it does not cover itself.
    Put(out, Fnv(out));
    return out;
}

std::optional<std::vector<CachedGlyph>> DecodeGlyphCache(std::string_view bytes, const GlyphCacheKey& key) {
    constexpr std::size_t ChecksumBytes = sizeof(std::uint64_t);
    // At least 16 bytes are needed here, which keeps the subtractions below from wrapping around.
    if (bytes.size() < sizeof Magic + ChecksumBytes || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) return std::nullopt;
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, bytes.data() + bytes.size() - ChecksumBytes, ChecksumBytes);
    const std::string_view body = bytes.substr(0, bytes.size() - ChecksumBytes);
    if (Fnv(body) != checksum) return std::nullopt;

    Reader in{body.substr(sizeof Magic)};
    std::uint32_t version = 0, count = 0;
    GlyphCacheKey made;
    if (!in.Get(version) || version != FormatVersion) return std::nullopt;
    if (!in.Get(made.fontFingerprint) || !in.Get(made.rasteriserVersion) || !in.Get(made.baseSize) || !in.Get(made.spread) ||
        !in.Get(count))
        return std::nullopt;
    // Bounding `count` here also bounds the reserve below.
    if (made.fontFingerprint != key.fontFingerprint || made.rasteriserVersion != key.rasteriserVersion ||
        made.baseSize != key.baseSize || made.spread != key.spread || count > MaxCachedGlyphs)
        return std::nullopt;

    std::vector<CachedGlyph> glyphs;
    glyphs.reserve(count);
    std::unordered_set<std::uint32_t> seen;
    for (std::uint32_t i = 0; i < count; ++i) {
        CachedGlyph g;
        std::uint32_t codePoint = 0, w = 0, h = 0;
        std::int32_t x = 0, y = 0;
        if (!in.Get(codePoint) || !in.Get(g.advance) || !in.Get(x) || !in.Get(y) || !in.Get(w) || !in.Get(h)) return std::nullopt;
        // Offsets become floats before fabs because the absolute value of the lowest int32 does
        // not fit an int. A glyph with just one zero side, such as 0 x 5, is refused, and so is a
        // repeated code point. The side limit keeps `area` at 512 * 512 = 262144 at most.
        if (codePoint > 0x10FFFF || !std::isfinite(g.advance) || std::fabs(g.advance) > MaxMetric || std::fabs(static_cast<float>(x)) > MaxMetric ||
            std::fabs(static_cast<float>(y)) > MaxMetric || w > MaxCachedGlyphSide || h > MaxCachedGlyphSide || (w == 0) != (h == 0) ||
            !seen.insert(codePoint).second)
            return std::nullopt;
        const std::size_t area = static_cast<std::size_t>(w) * h;
        if (in.rest.size() < area) return std::nullopt;
        g.codePoint = codePoint;
        g.offset = {x, y};
        g.size = {static_cast<int>(w), static_cast<int>(h)};
        g.pixels.assign(in.rest.begin(), in.rest.begin() + static_cast<std::ptrdiff_t>(area));
        in.rest.remove_prefix(area);
        glyphs.push_back(std::move(g));
    }
    // Bytes left over mean that the count and the records disagree.
    if (!in.rest.empty()) return std::nullopt;
    return glyphs;
}

std::optional<std::vector<CachedGlyph>> ReadGlyphCache(const std::filesystem::path& file, const GlyphCacheKey& key) {
    std::error_code ec;
    // With an error code the check does not throw; if it fails it returns false and the read below
    // decides.
    if (std::filesystem::is_symlink(file, ec)) return std::nullopt;
    // Far above the cache of any font's printable glyphs (about half a megabyte).
    constexpr std::size_t MaxBytes = 64u << 20;
    const FileText read = ReadRegularFile(file, MaxBytes);
    if (read.status != ReadStatus::Ok) return std::nullopt;
    return DecodeGlyphCache(read.text, key);
}

bool WriteGlyphCache(const std::filesystem::path& file, const GlyphCacheKey& key, const std::vector<CachedGlyph>& glyphs,
                     std::string& problem) {
    return ReplaceFile(file, EncodeGlyphCache(key, glyphs), problem);
}

}  // namespace engine
