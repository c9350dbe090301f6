/*
 * Reads and writes replay files, which hold one JSON object per line: first the set-up of the run,
 * then frame lines carrying either input or a state hash, then an end line with the final hash.
 * LoadReplayFile checks each line as it goes; its helpers throw through Bad, and it turns that
 * into one error text with the line number. The functions at the bottom write the lines the loader
 * reads, so a new field has to be added on both sides, including the OnlyFields lists.
 */
#include "ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <sstream>
#include <tuple>
#include <type_traits>

#include "engine/core/FileRead.h"
#include "engine/core/JsonRead.h"
#include "engine/core/LogText.h"
#include "engine/platform/InputChanges.h"
#include "engine/platform/StateHash.h"

namespace {

using Json = nlohmann::ordered_json;

// An hour of a windowed run is about 15 MiB; far more is not a recording.
constexpr std::size_t MaxReplayBytes = 256u << 20;
// The deepest a line nests is the save in the first (a save nests at most 64 deep), so a file
// from elsewhere, however deep, never exhausts the stack.
constexpr std::size_t MaxReplayDepth = 72;

// Carries a fault from the helpers up to LoadReplayFile, the one place that knows the line number.
struct LineError {
    std::string what;
};

[[noreturn]] void Bad(const std::string& what) { throw LineError{what}; }

// Refuses a line with a field that is not listed, so a misspelt optional field is an error and not
// silently ignored.
void OnlyFields(const Json& line, std::initializer_list<const char*> known) {
    for (const auto& [field, value] : line.items()) {
        bool ok = false;
        for (const char* k : known) ok = ok || field == k;
        if (!ok) Bad("unknown field '" + engine::Printable(field, 40) + "'");
    }
}

// The reference points into `object` and is good only as long as that lives.
const Json& Need(const Json& object, const char* field) {
    const auto it = object.find(field);
    if (it == object.end()) Bad(std::string("the field '") + field + "' is missing");
    return *it;
}

// Both bounds are allowed. For an integer T a value written with a fraction, even 3.0, is refused
// and not cut to fit.
template <class T>
T Number(const Json& line, const char* field, T low, T high) {
    const Json& v = Need(line, field);
    if (!v.is_number() || (std::is_integral_v<T> && !v.is_number_integer()))
        Bad(std::string(field) + " must be a number");
    const T value = v.get<T>();
    if (!(value >= low && value <= high)) Bad(std::string(field) + " is out of range");
    return value;
}

// A missing field reads as false, which matches ReplaySetupLine leaving out switches that are off.
bool Flag(const Json& object, const char* field) {
    if (!object.contains(field)) return false;
    if (!object[field].is_boolean()) Bad(std::string(field) + " must be true or false");
    return object[field].get<bool>();
}

std::pair<int, int> ScreenSize(const Json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() || !value[1].is_number_integer())
        Bad("screen must be [width, height]");
    const int w = value[0].get<int>(), h = value[1].get<int>();
    if (w < 1 || h < 1 || w > 16384 || h > 16384) Bad("screen is out of range");
    return {w, h};
}

// The length test demands all 16 digits, leading zeros included, and the `end` test that each is
// hexadecimal. A value that is no string becomes an empty text and fails on its length.
std::uint64_t Hash(const Json& line) {
    const Json& v = Need(line, "hash");
    const std::string text = v.is_string() ? v.get<std::string>() : std::string();
    std::uint64_t hash = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), hash, 16);
    if (text.size() != 16 || ec != std::errc() || end != text.data() + text.size()) Bad("hash must be 16 hexadecimal digits");
    return hash;
}

ReplaySetup ReadSetup(const Json& line) {
    // Checked ahead of the field names, so some other JSON file is told it is no replay and not
    // that a field is unknown. `contains` has to come first: `[]` on a const object must not be
    // given a missing key.
    if (!line.contains("replay") || line["replay"] != 1) Bad("not a replay file (the first line names no \"replay\":1)");
    OnlyFields(line, {"replay", "seed", "clock", "content", "settings", "save"});
    ReplaySetup setup;
    setup.seed = Number<std::uint64_t>(line, "seed", 0, UINT64_MAX);
    setup.clock = Number<std::int64_t>(line, "clock", 0, std::int64_t{1} << 40);
    if (!Need(line, "content").is_string()) Bad("content must be the content's fingerprint");
    setup.content = line["content"].get<std::string>();
    const Json& settings = Need(line, "settings");
    if (!settings.is_object()) Bad("settings must be an object");
    OnlyFields(settings, {"frame-time", "autoplay", "levels", "summary", "screen"});
    setup.frameTime = Number<double>(settings, "frame-time", 1e-6, 1.0);
    setup.autoplay = Flag(settings, "autoplay");
    setup.summary = Flag(settings, "summary");
    setup.levels = settings.contains("levels") ? Number<long>(settings, "levels", 1, 1000000) : -1;
    std::tie(setup.width, setup.height) = ScreenSize(Need(settings, "screen"));
    if (!Need(line, "save").is_object()) Bad("save must be an object");
    setup.save = line["save"];
    return setup;
}

}  // namespace

// A recording without an end line counts as reaching its last frame entry, or 0 if it has none.
long Replay::LastFrame() const {
    if (end) return *end;
    return frames.empty() ? 0 : frames.rbegin()->first;
}

