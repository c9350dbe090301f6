#pragma once
// Reads one JSON object of a content file, field by field, and turns every mistake into a
// ContentError that names the file, the field and what was expected. Members the reader does
// not know are mistakes too (a misspelt setting would otherwise be ignored without a word).

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/ContentError.h"

class ContentNode {
public:
    /// Reads and parses `file`; a missing or unparseable file, or one that is not a JSON
    /// object, is a ContentError.
    static nlohmann::ordered_json LoadFile(const std::filesystem::path& file);

    /// The object `value` found at `path` of `file`; not an object is a ContentError.
    ContentNode(std::string file, const nlohmann::ordered_json& value, std::string path = "");

    /// Fails on the first member whose name is not in `known`.
    void ExpectOnly(std::initializer_list<const char*> known) const;
    /// The object member `key`, or nothing when absent.
    std::optional<ContentNode> OptionalObject(const char* key) const;
    /// The non-empty text member `key` (required).
    std::string Text(const char* key) const;
    /// The whole-number member `key` in min..max, or `fallback` when absent.
    int WholeNumber(const char* key, int fallback, int min, int max) const;
    /// The number member `key` in min..max, or `fallback` when absent.
    float Number(const char* key, float fallback, float min, float max) const;
    /// The true/false member `key`, or `fallback` when absent.
    bool Switch(const char* key, bool fallback) const;

    /// The file this node was read from.
    const std::string& File() const { return file; }
    /// This node's JSON pointer inside the file.
    const std::string& Path() const { return path; }

private:
    const nlohmann::ordered_json* Member(const char* key) const;
    [[noreturn]] void Fail(const char* key, const std::string& expected) const;

    std::string file;
    const nlohmann::ordered_json& value;
    std::string path;
};
