#pragma once
// The reader of content files, and at the same time their schema: a reader asks for each
// member once, at the read, with its type and range, and the node keeps track of what was
// asked. When the reader is done, the first member of the file that no one asked for is a
// ContentError (a misspelt setting would otherwise be ignored without a word). Every mistake
// names the file, the JSON pointer to the field ("/cars/3/kind") and what was expected.
//
//   LevelDescription level = ContentNode::ReadFile(folder, "levels/01.json", [](const ContentNode& root) {
//       LevelDescription read;
//       read.name = root.Text("name");
//       for (const ContentNode& car : root.OptionalObjects("cars", {0, 64}))
//           read.cars.push_back({car.Vec3("position", {-500.0, 500.0}), car.OneOf("kind", CarKinds)});
//       return read;
//   });

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFolder.h"

/// One allowed name of a one-of-names field and the value it stands for.
template <class E>
struct ContentChoice {
    /// The name as the file writes it.
    std::string_view name;
    /// What the name stands for.
    E value;
};

class ContentNode {
public:
    /// The numbers a field accepts, both ends included.
    struct Range {
        double min;
        double max;
    };
    /// How many elements an array may have, both ends included.
    struct Count {
        std::size_t min;
        std::size_t max;
    };

    /// Reads the file `relative` of `folder` (bounded, see ContentFile.h) with `read(root)` and
    /// returns what `read` returns. The file must hold a JSON object. After `read`, a member that
    /// was never asked for, anywhere in an object `read` opened, is a ContentError.
    template <class Reader>
    static auto ReadFile(const ContentFolder& folder, const std::filesystem::path& relative, Reader&& read) {
        return Finish(OpenFile(folder, relative), std::forward<Reader>(read));
    }
    /// The same over JSON held in memory (the node keeps its own copy); `name` names it in
    /// errors. References need `folder`; without one they are ContentErrors.
    template <class Reader>
    static auto ReadJson(std::string name, nlohmann::ordered_json json, Reader&& read,
                         std::optional<ContentFolder> folder = std::nullopt) {
        return Finish(OpenJson(std::move(name), std::move(json), std::move(folder)), std::forward<Reader>(read));
    }

    /// The object member `key` (required).
    ContentNode Object(std::string_view key) const;
    /// The object member `key`, or nothing when absent.
    std::optional<ContentNode> OptionalObject(std::string_view key) const;
    /// The array member `key` of `count` objects (required); each is read like an object member.
    std::vector<ContentNode> Objects(std::string_view key, Count count) const;
    /// The array member `key` of `count` objects, or none when absent.
    std::vector<ContentNode> OptionalObjects(std::string_view key, Count count) const;

    /// The non-empty text member `key` (required).
    std::string Text(std::string_view key) const;
    /// The non-empty text member `key`, or `fallback` when absent.
    std::string Text(std::string_view key, std::string fallback) const;
    /// The number member `key` in `range` (required).
    float Number(std::string_view key, Range range) const;
    /// The number member `key` in `range`, or `fallback` when absent.
    float Number(std::string_view key, Range range, float fallback) const;
    /// The whole-number member `key` in `range` (required).
    int WholeNumber(std::string_view key, Range range) const;
    /// The whole-number member `key` in `range`, or `fallback` when absent.
    int WholeNumber(std::string_view key, Range range, int fallback) const;
    /// The true/false member `key` (required).
    bool Switch(std::string_view key) const;
    /// The true/false member `key`, or `fallback` when absent.
    bool Switch(std::string_view key, bool fallback) const;
    /// The member `key` as [x, y, z], each in `range` (required).
    glm::vec3 Vec3(std::string_view key, Range range) const;
    /// The member `key` as [x, y, z], each in `range`, or `fallback` when absent.
    glm::vec3 Vec3(std::string_view key, Range range, glm::vec3 fallback) const;
    /// The colour member `key`: [r, g, b] or [r, g, b, a] with channels in 0..1, or "#rrggbb" (required).
    engine::Color Color(std::string_view key) const;
    /// The colour member `key`, or `fallback` when absent.
    engine::Color Color(std::string_view key, engine::Color fallback) const;

