#pragma once
// Small helpers for the physics world's record lists.

#include <algorithm>
#include <memory>
#include <vector>

namespace engine::detail {

/// Swap-removes record `r` (at r.index) from an owning list, fixing the moved record's index.
template <class R>
std::unique_ptr<R> TakeOut(std::vector<std::unique_ptr<R>>& list, R& r) {
    const std::size_t i = r.index;
    std::unique_ptr<R> owned = std::move(list[i]);
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
    return owned;
}

/// Removes the first element equal to `value`, keeping the order of the rest.
template <class T>
void EraseOne(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

/// Removes the first element equal to `value` by moving the last one into its place.
template <class T>
void SwapEraseOne(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return;
    *it = std::move(list.back());
    list.pop_back();
}

}  // namespace engine::detail
