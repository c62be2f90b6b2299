#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Where an iterator's items live.
//   Copied: its own list of references, taken when it is filled; later changes to the
//           owner's list do not show.
//   Live:   the owner's list itself, shared, so the iterator keeps the list alive however
//           long it is held and sees what the owner adds later.
enum class IteratorItems { Copied, Live };

// The iterator contract of every model collection, for any of the iterator interfaces.
// A new iterator stands on its first element; GetNext hands out the element there and
// advances, and after the last gives no object, staying at the end until Initialize.
// GetItem counts from IndexBase (0, or 1 for benchmarks and gages), does not move the
// position and raises run-time error 9 outside the collection. An iterator that was never
// filled is a valid empty one.
//
// Concrete iterators derive from it and fill it once, right after creation, choosing
// which items to keep: Copied iterators through Add or the list constructor, Live
// iterators through Share or the shared-list constructor.
template <class Iterator, class Element, Long IndexBase, IteratorItems Items>
class SurveyIterator : public Iterator {
    static_assert(IndexBase == 0 || IndexBase == 1, "GetItem counts from 0 or from 1");

public:
    using List = std::vector<Ref<Element>>;

    void Initialize() override { position_ = 0; }

    Ref<Element> GetNext() override {
        const List& items = list();
        if (position_ >= items.size()) return {};
        return items[position_++];
    }

    Ref<Element> GetItem(const Long& Index) override {
        const List& items = list();
        // Widened so that the lowest Long minus the base cannot overflow.
        const std::int64_t at = std::int64_t{Index} - IndexBase;
        if (at < 0 || at >= static_cast<std::int64_t>(items.size())) RaiseRuntimeError(SubscriptOutOfRange);
        return items[static_cast<std::size_t>(at)];
    }

    Long Size() override { return static_cast<Long>(list().size()); }

protected:
    SurveyIterator()
        requires(Items == IteratorItems::Copied)
    = default;

    explicit SurveyIterator(List items)
        requires(Items == IteratorItems::Copied)
        : items_(std::move(items)) {}

    void Add(Ref<Element> item)
        requires(Items == IteratorItems::Copied)
    {
        items_.push_back(std::move(item));
    }

    // No list at all stands for an empty one of the iterator's own.
    explicit SurveyIterator(std::shared_ptr<List> items = nullptr)
        requires(Items == IteratorItems::Live)
    {
        Share(std::move(items));
    }

    void Share(std::shared_ptr<List> items)
        requires(Items == IteratorItems::Live)
    {
        items_ = items ? std::move(items) : std::make_shared<List>();
    }

private:
    const List& list() const {
        if constexpr (Items == IteratorItems::Live) {
            return *items_;
        } else {
            return items_;
        }
    }

    std::conditional_t<Items == IteratorItems::Live, std::shared_ptr<List>, List> items_;
    // Index of the element the next GetNext hands out.
    std::size_t position_ = 0;
};

}  // namespace tesl
