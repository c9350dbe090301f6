#pragma once
// A content file the game cannot use. The message is one line: the file, the JSON pointer to
// the field inside it, and what was expected there. The program stops with it.

#include <stdexcept>
#include <string>

class ContentError : public std::runtime_error {
public:
    /// `fieldPath` is a JSON pointer ("/mainScene/GameC/targetFrameRate"), empty for the whole
    /// file. The message escapes control characters and bad UTF-8 and shortens very long parts,
    /// so whatever a file holds, what() stays one readable line.
    ContentError(std::string file, std::string fieldPath, std::string expected);

    /// The file, as the program was given it.
    const std::string& File() const { return file; }
    /// The JSON pointer to the field; empty for the whole file.
    const std::string& FieldPath() const { return fieldPath; }
    /// What the field should have been.
    const std::string& Expected() const { return expected; }

private:
    std::string file;
    std::string fieldPath;
    std::string expected;
};