// After an error, `replay` in the result may be partly filled, so `error` has to be looked at
// first.
ReplayLoad LoadReplayFile(const std::filesystem::path& file) {
    ReplayLoad result;
    const std::string name = "--replay '" + engine::Printable(file.string()) + "'";
    engine::FileText text = engine::ReadRegularFile(file, MaxReplayBytes);
    if (text.status != engine::ReadStatus::Ok) {
        result.error = name + " " + text.problem;
        return result;
    }
    Replay& replay = result.replay;
    std::istringstream lines(text.text);
    std::string raw;
    long number = 0;
    // The highest frame seen so far with input and with a hash. Both start at 0, just below the
    // lowest frame a line may name.
    long lastInput = 0, lastHash = 0;
    bool haveSetup = false;
    engine::InputFrame scratch;  // every input is applied once here, so a bad one is found now
    try {
        while (std::getline(lines, raw)) {
            ++number;
            // Blank lines are skipped but already counted, so the number in an error matches the
            // file.
            if (raw.empty()) continue;
            if (replay.end) Bad("nothing may follow the end line");
            std::string problem;
            const std::optional<Json> read = engine::ReadJson(raw, MaxReplayDepth, problem);
            if (!read) Bad(problem);
            const Json& line = *read;
            if (!line.is_object()) Bad("not a JSON object");
            if (!haveSetup) {
                replay.setup = ReadSetup(line);
                haveSetup = true;
                continue;
            }
            if (line.contains("end")) {
                OnlyFields(line, {"end", "hash"});
                // The end may not lie before anything already read: with input at frame 120 and a
                // hash at 118, it must be 120 or later.
                const long end = Number<long>(line, "end", std::max(lastInput, lastHash), LONG_MAX - 1);
                replay.end = end;
                replay.endHash = Hash(line);
                continue;
            }
            const long frame = Number<long>(line, "frame", 1, LONG_MAX - 1);
            // A frame's input line and its hash line fill the same entry.
            ReplayFrame& part = replay.frames[frame];
            if (line.contains("hash")) {
                OnlyFields(line, {"frame", "hash"});
                // After input for frame 5, a hash for 5 is fine, but one for 4 or a second one for
                // 5 is not. The check on input lines below likewise refuses input for 5 once its
                // hash is read.
                if (frame <= lastHash || frame < lastInput) Bad("hash lines go in frame order, after the frame's input");
                part.hash = Hash(line);
                lastHash = frame;
                continue;
            }
            OnlyFields(line, {"frame", "seconds", "screen", "paused", "input"});
            if (frame <= lastInput || frame <= lastHash) Bad("frames go in order, one line of input each");
            lastInput = frame;
            if (line.contains("seconds")) part.seconds = Number<double>(line, "seconds", 0.0, 3600.0);
            if (line.contains("screen")) part.screen = ScreenSize(line["screen"]);
            // The test for presence matters: Flag gives false for a missing field, which would
            // store a pause state the line never named.
            if (line.contains("paused")) part.paused = Flag(line, "paused");
            if (line.contains("input")) {
                engine::ClearFrameChanges(scratch);
                if (auto problem = engine::ApplyInputChanges(line["input"], scratch)) Bad(*problem);
                part.input = line["input"];
            }
        }
        if (!haveSetup) Bad("the file is empty");
    } catch (const LineError& e) {
        result.error = name + " line " + std::to_string(number) + ": " + engine::Printable(e.what);
    } catch (const nlohmann::json::exception& e) {
        // A field of the wrong kind or one that is missing.
        result.error = name + " line " + std::to_string(number) + ": " + engine::Printable(e.what());
    }
    return result;
}

// Settings left out here come back as the defaults in ReadSetup: switches as false, `levels` as
// -1.
std::string ReplaySetupLine(const ReplaySetup& setup) {
    Json settings = {{"frame-time", setup.frameTime}};
    if (setup.autoplay) settings["autoplay"] = true;
    if (setup.levels > 0) settings["levels"] = setup.levels;
    if (setup.summary) settings["summary"] = true;
    settings["screen"] = {setup.width, setup.height};
    Json line = {{"replay", 1}, {"seed", setup.seed}, {"clock", setup.clock}, {"content", setup.content}, {"settings", settings}, {"save", setup.save}};
    // An indent of -1 keeps the object on one line, as the reader needs. Bytes that are not valid
    // UTF-8 are replaced, where the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Writes only what is set. The loader takes a hash only on a line with nothing but the frame
// beside it, so a caller must pass a hash and the other parts in separate calls, input first.
std::string ReplayFrameLine(long frame, const ReplayFrame& part) {
    Json line = {{"frame", frame}};
    if (part.seconds) line["seconds"] = *part.seconds;
    if (part.screen) line["screen"] = {part.screen->first, part.screen->second};
    if (part.paused) line["paused"] = *part.paused;
    if (!part.input.is_null()) line["input"] = part.input;
    if (part.hash) line["hash"] = engine::HashText(*part.hash);
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Has to be the last line written, with a frame no lower than those before it, or the loader
// refuses the file.
std::string ReplayEndLine(long frame, std::uint64_t hash) {
    return Json{{"end", frame}, {"hash", engine::HashText(hash)}}.dump() + "\n";
}