    /// The member `key`, one of the names of `choices`, as the value it stands for (required).
    template <class E>
    E OneOf(std::string_view key, const std::vector<ContentChoice<E>>& choices) const {
        return choices[ChoiceIndex(key, NamesOf(choices), nullptr)].value;
    }
    /// The member `key`, one of the names of `choices`, or `fallback` when absent.
    template <class E>
    E OneOf(std::string_view key, const std::vector<ContentChoice<E>>& choices, E fallback) const {
        bool present = false;
        const std::size_t index = ChoiceIndex(key, NamesOf(choices), &present);
        return present ? choices[index].value : fallback;
    }

    /// The member `key` naming another content file of the subfolder `folder` ("cars"), written
    /// "hatchback", "hatchback.json" or "cars/hatchback.json"; the file must exist there and may
    /// not lead out of it. Returns its path inside the content folder ("cars/hatchback.json").
    std::filesystem::path Reference(std::string_view key, std::string_view folder) const;
    /// The same, or nothing when absent.
    std::optional<std::filesystem::path> OptionalReference(std::string_view key, std::string_view folder) const;

    /// Stops the read with a ContentError at member `key` of this node: for checks across
    /// fields ("the end of the fog past its start").
    [[noreturn]] void Fail(std::string_view key, const std::string& expected) const;

    /// The file this node was read from.
    const std::string& File() const;
    /// This node's JSON pointer inside the file ("" for the whole file).
    const std::string& Path() const { return path; }

private:
    struct Document;
    using Json = nlohmann::ordered_json;

    ContentNode(std::shared_ptr<Document> document, const Json* value, std::string path);

    static ContentNode OpenFile(const ContentFolder& folder, const std::filesystem::path& relative);
    static ContentNode OpenJson(std::string name, Json json, std::optional<ContentFolder> folder);
    template <class Reader>
    static auto Finish(const ContentNode& root, Reader&& read) {
        if constexpr (std::is_void_v<std::invoke_result_t<Reader&&, const ContentNode&>>) {
            std::forward<Reader>(read)(root);
            root.ExpectOnlyAskedMembers();
        } else {
            auto result = std::forward<Reader>(read)(root);
            root.ExpectOnlyAskedMembers();
            return result;
        }
    }
    // Fails on the first member, in file order, of an opened object that was never asked for.
    void ExpectOnlyAskedMembers() const;

    template <class E>
    static std::vector<std::string_view> NamesOf(const std::vector<ContentChoice<E>>& choices) {
        std::vector<std::string_view> names;
        for (const ContentChoice<E>& choice : choices) names.push_back(choice.name);
        return names;
    }
    std::size_t ChoiceIndex(std::string_view key, const std::vector<std::string_view>& names, bool* present) const;

    // The member `key` (nullptr when absent), noted as asked for.
    const Json* Member(std::string_view key) const;
    // The object at `value` as a node of its own, at `childPath`.
    ContentNode Child(const Json& value, std::string childPath) const;
    std::vector<ContentNode> ObjectsOf(std::string_view key, const Json& array, Count count) const;
    std::string TextOf(std::string_view key, const Json* member) const;
    float NumberOf(std::string_view key, const Json& member, Range range) const;
    int WholeNumberOf(std::string_view key, const Json& member, Range range) const;
    glm::vec3 Vec3Of(std::string_view key, const Json& member, Range range) const;
    engine::Color ColorOf(std::string_view key, const Json& member) const;
    std::filesystem::path ReferenceOf(std::string_view key, const Json& member, std::string_view folder) const;
    std::string PathOf(std::string_view key) const;

    std::shared_ptr<Document> document;
    const Json* value;
    std::string path;
};
