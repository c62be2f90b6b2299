#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/SupportsInterface.h>
#include <tessaline/platform/catalog/IGxObject.h>

namespace tesl TESL_API {

// A catalog object as the catalog's driver describes it: its full name, its parent and the
// identifiers of the host interfaces it supports. A refresh is only counted: the object has
// no source of its own to read again.
class TESL_API GxObject final : public IGxObject, public IInterfaceSupport {
public:
    static Ref<GxObject> Create(Text fullName, Ref<IGxObject> parent = nullptr, std::vector<Guid> interfaces = {});
    GxObject(Text fullName, Ref<IGxObject> parent, std::vector<Guid> interfaces);

    Text FullName() override { return fullName_; }
    Ref<IGxObject> Parent() override { return parent_; }
    void Refresh() override { ++refreshCount_; }

    Boolean SupportsInterface(const Guid& iid) override;

    int RefreshCount() const noexcept { return refreshCount_; }

private:
    Text fullName_;
    Ref<IGxObject> parent_;
    std::vector<Guid> interfaces_;
    int refreshCount_ = 0;
};

}  // namespace tesl
