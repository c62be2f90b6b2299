#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Guid.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// An object that answers whether it supports an interface known only by its identifier:
// the interfaces of the host that this build has no type for.
struct TESL_API IInterfaceSupport : virtual IObject {
    virtual Boolean SupportsInterface(const Guid& iid) = 0;
};

// False for no object and for an object that does not say.
Boolean SupportsInterface(const Ref<IObject>& object, const Guid& iid);

}  // namespace tesl
