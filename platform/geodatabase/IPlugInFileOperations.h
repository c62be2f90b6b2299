/*
 * Pairs each file operation on a dataset with a question that tells whether it is available. Copy
 * and Delete answer nothing, so a failure has no return value to show it, while Rename hands back
 * a name.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/geodatabase/IWorkspace.h>

namespace tesl TESL_API {

// Copying, deleting and renaming a dataset's files.
struct TESL_API IPlugInFileOperations : virtual IObject {
    // Each question stands directly before its operation, as in the methods below.
    static constexpr Slot kSlots[] = {
        {"CanCopy", SlotKind::Method},   {"Copy", SlotKind::Method},   {"CanDelete", SlotKind::Method},
        {"Delete", SlotKind::Method},    {"CanRename", SlotKind::Method}, {"Rename", SlotKind::Method},
    };
    virtual Boolean CanCopy() = 0;
    // The target is a name together with a workspace, so a copy can go to another folder than its
    // source.
    virtual void Copy(const Text& copyName, const Ref<IWorkspace>& copyWorkspace) = 0;
    virtual Boolean CanDelete() = 0;
    virtual void Delete() = 0;
    virtual Boolean CanRename() = 0;
    // Answers the new name.
    virtual Text Rename(const Text& newName) = 0;
};

}  // namespace tesl
