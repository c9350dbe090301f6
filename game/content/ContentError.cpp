#include "game/content/ContentError.h"

namespace {
std::string Line(const std::string& file, const std::string& fieldPath, const std::string& expected) {
    return file + ": " + (fieldPath.empty() ? std::string("(whole file)") : fieldPath) + ": expected " + expected;
}
}  // namespace

ContentError::ContentError(std::string file, std::string fieldPath, std::string expected)
    : std::runtime_error(Line(file, fieldPath, expected)),
      file(std::move(file)),
      fieldPath(std::move(fieldPath)),
      expected(std::move(expected)) {}
