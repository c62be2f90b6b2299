#include <tessaline/platform/geodatabase/Field.h>
#include <tessaline/platform/geodatabase/RequiredFields.h>
#include <tessaline/platform/geodatabase/RowBuffer.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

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
    row->put_Value(2, Variant::Null());
    EXPECT_TRUE(row->Value(2).IsNull());
    EXPECT_FALSE(row->Value(2).IsEmpty());
    row->put_Value(2, 10.5);
    EXPECT_EQ(row->Value(2).AsDouble(), 10.5);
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

TEST(RowBuffer, NeedsAFieldCollection) {
    EXPECT_EQ(ErrorNumberOf([] { RowBuffer::Create(Ref<IFields>()); }), 91);
}

}  // namespace
}  // namespace tesl
