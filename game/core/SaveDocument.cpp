#include "game/core/SaveDocument.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/LogText.h"
#include "game/core/PlayerStats.h"

namespace {

using Json = nlohmann::ordered_json;

// Far above the few hundred bytes and the five levels of nesting the game writes.
constexpr std::size_t MaxDocumentBytes = 1u << 20;
constexpr std::size_t MaxDocumentDepth = 64;

// Wraps a leaf in the form StoredMember unpacks. The bool overload keeps switches as true or
// false; written as 1 or 0, ReadBool would refuse them.
Json Stored(int value) { return Json{{"Value", value}}; }
Json Stored(bool value) { return Json{{"Value", value}}; }

// The values a stored int may hold: from `min` to `max`, in steps of `step` from `min`.
struct Range {
    // 64 bits wide, so a stored number too big for an int can be compared before it is narrowed.
    std::int64_t min;
    std::int64_t max;
    std::int64_t step = 1;

    // The bounds come first, so n - min cannot overflow with the ranges used here. For prices, 250
    // fails because 150 % 100 is 50, while 300 passes because 200 % 100 is 0.
    bool Holds(std::int64_t n) const { return n >= min && n <= max && (n - min) % step == 0; }
    std::string Describe() const {
        std::string text = step == 1 ? "a whole number" : "a multiple of " + std::to_string(step);
        // An upper bound at the top of an int is worded as none: coins read "a whole number from 0
        // up", prices "a multiple of 100 from 100 to 2100". The word "multiple" holds only while
        // min is itself a multiple of step.
        if (max == std::numeric_limits<int>::max()) return text + " from " + std::to_string(min) + " up";
        return text + " from " + std::to_string(min) + " to " + std::to_string(max);
    }
};

constexpr std::int64_t IntMax = std::numeric_limits<int>::max();
// The player's level starts at 1 and only grows.
constexpr Range LevelRange{1, IntMax};
constexpr Range CoinsRange{0, IntMax};
constexpr Range UpgradeLevelRange{0, PlayerStats::MaxUpgradeLevel};
// A price starts at 100 and rises by 100 with each purchase, the last one at the top level.
constexpr Range UpgradeCostRange{100, 100 * (PlayerStats::MaxUpgradeLevel + 1), 100};

// Walks the document member by member. A member of the wrong kind or out of its range keeps
// its default and is named in `problem`; every other member is read as it stands.
class Reader {
public:
    // Keeps a reference, so the caller's string must outlive the reader.
    explicit Reader(std::string& problem) : problem(problem) {}

    // False when the document as a whole is not the tree (not an object): nothing is read.
    bool ReadRoot(const Json& root, SaveLoadData& data) {
        if (!root.is_object()) {
            Fail("", "an object");
            return false;
        }
        if (const Json* game = Member(root, "Game")) {
            if (game->is_object()) ReadGame(*game, data.Game);
            else Fail("Game", "an object");
        }
        if (const Json* settings = Member(root, "Settings")) {
            if (settings->is_object()) {
                ReadBool(*settings, "Settings.SoundEnabled", "SoundEnabled", data.Settings.SoundEnabled);
                ReadBool(*settings, "Settings.VibrationEnabled", "VibrationEnabled", data.Settings.VibrationEnabled);
            } else {
                Fail("Settings", "an object");
            }
        }
        return true;
    }

private:
    static const Json* Member(const Json& object, const char* name) {
        auto it = object.find(name);
        return it == object.end() ? nullptr : &*it;
    }

    void Fail(const std::string& path, const std::string& expected) {
        if (!problem.empty()) problem += "; ";
        problem += (path.empty() ? std::string("the document") : engine::Printable(path)) + ": expected " + expected;
    }

