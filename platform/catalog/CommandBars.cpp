/*
 * Finds a command by comparing identifiers through SameUID in the order of adding; both flags are
 * ignored, and no match gives no object.
 */
#include <tessaline/platform/catalog/CommandBars.h>

#include <tessaline/platform/system/UID.h>

namespace tesl {

Ref<CommandBars> CommandBars::Create() { return MakeRef<CommandBars>(); }

Ref<ICommandItem> CommandBars::Find(const Ref<IUID>& identifier, Boolean, Boolean) {
    for (const Ref<ICommandItem>& item : items_) {
        if (SameUID(item->ID(), identifier)) return item;
    }
    return nullptr;
}

}  // namespace tesl
