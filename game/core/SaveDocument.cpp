#include "game/core/SaveDocument.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json Stored(int value) { return Json{{"Value", value}}; }
Json Stored(bool value) { return Json{{"Value", value}}; }

// Walks the document member by member; the first member of the wrong kind stops the read
// and names itself in `problem`.
class Reader {
public:
    explicit Reader(std::string& problem) : problem(problem) {}

    bool ReadRoot(const Json& root, SaveLoadData& data) {
        if (!root.is_object()) return Fail("", "an object");
        if (const Json* game = Member(root, "Game")) {
            if (!game->is_object()) return Fail("Game", "an object");
            if (!ReadGame(*game, data.Game)) return false;
        }
        if (const Json* settings = Member(root, "Settings")) {
            if (!settings->is_object()) return Fail("Settings", "an object");
            if (!ReadBool(*settings, "Settings.SoundEnabled", "SoundEnabled", data.Settings.SoundEnabled)) return false;
            if (!ReadBool(*settings, "Settings.VibrationEnabled", "VibrationEnabled", data.Settings.VibrationEnabled))
                return false;
        }
        return true;
    }

private:
    static const Json* Member(const Json& object, const char* name) {
        auto it = object.find(name);
        return it == object.end() ? nullptr : &*it;
    }

    bool Fail(const std::string& path, const char* expected) {
        problem = (path.empty() ? std::string("the document") : path) + ": expected " + expected;
        return false;
    }

    bool ReadGame(const Json& game, GameData& data) {
        if (!ReadInt(game, "Game.Level", "Level", data.Level)) return false;
        if (!ReadInt(game, "Game.Coins", "Coins", data.Coins)) return false;
        const Json* upgrades = Member(game, "Upgrades");
        if (!upgrades) return true;
        if (!upgrades->is_object()) return Fail("Game.Upgrades", "an object");
        for (auto it = upgrades->begin(); it != upgrades->end(); ++it) {
            const std::string path = "Game.Upgrades." + it.key();
            const auto type = UpgradeTypeFromName(it.key());
            if (!it->is_object()) return Fail(path, "an object");
            // An upgrade this version does not know is ignored like any unknown member.
            if (!type) continue;
            UpgradeData& entry = data.Upgrades[*type];
            if (!ReadInt(*it, path + ".Level", "Level", entry.Level)) return false;
            if (!ReadInt(*it, path + ".Cost", "Cost", entry.Cost)) return false;
        }
        return true;
    }

    // A stored value is {"Value": ...}; an object without "Value" keeps the default.
    const Json* StoredMember(const Json& owner, const std::string& path, const char* name, bool& ok) {
        ok = true;
        const Json* cell = Member(owner, name);
        if (!cell) return nullptr;
        if (!cell->is_object()) {
            ok = Fail(path, "an object");
            return nullptr;
        }
        return Member(*cell, "Value");
    }

    bool ReadInt(const Json& owner, const std::string& path, const char* name, StoredValue<int>& target) {
        bool ok = true;
        const Json* value = StoredMember(owner, path, name, ok);
        if (!ok) return false;
        if (!value) return true;
        const std::string valuePath = path + ".Value";
        constexpr auto Min = std::numeric_limits<int>::min();
        constexpr auto Max = std::numeric_limits<int>::max();
        if (value->is_number_integer() && !value->is_number_unsigned()) {
            const auto n = value->get<std::int64_t>();
            if (n < Min || n > Max) return Fail(valuePath, "a whole number that fits 32 bits");
            target.SetValue(static_cast<int>(n));
            return true;
        }
        if (value->is_number_unsigned()) {
            const auto n = value->get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(Max)) return Fail(valuePath, "a whole number that fits 32 bits");
            target.SetValue(static_cast<int>(n));
            return true;
        }
        if (value->is_number_float()) {
            const double d = value->get<double>();
            if (std::floor(d) != d || d < Min || d > Max) return Fail(valuePath, "a whole number that fits 32 bits");
            target.SetValue(static_cast<int>(d));
            return true;
        }
        return Fail(valuePath, "a whole number");
    }

    bool ReadBool(const Json& owner, const std::string& path, const char* name, StoredValue<bool>& target) {
        bool ok = true;
        const Json* value = StoredMember(owner, path, name, ok);
        if (!ok) return false;
        if (!value) return true;
        if (!value->is_boolean()) return Fail(path + ".Value", "true or false");
        target.SetValue(value->get<bool>());
        return true;
    }

    std::string& problem;
};

}  // namespace

std::string WriteSaveDocument(const SaveLoadData& data) {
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
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        problem = "the document: expected valid JSON";
        return nullptr;
    }
    auto data = std::make_unique<SaveLoadData>();
    Reader reader(problem);
    if (!reader.ReadRoot(root, *data)) return nullptr;
    return data;
}
