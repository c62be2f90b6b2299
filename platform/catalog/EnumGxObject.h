/*
 * Holds a list of catalog objects taken over at construction, together with a position that Reset
 * returns to the front without touching the list.
 */
#pragma once
#include <utility>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IEnumGxObject.h>

namespace tesl TESL_API {

class TESL_API EnumGxObject final : public IEnumGxObject {
public:
    static Ref<EnumGxObject> Create(std::vector<Ref<IGxObject>> objects);
    explicit EnumGxObject(std::vector<Ref<IGxObject>> objects) : objects_(std::move(objects)) {}

    Ref<IGxObject> Next() override;
    void Reset() override { next_ = 0; }

private:
    std::vector<Ref<IGxObject>> objects_;
    std::size_t next_ = 0;
};

}  // namespace tesl
