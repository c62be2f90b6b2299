/*
 * Implements the IArray list over a vector that only grows, so an element keeps its index.
 */
#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/system/IArray.h>

namespace tesl TESL_API {

// A new array is empty.
class TESL_API ObjectArray final : public IArray {
public:
    static Ref<ObjectArray> Create() { return MakeRef<ObjectArray>(); }

    Long Count() override { return static_cast<Long>(elements_.size()); }
    Ref<IObject> Element(const Long& index) override;
    // Nothing is checked here: the same object added twice takes two places.
    void Add(const Ref<IObject>& object) override { elements_.push_back(object); }

private:
    std::vector<Ref<IObject>> elements_;
};

}  // namespace tesl
