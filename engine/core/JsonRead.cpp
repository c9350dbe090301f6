#include "engine/core/JsonRead.h"

#include <unordered_map>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Builds the value from the parser's events. The library's own builder looks every member
// name up linearly in the ordered object (quadratic in the member count) and has no depth
// limit; this one keeps an index of names per open object and stops at `maxDepth`.
class Builder : public nlohmann::json_sax<Json> {
public:
    explicit Builder(std::size_t maxDepth) : maxDepth(maxDepth) {}

    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(number_integer_t value) override { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)); }
    bool string(string_t& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        Level& level = open.back();
        auto& members = static_cast<Json::object_t::Container&>(level.value->get_ref<Json::object_t&>());
        auto [at, added] = level.names.try_emplace(name, members.size());
        if (added) members.emplace_back(std::move(name), nullptr);
        slot = &members[at->second].second;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        problem = "is not valid JSON (at byte " + std::to_string(position) + ")";
        // Error 406 is a number no double holds (1e400); the rest are syntax errors.
        fault.kind = error.id == 406 ? JsonFault::Kind::NumberOutOfRange : JsonFault::Kind::NotJson;
        fault.parserReason = error.what();
        if (const auto end = fault.parserReason.find("] "); end != std::string::npos)
            fault.parserReason = fault.parserReason.substr(end + 2);
        return false;
    }

    Json root;
    std::string problem;
    JsonFault fault;

private:
    struct Level {
        Json* value;
        std::unordered_map<std::string, std::size_t> names;  // member name -> position (objects only)
    };

    // Where the next value goes: the root, the end of the open array, or the slot of the last key.
    Json* Place(Json&& value) {
        if (open.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& container = *open.back().value;
        if (container.is_array()) {
            container.get_ref<Json::array_t&>().push_back(std::move(value));
            return &container.get_ref<Json::array_t&>().back();
        }
        *slot = std::move(value);
        return slot;
    }

    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json&& container) {
        if (open.size() >= maxDepth) {
            problem = "nests deeper than " + std::to_string(maxDepth) + " levels";
            fault.kind = JsonFault::Kind::TooDeep;
            return false;
        }
        // The containers on the stack never move: values are only added to the innermost one.
        open.push_back(Level{Place(std::move(container)), {}});
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::size_t maxDepth;
    std::vector<Level> open;
    Json* slot = nullptr;
};

}  // namespace

std::optional<nlohmann::ordered_json> ReadJson(std::string_view text, std::size_t maxDepth, std::string& problem,
                                               JsonFault& fault) {
    Builder builder(maxDepth);
    const bool ok = Json::sax_parse(text, &builder);
    if (!ok) {
        problem = builder.problem.empty() ? "is not valid JSON" : builder.problem;
        fault = std::move(builder.fault);
        return std::nullopt;
    }
    return std::move(builder.root);
}

std::optional<nlohmann::ordered_json> ReadJson(std::string_view text, std::size_t maxDepth, std::string& problem) {
    JsonFault ignored;
    return ReadJson(text, maxDepth, problem, ignored);
}

}  // namespace engine
