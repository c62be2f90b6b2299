#pragma once
#include <unordered_map>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IGxCatalog.h>
#include <tessaline/platform/catalog/IGxObject.h>

namespace tesl TESL_API {

// The catalog tree, holding the objects its driver adds. Full names are matched exactly;
// several objects may carry one name.
class TESL_API GxCatalog final : public IGxCatalog {
public:
    static Ref<GxCatalog> Create();

    Ref<IObject> GetObjectFromFullName(const Text& name, Long& numFound) override;

    // Adds the object under its full name, after the objects that already carry that name.
    void Add(const Ref<IGxObject>& object);

private:
    std::unordered_map<Text, std::vector<Ref<IGxObject>>> byName_;
};

}  // namespace tesl
