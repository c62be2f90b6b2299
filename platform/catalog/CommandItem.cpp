/*
 * Ties an identifier, built once at construction, to a callable that Execute runs.
 */
#include <tessaline/platform/catalog/CommandItem.h>

#include <utility>

#include <tessaline/platform/system/UID.h>

namespace tesl {

Ref<CommandItem> CommandItem::Create(const Text& classId, Long subType, std::function<void()> action) {
    return MakeRef<CommandItem>(classId, subType, std::move(action));
}

CommandItem::CommandItem(const Text& classId, Long subType, std::function<void()> action)
    : id_(UID::Create(classId, subType)), action_(std::move(action)) {}

void CommandItem::Execute() {
    // Calling an empty std::function would throw, so a command without an action does nothing.
    if (action_) action_();
}

}  // namespace tesl
