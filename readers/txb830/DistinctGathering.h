#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <tessaline/platform/automation/Ref.h>
#include <tessaline/readers/entities/EqualsKeys.h>

namespace tesl {

// What a gathering kept, the first of equal items in the order met, and how many items it
// left out as equal to one kept before them.
template <class Element>
struct DistinctItems {
    std::shared_ptr<std::vector<Ref<Element>>> items = std::make_shared<std::vector<Ref<Element>>>();
    Long duplicates = 0;
};

// Gathers the item (a Ref<Item>) that take gives for each source (none for no object), keeping the first of
// items that its Equals finds equal. An item is compared only with the kept items of its key,
// made of the values Equals compares, so a gathering stays linear however many items share a
// name; an item without a key equals nothing and is kept.
template <class Element, class Item, class Source, class Take>
DistinctItems<Element> GatherDistinct(const std::vector<Source>& sources, Take take) {
    using Key = typename decltype(EqualsKeyOf(std::declval<Item&>()))::value_type;
    DistinctItems<Element> gathered;
    std::map<Key, std::vector<Ref<Item>>> kept;
    for (const Source& source : sources) {
        const Ref<Item> item = take(source);
        if (!item) continue;
        if (const auto key = EqualsKeyOf(*item)) {
            std::vector<Ref<Item>>& sameKey = kept[*key];
            bool equal = false;
            for (const Ref<Item>& element : sameKey) {
                if ((equal = element->Equals(item))) break;
            }
            if (equal) {
                ++gathered.duplicates;
                continue;
            }
            sameKey.push_back(item);
        }
        gathered.items->push_back(item);
    }
    return gathered;
}

}  // namespace tesl