    void ReadGame(const Json& game, GameData& data) {
        ReadInt(game, "Game.Level", "Level", LevelRange, data.Level);
        ReadInt(game, "Game.Coins", "Coins", CoinsRange, data.Coins);
        const Json* upgrades = Member(game, "Upgrades");
        if (!upgrades) return;
        if (!upgrades->is_object()) return Fail("Game.Upgrades", "an object");
        for (auto it = upgrades->begin(); it != upgrades->end(); ++it) {
            const std::string path = "Game.Upgrades." + it.key();
            const auto type = UpgradeTypeFromName(it.key());
            // An upgrade this version does not know is ignored like any unknown member.
            if (!type) continue;
            if (!it->is_object()) {
                Fail(path, "an object");
                continue;
            }
            UpgradeData& entry = data.Upgrades[*type];
            ReadInt(*it, path + ".Level", "Level", UpgradeLevelRange, entry.Level);
            ReadInt(*it, path + ".Cost", "Cost", UpgradeCostRange, entry.Cost);
        }
    }

    // A stored value is {"Value": ...}; an object without "Value" keeps the default.
    const Json* StoredMember(const Json& owner, const std::string& path, const char* name) {
        const Json* cell = Member(owner, name);
        if (!cell) return nullptr;
        if (!cell->is_object()) {
            Fail(path, "an object");
            return nullptr;
        }
        return Member(*cell, "Value");
    }

    void ReadInt(const Json& owner, const std::string& path, const char* name, const Range& range,
                 StoredValue<int>& target) {
        const Json* value = StoredMember(owner, path, name);
        if (!value) return;
        const std::optional<std::int64_t> n = WholeNumber(*value);
        if (!n || !range.Holds(*n)) return Fail(path + ".Value", range.Describe());
        target.SetValue(static_cast<int>(*n));
    }

    // The value as a whole number when it is one that fits 64 bits (1.0 counts, 1.5 does not).
    static std::optional<std::int64_t> WholeNumber(const Json& value) {
        // Asked first because is_number_integer is also true for unsigned numbers, and reading one
        // above the signed 64-bit maximum as signed would turn it negative.
        if (value.is_number_unsigned()) {
            const auto n = value.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
            return static_cast<std::int64_t>(n);
        }
        if (value.is_number_integer()) return value.get<std::int64_t>();
        if (value.is_number_float()) {
            const double d = value.get<double>();
            // NaN fails the first test, since it never equals itself, and infinity fails the
            // second. The limit lies just below 2^53, up to which a double holds every whole
            // number exactly, so the cast is exact and in range.
            if (std::floor(d) != d || std::fabs(d) > 9.0e15) return std::nullopt;
            return static_cast<std::int64_t>(d);
        }
        return std::nullopt;
    }

    void ReadBool(const Json& owner, const std::string& path, const char* name, StoredValue<bool>& target) {
        const Json* value = StoredMember(owner, path, name);
        if (!value) return;
        if (!value->is_boolean()) return Fail(path + ".Value", "true or false");
        target.SetValue(value->get<bool>());
    }

    std::string& problem;
};

}  // namespace

std::string WriteSaveDocument(const SaveLoadData& data) {
    // Starts as an object because a default Json is null: with no upgrades it would be written as
    // null, which ReadGame refuses.
    Json upgrades = Json::object();
    for (const auto& [type, upgrade] : data.Game.Upgrades)
        upgrades[std::string(UpgradeTypeName(type))] =
            Json{{"Level", Stored(upgrade.Level.Value())}, {"Cost", Stored(upgrade.Cost.Value())}};
    Json document = Json::object();
    document["Game"] = Json{{"Level", Stored(data.Game.Level.Value())},
                            {"Coins", Stored(data.Game.Coins.Value())},
                            {"Upgrades", std::move(upgrades)}};
    document["Settings"] = Json{{"SoundEnabled", Stored(data.Settings.SoundEnabled.Value())},
                                {"VibrationEnabled", Stored(data.Settings.VibrationEnabled.Value())}};
    return document.dump();
}

std::unique_ptr<SaveLoadData> ReadSaveDocument(std::string_view text, std::string& problem) {
    problem.clear();
    if (text.size() > MaxDocumentBytes) {
        problem = "the document: larger than " + std::to_string(MaxDocumentBytes) + " bytes";
        return nullptr;
    }
    std::string why;
    const std::optional<Json> root = engine::ReadJson(text, MaxDocumentDepth, why);
    if (!root) {
        problem = "the document: " + why;
        return nullptr;
    }
    auto data = std::make_unique<SaveLoadData>();
    Reader reader(problem);
    if (!reader.ReadRoot(*root, *data)) return nullptr;
    return data;
}
