/*
 * Queries the object for IInterfaceSupport first, so the call is skipped when that yields no
 * object.
 */
#include <tessaline/platform/automation/SupportsInterface.h>

namespace tesl {

Boolean SupportsInterface(const Ref<IObject>& object, const Guid& iid) {
    const Ref<IInterfaceSupport> support = query<IInterfaceSupport>(object);
    return support && support->SupportsInterface(iid);
}

}  // namespace tesl
