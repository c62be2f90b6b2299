#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// A list of file names with a cursor, as the host hands a folder's listing to a data source.
// The cursor starts before the first name.
struct TESL_API IFileNames : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Add", SlotKind::Method},  {"Reset", SlotKind::Method},       {"Next", SlotKind::Method},
        {"IsDirectory", SlotKind::Method}, {"Remove", SlotKind::Method},
    };
    // Appends a name, telling whether it names a folder.
    virtual void Add(const Text& name, const Boolean& isDirectory) = 0;
    // Moves the cursor before the first name.
    virtual void Reset() = 0;
    // The next name, or an empty text after the last.
    virtual Text Next() = 0;
    // Whether the name Next returned last is a folder; False when it returned none.
    virtual Boolean IsDirectory() = 0;
    // Takes the name Next returned last out of the list; the next Next returns the name after
    // it. Does nothing when Next returned none.
    virtual void Remove() = 0;
};

}  // namespace tesl
