#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geodatabase/IFields.h>

namespace tesl TESL_API {

// The writable side of a field collection.
struct TESL_API IFieldsEdit : virtual IFields {
    static constexpr Slot kSlots[] = {{"AddField", SlotKind::Method}};
    // Appends the field itself, not a copy.
    virtual void AddField(const Ref<IField>& field) = 0;
};

}  // namespace tesl
