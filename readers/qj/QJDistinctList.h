#pragma once
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// A survey list that refuses an item equal to one it already holds. Equality is decided on a
// key made of exactly the values the entity's Equals compares, kept in a set, so that a file's
// reading stays linear however long the list grows. The list itself is shared with the
// iterators that show it.
template <class Element, class Key>
class DistinctList {
public:
    using List = std::vector<Ref<Element>>;

    // Appends the item unless an equal one is listed; says whether it was appended.
    bool Add(Ref<Element> item, Key key) {
        if (!keys_.insert(std::move(key)).second) return false;
        items_->push_back(std::move(item));
        return true;
    }

    const std::shared_ptr<List>& Items() const { return items_; }

private:
    std::shared_ptr<List> items_ = std::make_shared<List>();
    std::set<Key> keys_;
};

}  // namespace tesl
