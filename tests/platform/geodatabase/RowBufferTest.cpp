/*
 * Checks a row buffer, which holds one value for each field of the collection it is created with.
 * Slots start out Empty, take values by position and raise an error for positions outside the
 * fields. A write that runs out of memory must leave the old value in place, which is tested by
 * making an allocation fail during the write and then repeating it with memory available.
 */
#include <tessaline/platform/geodatabase/Field.h>
#include <tessaline/platform/geodatabase/RequiredFields.h>
#include <tessaline/platform/geodatabase/RowBuffer.h>

#include <gtest/gtest.h>

#include <new>

#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/automation/FailingAllocation.h"

namespace tesl {
namespace {

// The required fields take positions 0 and 1 and Station takes 2, so the valid positions in these
// tests are 0 to 2.
Ref<IFields> ThreeFields() {
    const Ref<IFieldsEdit> fields = FeatureClassRequiredFields();
    Ref<Field> station = Field::Create();
    station->put_Name("Station");
    station->put_Type(FieldTypeDouble);
    fields->AddField(station);
    return fields;
}

TEST(RowBuffer, ValuesNeverWrittenAreEmptyNotNull) {
    const Ref<IRowBuffer> row = RowBuffer::Create(ThreeFields());
    EXPECT_EQ(row->Fields()->FieldCount(), 3);
    for (Long i = 0; i < 3; ++i) {
        EXPECT_TRUE(row->Value(i).IsEmpty()) << i;
        EXPECT_FALSE(row->Value(i).IsNull()) << i;
    }
    // A Null that was written is a value of its own and must stay distinct from a slot that was
    // never written.
    row->put_Value(2, Variant::Null());
    EXPECT_TRUE(row->Value(2).IsNull());
    EXPECT_FALSE(row->Value(2).IsEmpty());
    row->put_Value(2, 10.5);
    EXPECT_EQ(row->Value(2).AsDouble(), 10.5);
    // Slot 0 belongs to the object ID field and still takes a text: the buffer does not hold a
    // value to its field's type. Slot 1 stays Empty, so a write touches its own slot only.
    row->put_Value(0, Text("kept"));
    EXPECT_EQ(row->Value(0).AsText(), "kept");
    EXPECT_TRUE(row->Value(1).IsEmpty());
}

TEST(RowBuffer, PositionsOutsideTheFieldsRaiseSubscriptOutOfRange) {
    const Ref<IRowBuffer> row = RowBuffer::Create(ThreeFields());
    for (const Long index : {-1, 3}) {
        EXPECT_EQ(ErrorNumberOf([&] { row->Value(index); }), 9) << index;
        EXPECT_EQ(ErrorNumberOf([&] { row->put_Value(index, Long{1}); }), 9) << index;
    }
}

// A text or an array whose copy runs out of memory leaves the slot as it was, an Empty one
// included, and the same write succeeds once memory is there.
TEST(RowBuffer, ASlotThatCannotTakeACopyKeepsWhatItHeld) {
    // Longer than a text kept inside the string itself, so copying it allocates.
    const Text longText(100, 'x');
    const Variant array(VariantArray(vbVariant, 0, {Variant(longText)}));
    struct Case {
        const char* what;
        Variant before;
        Variant written;
    };
    const Case cases[] = {
        {"a text into an Empty slot", Variant(), Variant(longText)},
        {"an array into an Empty slot", Variant(), array},
        {"a text over a number", Variant(Long{7}), Variant(longText)},
        {"a text over a text", Variant(Text(50, 'o')), Variant(longText)},
        {"an array over an array", Variant(VariantArray(vbVariant, 1, {Variant(Text(50, 'o'))})), array},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<IRowBuffer> row = RowBuffer::Create(ThreeFields());
        // An Empty case writes nothing, so its slot is in the state a new row gives it.
        if (!c.before.IsEmpty()) row->put_Value(2, c.before);
        // The failure is armed only after the row and its old value are in place, and it is
        // switched off right after the write, because the checks below need memory themselves.
        counted = 0;
        failing = 0;
        EXPECT_THROW(Counted([&] { row->put_Value(2, c.written); }), std::bad_alloc);
        failing = -1;
        const Variant kept = row->Value(2);
        // The type is settled first, since the reads below fit only a text or an array.
        ASSERT_EQ(kept.Type(), c.before.Type());
        if (kept.Type() == vbString) {
            EXPECT_EQ(kept.AsText(), c.before.AsText());
        }
        // vbArray is a flag joined to the element type, so it is tested with a mask. The old array
        // starts at 1 and the new one at 0, which makes the lower bound tell which of them is in
        // the slot.
        if (kept.Type() & vbArray) {
            EXPECT_EQ(kept.AsArray().LBound(), 1);
        }

        row->put_Value(2, c.written);
        EXPECT_EQ(row->Value(2).Type(), c.written.Type());
    }
}

TEST(RowBuffer, NeedsAFieldCollection) {
    // The missing collection is reported on creation, not at the first access to a value.
    EXPECT_EQ(ErrorNumberOf([] { RowBuffer::Create(Ref<IFields>()); }), 91);
}

}  // namespace
}  // namespace tesl
