#pragma once
// A vector lent for the length of a scope from a stock kept per thread, and given back empty
// with its storage: code on the frame path that needs a working list (and may run again inside
// itself, as activating objects does when an OnEnable activates more) allocates nothing once the
// stock has grown to what the deepest nesting needs.

#include <memory>
#include <vector>

namespace engine {

template <class T>
class ScratchVector {
public:
    ScratchVector() {
        std::vector<std::unique_ptr<std::vector<T>>>& stock = Stock();
        if (stock.empty()) {
            list = std::make_unique<std::vector<T>>();
        } else {
            list = std::move(stock.back());
            stock.pop_back();
        }
    }
    /// Gives the list back, emptied (so nothing it held lives on).
    ~ScratchVector() {
        list->clear();
        Stock().push_back(std::move(list));
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    /// The lent list (empty when lent).
    std::vector<T>& operator*() { return *list; }
    std::vector<T>* operator->() { return list.get(); }

private:
    static std::vector<std::unique_ptr<std::vector<T>>>& Stock() {
        thread_local std::vector<std::unique_ptr<std::vector<T>>> stock;
        return stock;
    }
    std::unique_ptr<std::vector<T>> list;
};

}  // namespace engine
