#pragma once
// Names of the values of an input enumeration as scripts write them, found either way round
// (any letter case when read).

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

/// True when two names are the same but for letter case.
bool NamesMatch(std::string_view a, std::string_view b);

/// The name at `index`, or `outside` past the end.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, std::size_t index, std::string_view outside) {
    return index < N ? names[index] : outside;
}

/// The index of `name` among names[first..], or `missing`.
template <std::size_t N>
std::size_t IndexOfName(const std::array<std::string_view, N>& names, std::string_view name, std::size_t first, std::size_t missing) {
    for (std::size_t i = first; i < N; ++i)
        if (NamesMatch(names[i], name)) return i;
    return missing;
}

}  // namespace engine
