#pragma once
#include <vector>

#include <tessaline/platform/automation/Variant.h>
#include <tessaline/platform/geodatabase/IFields.h>

namespace tesl {

// Which fields of a row QueryValues writes, worked out once for a field collection and a field
// map rather than for every row: the host makes every row buffer of a cursor from one field
// collection and leaves it as it is. A plan serves a row while the row's collection is the same
// object with the same field count; the cursor drops it when its field map changes.
class RowPlan {
public:
    // The table entry of a field the class's field table lacks.
    static constexpr int kNoSlot = -1;

    struct Field {
        Long index;  // the field's place in the row
        Text name;
        int slot;  // the cursor's table entry for the name, or kNoSlot
        // The map's element for this field could not be read as a number: writing the row
        // stops here and reads it again, raising what it raised.
        bool badMapElement;
    };

    bool Serves(const Ref<IFields>& fields, Long count) const {
        return fields_.shared() == fields.shared() && count_ == count;
    }

    // Every field the map wants that is neither the object id nor the shape, in field order,
    // without slots yet. A map element that is not a number ends the plan with a field marked
    // bad, and the plan then serves no row, so the next row meets the same element again.
    void Make(const Ref<IFields>& fields, Long count, const VariantArray& map);
    void Drop();

    std::vector<Field>& Fields() { return wanted_; }

private:
    Ref<IFields> fields_;
    Long count_ = -1;
    std::vector<Field> wanted_;
};

}  // namespace tesl
