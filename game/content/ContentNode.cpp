/*
 * Gives readers typed, range-checked access to a JSON document and reports the first mistake as a
 * ContentError with its JSON pointer. OpenFile or OpenJson puts the document on the heap, and the
 * nodes made from it share that document and point into its JSON. Typed getters go through Member,
 * which records the name asked for, then hand the value to a checking helper such as NumberOf or
 * ColorOf. Once a reader has asked for everything it knows, ExpectOnlyAskedMembers compares those
 * records with the members present, so it has to come last.
 */
#include "game/content/ContentNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "game/content/ContentFile.h"

namespace fs = std::filesystem;

// What every node of one read shares: the file's name and JSON, and the names asked for at
// each object a reader opened (so the unasked ones can be found when the read is done).
struct ContentNode::Document {
    std::string file;
    Json root;
    // Empty for JSON opened without a folder; file references then fail.
    std::optional<ContentFolder> folder;
    // Keyed by the address of the object inside `root`, so `root` must not be changed or moved
    // once a node exists. The names keep the order in which they were first asked for.
    std::unordered_map<const Json*, std::vector<std::string>> asked;
};

namespace {

using Json = nlohmann::ordered_json;

// JSON pointer escaping of one member name: '~' and '/'.
std::string Escape(std::string_view key) {
    // "a/b~c" becomes "a~1b~0c", so a slash inside a name is not taken for a step down the path.
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string RangeText(ContentNode::Range range) {
    // A stream prints 1.0 as "1" and 0.5 as "0.5", where std::to_string would add trailing zeros.
    std::ostringstream text;
    text << "from " << range.min << " to " << range.max;
    return text.str();
}

std::string CountText(ContentNode::Count count) {
    // An exact count of 2 reads "2"; a minimum of 1 and a maximum of 8 read "1 to 8".
    if (count.min == count.max) return std::to_string(count.min);
    return std::to_string(count.min) + " to " + std::to_string(count.max);
}

// A short quote of a wrong value for an error line.
std::string Quote(const std::string& text) {
    // The cut counts bytes and may split a UTF-8 character; ContentError escapes the stray bytes
    // when it builds its message.
    constexpr std::size_t Longest = 40;
    return "'" + (text.size() > Longest ? text.substr(0, Longest) + "..." : text) + "'";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" as a colour, or nothing.
std::optional<engine::Color> HexColor(const std::string& text) {
    // The length test keeps the indexes below in bounds: the digit pairs stand at 1-2, 3-4 and
    // 5-6. "#ff8000" gives 255, 128 and 0.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = high * 16 + low;
    }
    return engine::ColorFromBytes(channels[0], channels[1], channels[2]);
}

// A file name of a content folder: letters, digits, '_', '-' and '.', not starting with '.'.
bool IsPlainName(std::string_view name) {
    // Together with the character set below, which has no slash, this keeps a name to one path
    // component and rules out "." and "..".
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

constexpr const char* ColorExpected = "a colour [r, g, b] or [r, g, b, a] with channels from 0 to 1, or \"#rrggbb\"";

}  // namespace

ContentNode::ContentNode(std::shared_ptr<Document> document, const Json* value, std::string path)
    : document(std::move(document)), value(value), path(std::move(path)) {
    // The parameters have been moved from by now, so the members are read through `this->`.
    if (!this->value->is_object()) throw ContentError(this->document->file, this->path, "an object");
    // Registers the object even if the reader asks it for nothing, so that its members are still
    // checked as unknown. Opening the same object twice keeps the names already recorded.
    this->document->asked.try_emplace(this->value);
}

ContentNode ContentNode::OpenFile(const ContentFolder& folder, const fs::path& relative) {
    // The containment check comes before the read, so a path leading outside is refused without
    // being opened.
    const fs::path file = folder.Inside(relative);
    Json json = ParseContentJson(file.string(), ReadContentText(file));
    if (!json.is_object()) throw ContentError(file.string(), "", "a JSON object");
    return OpenJson(file.string(), std::move(json), folder);
}

ContentNode ContentNode::OpenJson(std::string name, Json json, std::optional<ContentFolder> folder) {
    auto document = std::make_shared<Document>();
    document->file = std::move(name);
    document->root = std::move(json);
    document->folder = std::move(folder);
    // Taken before `document` is moved into the call, and after the JSON has reached its final
    // place. Moving the shared pointer does not move the document, so the address stays good.
    const Json* root = &document->root;
    return ContentNode(std::move(document), root, "");
}

const std::string& ContentNode::File() const { return document->file; }

std::string ContentNode::PathOf(std::string_view key) const { return path + "/" + Escape(key); }

// Does not return. Callers depend on that, since they dereference the member right after a failed
// check would have thrown.
void ContentNode::Fail(std::string_view key, const std::string& expected) const {
    throw ContentError(document->file, PathOf(key), expected);
}

const Json* ContentNode::Member(std::string_view key) const {
    // Names are recorded before the lookup, so an absent optional member still appears among the
    // known ones. This writes to the shared document although the method is const, so nodes of one
    // document must not be used from several threads at once.
    std::vector<std::string>& names = document->asked[value];
    if (std::find(names.begin(), names.end(), key) == names.end()) names.emplace_back(key);
    // Null means absent; a member holding JSON null gives a valid pointer and is left to the type
    // checks.
    const auto it = value->find(std::string(key));
    return it == value->end() ? nullptr : &*it;
}

// The child holds the shared document too, so it stays usable after its parent node is gone.
ContentNode ContentNode::Child(const Json& child, std::string childPath) const {
    return ContentNode(document, &child, std::move(childPath));
}

// Checks this node and what lies below it. Members that are read only after this call would be
// reported as unknown.
void ContentNode::ExpectOnlyAskedMembers() const {
    // Depth first in file order, so the error is the first unknown member a reader of the
    // file meets. Only objects a reader opened are checked: an unasked object was already
    // reported by its parent. For a file, the nesting cap of the read bounds the depth.
    struct Walk {
        const Document& document;
        void operator()(const Json& json, const std::string& at) const {
            if (json.is_array()) {
                // Arrays have no record of their own, so their elements are walked with the index
                // added to the path, as in "/cars/1". Plain values have no members and are
                // skipped.
                for (std::size_t i = 0; i < json.size(); ++i)
                    if (json[i].is_structured()) (*this)(json[i], at + "/" + std::to_string(i));
                return;
            }
            // Objects enter `asked` only through the node constructor, so a missing entry means
            // that no reader opened this one.
            const auto asked = document.asked.find(&json);
            if (!json.is_object() || asked == document.asked.end()) return;
            for (auto it = json.begin(); it != json.end(); ++it) {
                const std::string memberPath = at + "/" + Escape(it.key());
                const std::vector<std::string>& names = asked->second;
                // The name is tested before its value is walked, so an unknown member is reported
                // itself rather than something inside it.
                if (std::find(names.begin(), names.end(), it.key()) == names.end()) {
                    std::string known;
                    for (const std::string& name : names) known += (known.empty() ? "" : ", ") + name;
                    throw ContentError(document.file, memberPath,
                                       "no such member (known here: " + (known.empty() ? std::string("none") : known) + ")");
                }
                (*this)(it.value(), memberPath);
            }
        }
    };
    Walk{*document}(*value, path);
}

ContentNode ContentNode::Object(std::string_view key) const {
    const Json* member = Member(key);
    // A missing member and one of the wrong type give the same message.
    if (!member || !member->is_object()) Fail(key, "an object");
    return Child(*member, PathOf(key));
}

std::optional<ContentNode> ContentNode::OptionalObject(std::string_view key) const {
    const Json* member = Member(key);
    // Only absence counts as "not given"; an explicit null is present and fails the object check
    // below.
    if (!member) return std::nullopt;
    if (!member->is_object()) Fail(key, "an object");
    return Child(*member, PathOf(key));
}

std::vector<ContentNode> ContentNode::ObjectsOf(std::string_view key, const Json& array, Count count) const {
    const std::string expected = "an array of " + CountText(count) + " objects";
    // Both ends of the count are allowed.
    if (!array.is_array() || array.size() < count.min || array.size() > count.max) Fail(key, expected);
    std::vector<ContentNode> nodes;
    nodes.reserve(array.size());
    // An element that is no object fails in the node constructor, with its own path such as
    // "/cars/1" rather than that of the array.
    for (std::size_t i = 0; i < array.size(); ++i) nodes.push_back(Child(array[i], PathOf(key) + "/" + std::to_string(i)));
    return nodes;
}

std::vector<ContentNode> ContentNode::Objects(std::string_view key, Count count) const {
    const Json* member = Member(key);
    if (!member) Fail(key, "an array of " + CountText(count) + " objects");
    return ObjectsOf(key, *member, count);
}

std::vector<ContentNode> ContentNode::OptionalObjects(std::string_view key, Count count) const {
    const Json* member = Member(key);
    // An absent array gives an empty list even when `count.min` is above zero; the count binds
    // only an array that is present.
    if (!member) return {};
    return ObjectsOf(key, *member, count);
}

std::string ContentNode::TextOf(std::string_view key, const Json* member) const {
    if (!member || !member->is_string() || member->get_ref<const std::string&>().empty()) Fail(key, "a non-empty text");
    return member->get<std::string>();
}

std::string ContentNode::Text(std::string_view key) const { return TextOf(key, Member(key)); }

std::string ContentNode::Text(std::string_view key, std::string fallback) const {
    const Json* member = Member(key);
    // The fallback is returned unchecked, so it may be empty although a text in the file may not.
    return member ? TextOf(key, member) : fallback;
}

float ContentNode::NumberOf(std::string_view key, const Json& member, Range range) const {
    if (!member.is_number()) Fail(key, "a number " + RangeText(range));
    const double number = member.get<double>();
    // The range is tested on the double, before narrowing to float. Written as a negation, the
    // test also refuses NaN, for which both comparisons are false.
    if (!(number >= range.min && number <= range.max)) Fail(key, "a number " + RangeText(range));
    return static_cast<float>(number);
}

float ContentNode::Number(std::string_view key, Range range) const {
    const Json* member = Member(key);
    if (!member) Fail(key, "a number " + RangeText(range));
    return NumberOf(key, *member, range);
}

float ContentNode::Number(std::string_view key, Range range, float fallback) const {
    const Json* member = Member(key);
    // The range applies to the file's value only; a fallback may lie outside it.
    return member ? NumberOf(key, *member, range) : fallback;
}

int ContentNode::WholeNumberOf(std::string_view key, const Json& member, Range range) const {
    // The range is clamped to what an int holds, so the conversion below is always defined.
    range.min = std::max(range.min, static_cast<double>(std::numeric_limits<int>::min()));
    // A maximum of 1e12 becomes 2147483647 here, and the error text built next shows the clamped
    // range.
    range.max = std::min(range.max, static_cast<double>(std::numeric_limits<int>::max()));
    const std::string expected = "a whole number " + RangeText(range);
    if (!member.is_number()) Fail(key, expected);
    const double number = member.get<double>();
    // The value decides, not the spelling: 3.0 is accepted as 3, while 3.5 fails because its floor
    // is 3.
    if (std::floor(number) != number || !(number >= range.min && number <= range.max)) Fail(key, expected);
    return static_cast<int>(number);
}

int ContentNode::WholeNumber(std::string_view key, Range range) const {
    const Json* member = Member(key);
    if (!member) Fail(key, "a whole number " + RangeText(range));
    return WholeNumberOf(key, *member, range);
}

int ContentNode::WholeNumber(std::string_view key, Range range, int fallback) const {
    const Json* member = Member(key);
    return member ? WholeNumberOf(key, *member, range) : fallback;
}

bool ContentNode::Switch(std::string_view key) const {
    const Json* member = Member(key);
    // No conversion takes place: 0, 1 and "true" are refused.
    if (!member || !member->is_boolean()) Fail(key, "true or false");
    return member->get<bool>();
}

bool ContentNode::Switch(std::string_view key, bool fallback) const {
    const Json* member = Member(key);
    if (!member) return fallback;
    if (!member->is_boolean()) Fail(key, "true or false");
    return member->get<bool>();
}

void ContentNode::NumbersOf(std::string_view key, const Json& member, Range range, const std::string& expected,
                            float* out, std::size_t count) const {
    // The exact length is required, and `out` must have room for `count` floats. A bad component
    // throws after earlier ones were written, so callers use the result only on normal return.
    if (!member.is_array() || member.size() != count) Fail(key, expected);
    for (std::size_t i = 0; i < count; ++i) {
        const Json& number = member[i];
        if (!number.is_number()) Fail(key, expected);
        const double component = number.get<double>();
        if (!(component >= range.min && component <= range.max)) Fail(key, expected);
        out[i] = static_cast<float>(component);
    }
}

glm::vec3 ContentNode::Vec3Of(std::string_view key, const Json& member, Range range) const {
    glm::vec3 vector;
    // The vector starts without values; NumbersOf either fills all three components or throws.
    NumbersOf(key, member, range, "three numbers [x, y, z], each " + RangeText(range), &vector[0], 3);
    return vector;
}

glm::vec2 ContentNode::Vec2(std::string_view key, Range range, glm::vec2 fallback) const {
    const Json* member = Member(key);
    if (!member) return fallback;
    glm::vec2 vector;
    NumbersOf(key, *member, range, "two numbers [x, y], each " + RangeText(range), &vector[0], 2);
    return vector;
}

glm::vec3 ContentNode::Vec3(std::string_view key, Range range) const {
    const Json* member = Member(key);
    if (!member) Fail(key, "three numbers [x, y, z], each " + RangeText(range));
    return Vec3Of(key, *member, range);
}

glm::vec3 ContentNode::Vec3(std::string_view key, Range range, glm::vec3 fallback) const {
    const Json* member = Member(key);
    return member ? Vec3Of(key, *member, range) : fallback;
}

engine::Color ContentNode::ColorOf(std::string_view key, const Json& member) const {
    if (member.is_string()) {
        // A string is tried as "#rrggbb" only; colour names and the short form "#rgb" end in the
        // error below.
        if (const auto color = HexColor(member.get<std::string>())) return *color;
        Fail(key, ColorExpected);
    }
    if (!member.is_array() || member.size() < 3 || member.size() > 4) Fail(key, ColorExpected);
    // With three channels given, the fourth keeps its value from White.
    engine::Color color = engine::Colors::White;
    for (std::size_t i = 0; i < member.size(); ++i) {
        if (!member[i].is_number()) Fail(key, ColorExpected);
        const double channel = member[i].get<double>();
        if (!(channel >= 0.0 && channel <= 1.0)) Fail(key, ColorExpected);
        color[static_cast<int>(i)] = static_cast<float>(channel);
    }
    return color;
}

engine::Color ContentNode::Color(std::string_view key) const {
    const Json* member = Member(key);
    if (!member) Fail(key, ColorExpected);
    return ColorOf(key, *member);
}

engine::Color ContentNode::Color(std::string_view key, engine::Color fallback) const {
    const Json* member = Member(key);
    return member ? ColorOf(key, *member) : fallback;
}

std::size_t ContentNode::ChoiceIndex(std::string_view key, const std::vector<std::string_view>& names, bool* present) const {
    const Json* member = Member(key);
    // A null `present` makes the member required. Otherwise absence sets it to false and returns
    // 0, which is also the index of the first name, so the caller must look at `present` first.
    if (!member && present) {
        *present = false;
        return 0;
    }
    if (present) *present = true;
    std::string expected = "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) expected += (i ? ", " : "") + std::string(names[i]);
    if (!member || !member->is_string()) Fail(key, expected);
    const std::string& name = member->get_ref<const std::string&>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    // With the names car and truck, "truck" returns 1, while "bus" fails with "one of car, truck,
    // not 'bus'".
    Fail(key, expected + ", not " + Quote(name));
}

fs::path ContentNode::ReferenceOf(std::string_view key, const Json& member, std::string_view folder) const {
    const std::string subfolder(folder);
    const std::string expected = "the name of a file in " + subfolder + "/ (\"hatchback\", \"hatchback.json\" or \"" +
                                 subfolder + "/hatchback.json\")";
    if (!member.is_string()) Fail(key, expected);
    std::string_view name = member.get_ref<const std::string&>();
    // With the folder "cars", "cars/hatchback" and "hatchback" both leave "hatchback". Only one
    // prefix is removed, so "cars/../x" leaves "../x", which the name check refuses.
    if (const std::string prefix = subfolder + "/"; name.substr(0, prefix.size()) == prefix) name.remove_prefix(prefix.size());
    if (!IsPlainName(name)) Fail(key, expected + ", not " + Quote(std::string(member.get_ref<const std::string&>())));
    std::string fileName(name);
    // Only a final ".json" counts as the extension: "hatch.v2" becomes "hatch.v2.json".
    if (fs::path(fileName).extension() != ".json") fileName += ".json";
    const fs::path relative = fs::path(subfolder) / fileName;
    if (!document->folder) Fail(key, "no file reference here (this content has no folder)");
    // Existence is tested first, so a misspelt name is reported as "no file".
    if (const std::string problem = document->folder->NotAFile(relative); !problem.empty())
        Fail(key, "the name of an existing file in " + subfolder + "/ (" + relative.string() + " is " + problem + ")");
    // NotAFile follows links, so a link to a readable file elsewhere passes it; this test is what
    // refuses such a link.
    if (!document->folder->Contains(relative, subfolder))
        Fail(key, "a file inside " + subfolder + "/ (" + relative.string() + " leads out of it)");
    // The path is relative to the content folder, the form that OpenFile takes.
    return relative;
}

fs::path ContentNode::Reference(std::string_view key, std::string_view folder) const {
    const Json* member = Member(key);
    if (!member) Fail(key, "the name of a file in " + std::string(folder) + "/");
    return ReferenceOf(key, *member, folder);
}

std::optional<fs::path> ContentNode::OptionalReference(std::string_view key, std::string_view folder) const {
    const Json* member = Member(key);
    // Leaving the member out is the one way to give no reference; an empty string is present and
    // fails the name check.
    if (!member) return std::nullopt;
    return ReferenceOf(key, *member, folder);
}
