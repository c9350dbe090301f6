#include "game/content/ContentNode.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

std::string Escape(const std::string& key) {
    // JSON pointer escaping: '~' and '/' inside a member name.
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string Range(double min, double max) {
    std::ostringstream text;
    text << "from " << min << " to " << max;
    return text.str();
}

}  // namespace

nlohmann::ordered_json ContentNode::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "", "a readable file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(buffer.str());
        if (!parsed.is_object()) throw ContentError(file.string(), "", "a JSON object");
        return parsed;
    } catch (const nlohmann::json::parse_error& e) {
        std::string reason = e.what();
        if (const auto colon = reason.find("] "); colon != std::string::npos) reason = reason.substr(colon + 2);
        throw ContentError(file.string(), "", "valid JSON (" + reason + ")");
    }
}

ContentNode::ContentNode(std::string file, const nlohmann::ordered_json& value, std::string path)
    : file(std::move(file)), value(value), path(std::move(path)) {
    if (!value.is_object()) throw ContentError(this->file, this->path, "an object");
}

const nlohmann::ordered_json* ContentNode::Member(const char* key) const {
    auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

void ContentNode::Fail(const char* key, const std::string& expected) const {
    throw ContentError(file, path + "/" + Escape(key), expected);
}

void ContentNode::ExpectOnly(std::initializer_list<const char*> known) const {
    for (auto it = value.begin(); it != value.end(); ++it) {
        bool found = false;
        for (const char* name : known) found = found || it.key() == name;
        if (found) continue;
        std::string names;
        for (const char* name : known) names += (names.empty() ? "" : ", ") + std::string(name);
        throw ContentError(file, path + "/" + Escape(it.key()),
                           "no such member (known here: " + (names.empty() ? std::string("none") : names) + ")");
    }
}

std::optional<ContentNode> ContentNode::OptionalObject(const char* key) const {
    const nlohmann::ordered_json* member = Member(key);
    if (!member) return std::nullopt;
    if (!member->is_object()) Fail(key, "an object");
    return ContentNode(file, *member, path + "/" + Escape(key));
}

std::string ContentNode::Text(const char* key) const {
    const nlohmann::ordered_json* member = Member(key);
    if (!member || !member->is_string() || member->get<std::string>().empty()) Fail(key, "a non-empty text");
    return member->get<std::string>();
}

int ContentNode::WholeNumber(const char* key, int fallback, int min, int max) const {
    const nlohmann::ordered_json* member = Member(key);
    if (!member) return fallback;
    const std::string expected = "a whole number " + Range(min, max);
    if (!member->is_number()) Fail(key, expected);
    const double number = member->get<double>();
    if (std::floor(number) != number || number < min || number > max) Fail(key, expected);
    return static_cast<int>(number);
}

float ContentNode::Number(const char* key, float fallback, float min, float max) const {
    const nlohmann::ordered_json* member = Member(key);
    if (!member) return fallback;
    const std::string expected = "a number " + Range(min, max);
    if (!member->is_number()) Fail(key, expected);
    const double number = member->get<double>();
    if (!(number >= min && number <= max)) Fail(key, expected);
    return static_cast<float>(number);
}

bool ContentNode::Switch(const char* key, bool fallback) const {
    const nlohmann::ordered_json* member = Member(key);
    if (!member) return fallback;
    if (!member->is_boolean()) Fail(key, "true or false");
    return member->get<bool>();
}
