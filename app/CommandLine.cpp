/*
 * Turns the program's arguments into an Options value or one line of error. Flags() holds a table
 * whose entries each carry a name, a help text and a function that checks the value and stores it.
 * ParseCommandLine looks each argument up there, works out where its value comes from and hands it
 * to that function; the first problem ends the parse. Once all arguments are applied,
 * CheckCombinations judges the options against one another, so the order of flags makes no
 * difference to those checks. HelpText prints the same table, so a new entry is parsed and
 * documented in one place.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>

#include "ReplayOptions.h"
#include "engine/core/LogText.h"

namespace {

// One row of the option table. `value` also steers the parser: when set, the flag demands a value,
// as `--flag=value` or as the next argument; when nullptr, the flag refuses one.
struct Flag {
    const char* name;
    const char* value;  // name of the value in the help text, or nullptr for a switch
    const char* help;
    // Checks the text and stores it in the options, or returns the error line and leaves the
    // options as they were. A switch gets an empty string here and ignores it.
    std::function<std::optional<std::string>(Options&, const std::string&)> apply;
};

// A value from the command line, quoted and cut so that the error stays one short line.
std::string Shown(const std::string& value) { return "'" + engine::Printable(value) + "'"; }

// Reads the whole text as one number or yields nothing. from_chars skips no blanks and takes no
// leading plus, so " 5" and "+5" fail just as "five" does. It also ignores the locale, so the
// decimal point stays a dot.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed. `ec` catches text that does not start with a number, or one too large
    // for T; `ptr` catches leftovers. "12abc" gives 12 without an error, but `ptr` stops at the
    // "a", short of `end`.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Builds the table on the first call and hands out the same vector from then on. ParseCommandLine
// keeps pointers to its entries to spot repeated flags, so it has to stay one unchanging object; a
// fresh copy per call would give the entries new addresses. The order of the rows is the order of
// the help text.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--help", nullptr, "print this help and exit",
         [](Options& o, const std::string&) -> std::optional<std::string> { o.help = true; return std::nullopt; }},
        {"--headless", nullptr, "run without a window, with a fixed frame time",
         [](Options& o, const std::string&) -> std::optional<std::string> { o.headless = true; return std::nullopt; }},
        {"--frames", "N", "stop after N frames",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             auto n = ParseNumber<long>(v);
             // A negative count is refused because -1 is how Options marks a run without a frame
             // limit. 0 is let through.
             if (!n || *n < 0) return "--frames expects a whole number of frames, 0 or more, not " + Shown(v);
             o.frames = *n;
             return std::nullopt;
         }},
        {"--frame-time", "S", "seconds per frame of a headless run (default 1/60)",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             auto s = ParseNumber<double>(v);
             // from_chars also reads "nan", and an ordered comparison with that is false. `!(*s >
             // 0.0)` therefore refuses it, where `*s <= 0.0` would let it pass.
             if (!s || !(*s > 0.0) || *s > 1.0) return "--frame-time expects seconds above 0 and at most 1, not " + Shown(v);
             o.frameTime = *s;
             return std::nullopt;
         }},
        {"--data-dir", "DIR", "where progress is kept (default $XDG_DATA_HOME/roadwreck)",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             // An empty path in Options means the flag was not given, so `--data-dir=` would
             // quietly fall back to the default folder. The other file and folder flags refuse an
             // empty value for the same reason.
             if (v.empty()) return "--data-dir expects a folder";
             o.dataDir = v;
             return std::nullopt;
         }},
        {"--content", "DIR", "where the content files are (default: the project's content folder)",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--content expects a folder";
             o.contentDir = v;
             return std::nullopt;
         }},
        {"--seed", "N", "seed of all game randomness (default 1)",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             // Covers the full unsigned 64-bit range. from_chars takes no minus sign for an
             // unsigned type, so "-1" is an error and does not wrap round to the largest seed.
             auto n = ParseNumber<std::uint64_t>(v);
             if (!n) return "--seed expects a whole number, not " + Shown(v);
             o.seed = *n;
             return std::nullopt;
         }},
        {"--verbose", nullptr, "log more, and echo the in-game log console",
         [](Options& o, const std::string&) -> std::optional<std::string> { o.verbose = true; return std::nullopt; }},
        {"--trace", "FILE", "write one JSON line per game lifecycle event to FILE",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--trace expects a file";
             o.trace = v;
             return std::nullopt;
         }},
        {"--no-render", nullptr, "draw nothing: no window and no OpenGL context",
         [](Options& o, const std::string&) -> std::optional<std::string> { o.render = false; return std::nullopt; }},
        {"--demo", nullptr, "run the engine demo scene instead of the game",
         [](Options& o, const std::string&) -> std::optional<std::string> { o.demo = true; return std::nullopt; }},
        {"--screenshot", "FILE", "write a PNG of one frame (see --at-frame) to FILE",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--screenshot expects a file";
             o.screenshot = v;
             return std::nullopt;
         }},
        {"--at-frame", "N", "the frame --screenshot captures (default: the last of --frames, else the first)",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             auto n = ParseNumber<long>(v);
             // Frames to capture count from 1. Options marks "not chosen" with -1, and
             // CheckCombinations tells the two apart with `> 0`.
             if (!n || *n < 1) return "--at-frame expects a frame number, 1 or more, not " + Shown(v);
             o.screenshotFrame = *n;
             return std::nullopt;
         }},
        {"--input-script", "FILE", "play the input in FILE: lines of a frame and an action: tap|down|move|up X Y (pixels, Y counted up from the BOTTOM of the screen), key|keydown|keyup NAME, pad|paddown|padup NAME, padaxis NAME V, focus on|off, text T",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--input-script expects a file";
             o.inputScript = v;
             return std::nullopt;
         }},
        {"--print-frame-times", nullptr, "time every frame (waiting for the GPU) and print median and worst",
         [](Options& o, const std::string&) -> std::optional<std::string> { o.printFrameTimes = true; return std::nullopt; }},
        {"--print-startup", nullptr, "print how long the start took: to the first frame, to the first frame that takes input, and the first level's load",
         [](Options& o, const std::string&) -> std::optional<std::string> { o.printStartup = true; return std::nullopt; }},
        {"--autoplay", nullptr, "the bot plays whole levels: aims, launches, taps, buys upgrades, continues",
         [](Options& o, const std::string&) -> std::optional<std::string> { o.autoplay = true; return std::nullopt; }},
        {"--levels", "N", "stop after N won levels",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             auto n = ParseNumber<long>(v);
             if (!n || *n < 1) return "--levels expects a number of levels, 1 or more, not '" + v + "'";
             o.levels = *n;
             return std::nullopt;
         }},
        {"--check-content", nullptr, "read every content file and build every level (see --content), print ok or the fault per file, exit 1 on any",
         [](Options& o, const std::string&) -> std::optional<std::string> { o.checkContent = true; return std::nullopt; }},
        {"--levels-played", "N", "stop after N levels have ended, won or lost",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             auto n = ParseNumber<long>(v);
             if (!n || *n < 1) return "--levels-played expects a number of levels, 1 or more, not " + Shown(v);
             o.levelsPlayed = *n;
             return std::nullopt;
         }},
        {"--bot-release", "S", "the bot lets go when the pull is at share S (0..1) of the power ceiling (default 0.96)",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             auto s = ParseNumber<double>(v);
             // Both ends are allowed. The range is written negated so that "nan", which lies in no
             // range, is refused; the aim and tap flags below use the same form.
             if (!s || !(*s >= 0.0 && *s <= 1.0)) return "--bot-release expects a share from 0 to 1, not " + Shown(v);
             o.botRelease = *s;
             return std::nullopt;
         }},
        {"--bot-aim", "DEG", "the bot aims DEG degrees off straight ahead (positive: right) instead of at the nearest car",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             auto d = ParseNumber<double>(v);
             if (!d || !(*d >= -90.0 && *d <= 90.0)) return "--bot-aim expects degrees from -90 to 90, not " + Shown(v);
             o.botAim = *d;
             return std::nullopt;
         }},
        {"--bot-taps", "N", "the bot taps N times a second in the finish (0: never; default 5.6)",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             auto n = ParseNumber<double>(v);
             if (!n || !(*n >= 0.0 && *n <= 60.0)) return "--bot-taps expects taps per second from 0 to 60, not " + Shown(v);
             o.botTaps = *n;
             return std::nullopt;
         }},
        {"--bot-upgrades", "M,P,S", "the bot plays with Mass, Power and Size at these levels (0..20) and buys nothing",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             // Filled aside and copied to the options only once all three levels are good, so a
             // fault in the last one leaves no half-set upgrades behind.
             std::array<int, 3> levels{};
             std::size_t from = 0;
             for (std::size_t i = 0; i < 3; ++i) {
                 const std::size_t comma = v.find(',', from);
                 const bool last = i == 2;
                 // The first two levels must be followed by a comma and the third must not. "10,0"
                 // fails at i = 1, where no comma is left; "1,2,3,4" fails at i = 2, where one
                 // still is.
                 if (last != (comma == std::string::npos)) return "--bot-upgrades expects three levels like 10,0,20, not " + Shown(v);
                 // For "10,0,20" the rounds cut out "10" (from 0, comma 2), "0" (from 3, comma 4)
                 // and "20" (from 5 to the end). An empty part, as in "10,,20", is no number and
                 // is refused just below.
                 auto n = ParseNumber<int>(v.substr(from, last ? std::string::npos : comma - from));
                 if (!n || *n < 0 || *n > 20) return "--bot-upgrades expects three levels from 0 to 20, not " + Shown(v);
                 levels[i] = *n;
                 // In the last round `comma` is npos and this wraps to 0, but the loop ends there
                 // and the value is not used.
                 from = comma + 1;
             }
             o.botUpgrades = levels;
             return std::nullopt;
         }},
        {"--bot-move-on", nullptr, "after a lost level the bot goes on to the next instead of restarting",
         [](Options& o, const std::string&) -> std::optional<std::string> { o.botMoveOn = true; return std::nullopt; }},
        {"--summary", "FILE", "write a JSON summary of the levels played and the frame costs to FILE at exit",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--summary expects a file";
             o.summary = v;
             return std::nullopt;
         }},
        {"--record", "FILE", "write a replay file of the run: its set-up, input by frame and state hashes",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--record expects a file";
             o.record = v;
             return std::nullopt;
         }},
        {"--replay", "FILE", "play a replay file; exit 1 at the first frame whose state differs",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--replay expects a file";
             o.replay = v;
             return std::nullopt;
         }},
        {"--audio-out", "FILE", "write the game's mixed sound to FILE (WAV) instead of the sound card",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--audio-out expects a file";
             o.audioOut = v;
             return std::nullopt;
         }},
        {"--window-size", "WxH", "window (or headless surface) size in pixels, e.g. 1920x1080",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             const auto x = v.find('x');
             // Without an x both sides come out empty and share the error below. "1920x1080" gives
             // 1920 and 1080; a second x, as in "1920x1080x2", stays in the right-hand part, which
             // is then no number.
             auto w = x == std::string::npos ? std::nullopt : ParseNumber<int>(v.substr(0, x));
             auto h = x == std::string::npos ? std::nullopt : ParseNumber<int>(v.substr(x + 1));
             if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384)
                 return "--window-size expects WIDTHxHEIGHT, each from 64 to 16384, not " + Shown(v);
             o.windowWidth = *w;
             o.windowHeight = *h;
             return std::nullopt;
         }},
        {"--no-pause", nullptr, "keep running when the window loses the focus (for recordings)",
         [](Options& o, const std::string&) -> std::optional<std::string> { o.pauseOnFocusLoss = false; return std::nullopt; }},
    };
    return flags;
}

}  // namespace

// After an error, `options` in the result still holds what the earlier arguments set, so a caller
// has to look at `error` first.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    std::vector<const Flag*> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first equals sign, so `--trace=a=b.txt` names the file "a=b.txt". An
        // argument without the two leading dashes is left whole.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const Flag* flag = nullptr;
        for (const Flag& f : Flags())
            if (arg == f.name) flag = &f;
        if (!flag) {
            // Quotes the argument as typed, with its inline value, since `arg` may have been cut
            // by now.
            result.error = "unknown option " + Shown(args[i]) + " (see --help)";
            return result;
        }
        // A second value would silently replace the first: say which one is meant instead.
        if (std::find(given.begin(), given.end(), flag) != given.end()) {
            result.error = std::string(flag->name) + " is given twice";
            return result;
        }
        given.push_back(flag);
        // The next argument is taken whatever it looks like, which is what lets `--bot-aim -15`
        // work. An inline value counts even when empty: `--frames=` does not reach for the next
        // argument but fails in the number parser.
        if (flag->value && !inlineValue) {
            if (i + 1 >= args.size()) {
                result.error = std::string(flag->name) + " expects " + flag->value;
                return result;
            }
            // Steps `i` past the value, or the loop would go on to read it as a flag.
            value = args[++i];
        } else if (!flag->value && inlineValue) {
            result.error = std::string(flag->name) + " takes no value";
            return result;
        }
        if (auto problem = flag->apply(result.options, value)) {
            result.error = *problem;
            return result;
        }
    }
    result.error = CheckCombinations(result.options);
    return result;
}

// Returns the first clash it finds, those from ReplayOptionsProblem ahead of the rest. It sees the
// finished options and not which flags were typed.
std::optional<std::string> CheckCombinations(const Options& o) {
    if (auto problem = ReplayOptionsProblem(o)) return problem;
    if (!o.screenshot.empty() && !o.render) return "--screenshot needs rendering; it cannot be used with --no-render";
    // Options that would do nothing in the run asked for.
    if (o.levels > 0 && !o.autoplay) return "--levels counts the bot's won levels; it needs --autoplay";
    if (o.demo && o.autoplay) return "--autoplay plays the game; it cannot be used with --demo";
    // Both numbers are -1 when unset, so each is tested before they are compared. `--frames 10`
    // goes with `--at-frame 10` but not with 11.
    if (o.screenshotFrame > 0 && o.frames >= 0 && o.screenshotFrame > o.frames)
        return "--at-frame " + std::to_string(o.screenshotFrame) + " is beyond the last frame of --frames " +
               std::to_string(o.frames);
    // Release and taps have no unset state, so they are compared with a fresh Options; typing the
    // default release of 0.96 counts as not given. Aim and upgrades are optionals tested for
    // presence, so `--bot-aim 0` does count.
    const bool botStyled = o.botRelease != Options{}.botRelease || o.botAim || o.botTaps != Options{}.botTaps ||
                           o.botUpgrades || o.botMoveOn;
    if (botStyled && !o.autoplay) return "the --bot-... options tell the bot how to play; they need --autoplay";
    return std::nullopt;
}

std::string HelpText() {
    std::ostringstream out;
    out << "usage: roadwreck [options]\n\nRoad Wreck: launch the wheel, wreck the cars, reach the finish.\n\noptions:\n";
    for (const Flag& f : Flags()) {
        std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        // Help texts line up after 22 characters. `  --seed N` has 10 and gets 12 spaces. `
        // --bot-upgrades M,P,S` has exactly 22, where padding would leave no gap, so it gets two
        // spaces and its help starts further right.
        if (left.size() < 22) left.resize(22, ' ');
        else left += "  ";
        out << left << f.help << "\n";
    }
    return out.str();
}
