/*
 * Checks field descriptions, geometry definitions and the ordered collection of fields, up to the
 * set of fields a feature class starts with. Objects are filled through their put_ methods and
 * then read back, mostly through the interfaces IField, IFields and IGeometryDef that refer to the
 * same objects. The collection shares its fields with the caller, so an edit made after adding is
 * seen through it.
 */
#include <tessaline/platform/geodatabase/Field.h>
#include <tessaline/platform/geodatabase/Fields.h>
#include <tessaline/platform/geodatabase/GeometryDef.h>
#include <tessaline/platform/geodatabase/RequiredFields.h>
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

// The one length also becomes the precision, and the scale is 3 whatever the type, text and
// geometry included. Nullability stays at its default, true.
Ref<Field> NewField(const Text& name, FieldType type, Long length) {
    Ref<Field> field = Field::Create();
    field->put_Name(name);
    field->put_Type(type);
    field->put_Length(length);
    field->put_Precision(length);
    field->put_Scale(3);
    return field;
}

TEST(Fields, ANewFieldAndItsEdits) {
    Ref<Field> field = Field::Create();
    EXPECT_EQ(field->Name(), "");
    // A new field already has a type and accepts nulls, so code that wants something else has to
    // set both.
    EXPECT_EQ(field->Type(), FieldTypeSmallInteger);
    EXPECT_EQ(field->Length(), 0);
    EXPECT_TRUE(field->IsNullable());
    EXPECT_FALSE(field->GeometryDef());

    field = NewField("TraverseOID", FieldTypeInteger, 6);
    field->put_IsNullable(false);
    const Ref<IField> read = field;
    EXPECT_EQ(read->Name(), "TraverseOID");
    EXPECT_EQ(read->Type(), FieldTypeInteger);
    EXPECT_EQ(read->Length(), 6);
    EXPECT_EQ(read->Precision(), 6);
    EXPECT_EQ(read->Scale(), 3);
    EXPECT_FALSE(read->IsNullable());
}

TEST(Fields, GeometryDefinition) {
    Ref<GeometryDef> definition = GeometryDef::Create();
    EXPECT_EQ(definition->GeometryType(), GeometryNull);
    EXPECT_FALSE(definition->HasZ());
    EXPECT_FALSE(definition->HasM());
    EXPECT_FALSE(definition->SpatialReference());

    const Ref<ISpatialReference> reference = CreateSpatialReferenceFromCode(26915);
    definition->put_GeometryType(GeometryPolyline);
    definition->put_HasM(true);
    definition->put_SpatialReference(reference);
    Ref<Field> shape = NewField("SHAPE", FieldTypeGeometry, 0);
    shape->put_GeometryDef(definition);
    // The definition is reached through the field here. HasZ was never set and stays false beside
    // a true HasM, so neither flag implies the other.
    const Ref<IGeometryDef> read = shape->GeometryDef();
    EXPECT_EQ(read->GeometryType(), GeometryPolyline);
    EXPECT_FALSE(read->HasZ());
    EXPECT_TRUE(read->HasM());
    EXPECT_EQ(read->SpatialReference()->FactoryCode(), 26915);
}

TEST(Fields, CollectionKeepsOrderAndFindsByNameIgnoringCase) {
    Ref<Fields> fields = Fields::Create();
    fields->AddField(NewField("Station", FieldTypeDouble, 12));
    fields->AddField(NewField("AltName", FieldTypeString, 24));
    // Differs from the first name in case only and is still accepted: the collection does not
    // demand unique names. FindField then answers with the earlier of the two, position 0.
    fields->AddField(NewField("station", FieldTypeString, 5));
    const Ref<IFields> read = fields;
    EXPECT_EQ(read->FieldCount(), 3);
    EXPECT_EQ(read->Field(1)->Name(), "AltName");
    EXPECT_EQ(read->FindField("ALTNAME"), 1);
    EXPECT_EQ(read->FindField("Station"), 0);
    // An unknown name gives -1 and no error, so the result has to be tested before it is used as a
    // position.
    EXPECT_EQ(read->FindField("Elevation"), -1);
    // Positions count from 0, so with three fields -1 and 3 are the nearest ones outside the
    // range.
    for (const Long index : {-1, 3}) EXPECT_EQ(ErrorNumberOf([&] { read->Field(index); }), 9) << index;
    // A null field is refused with an error, and the count below shows that no empty entry was
    // left behind.
    EXPECT_EQ(ErrorNumberOf([&] { fields->AddField(Ref<IField>()); }), 91);
    EXPECT_EQ(read->FieldCount(), 3);
}

TEST(Fields, AFieldIsSharedNotCopied) {
    Ref<Fields> fields = Fields::Create();
    Ref<Field> field = NewField("Gage", FieldTypeString, 20);
    fields->AddField(field);
    // Changed after the field was added. Reusing one Field object for several entries would
    // therefore change them all.
    field->put_Length(40);
    EXPECT_EQ(fields->Field(0)->Length(), 40);
}

TEST(Fields, RequiredFieldsOfAFeatureClass) {
    const Ref<IFieldsEdit> fields = FeatureClassRequiredFields();
    // Asserted, not just expected, because the lines below read positions 0 and 1.
    ASSERT_EQ(fields->FieldCount(), 2);
    const Ref<IField> objectId = fields->Field(0);
    EXPECT_EQ(objectId->Name(), "OBJECTID");
    EXPECT_EQ(objectId->Type(), FieldTypeOID);
    EXPECT_FALSE(objectId->IsNullable());
    const Ref<IField> shape = fields->Field(1);
    EXPECT_EQ(shape->Name(), "SHAPE");
    EXPECT_EQ(shape->Type(), FieldTypeGeometry);
    ASSERT_TRUE(shape->GeometryDef());
    // The shape field comes with a geometry definition but without a coordinate system, which is
    // left to the caller to set.
    EXPECT_FALSE(shape->GeometryDef()->SpatialReference());

    fields->AddField(NewField("FileName", FieldTypeString, 24));
    EXPECT_EQ(fields->FieldCount(), 3);
    // Each call builds a collection of its own: the field added above makes three there, while a
    // new call still gives two.
    EXPECT_EQ(FeatureClassRequiredFields()->FieldCount(), 2);
}

}  // namespace
}  // namespace tesl
