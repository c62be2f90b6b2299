/*
 * Builds the row-writing plan in one pass. Make first drops the old plan and stores the collection
 * and count last, so a pass that stops early matches no row.
 */
#include <tessaline/datasource/cursors/RowPlan.h>

#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/geodatabase/IField.h>

namespace tesl {

void RowPlan::Make(const Ref<IFields>& fields, Long count, const VariantArray& map) {
    Drop();
    for (Long i = 0; i < count; ++i) {
        // The element is read before the field's type, so a bad one ends the plan even at a shape
        // field.
        bool unwanted = false;
        try {
            // Compared as a number: a map of doubles, reported when it was set, still serves.
            unwanted = map.Item(i).AsDouble() == -1;
        } catch (const ComError&) {
            wanted_.push_back({i, Text(), kNoSlot, true});
            return;
        }
        Ref<IField> field = fields->Field(i);
        const FieldType type = field->Type();
        if (type == FieldTypeOID || type == FieldTypeGeometry || unwanted) continue;
        wanted_.push_back({i, field->Name(), kNoSlot, false});
    }
    fields_ = fields;
    count_ = count;
}

void RowPlan::Drop() {
    fields_.reset();
    count_ = -1;
    wanted_.clear();
}

}  // namespace tesl
