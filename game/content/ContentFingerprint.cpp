/*
 * Lists the .json files under a folder, sorts their relative paths, then folds path and bytes of
 * each into one 64-bit hash, printed as hexadecimal text.
 */
#include "game/content/ContentFingerprint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <vector>

#include "game/content/ContentError.h"
#include "game/content/ContentFile.h"

namespace fs = std::filesystem;

std::string ContentFingerprint(const fs::path& contentDir) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(contentDir, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (it->is_regular_file(kind) && it->path().extension() == ".json") files.push_back(fs::relative(it->path(), contentDir, kind).generic_string());
    }
    if (error) throw ContentError(contentDir.string(), "", "a folder whose files can be listed (" + error.message() + ")");
    // The walk gives no fixed order and the hash depends on order, so without this sort equal
    // folders could differ.
    std::sort(files.begin(), files.end());

    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](const std::string& bytes) {
        for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
        // The bare 0xff cannot occur in valid UTF-8 text, so it separates path from content.
        hash = (hash ^ 0xffu) * 1099511628211ull;  // an end mark: "ab"+"c" and "a"+"bc" differ
    };
    for (const std::string& file : files) {
        mix(file);
        mix(ReadContentText(contentDir / file));
    }
    // Sixteen digits and the terminating null; %016llx pads small values with zeros.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}
