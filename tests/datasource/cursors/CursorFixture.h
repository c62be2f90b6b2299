#pragma once
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include <tessaline/core/model/ISurvey.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/datasource/cursors/CursorCore.h>
#include <tessaline/platform/geodatabase/Field.h>
#include <tessaline/platform/geodatabase/Fields.h>
#include <tessaline/platform/geodatabase/IPlugInCursorHelper.h>
#include <tessaline/platform/geodatabase/RowBuffer.h>
#include <tessaline/readers/qj/QJSurvey.h>
#include "tests/core/reference/ReferenceFixture.h"

namespace tesl {

using FieldSpec = std::pair<const char*, FieldType>;

// A field collection of the given names and types, in order.
inline Ref<Fields> MakeFields(std::initializer_list<FieldSpec> specs) {
    Ref<Fields> fields = Fields::Create();
    for (const auto& [name, type] : specs) {
        Ref<Field> field = Field::Create();
        field->put_Name(name);
        field->put_Type(type);
        fields->AddField(field);
    }
    return fields;
}

// A field map as the host gives it: an array of 32-bit integers based at 0.
inline Variant FieldMap(std::vector<Long> elements) {
    std::vector<Variant> values(elements.begin(), elements.end());
    return VariantArray(vbLong, 0, std::move(values));
}

// A field map that wants every one of the fields.
inline Variant WantEvery(const Ref<IFields>& fields) { return FieldMap(std::vector<Long>(fields->FieldCount(), 0)); }

// A written value as a test states it: a double in the automation's text form, a 32-bit integer after
// "#", a 16-bit integer after "%", a text in quotes, a date as an ISO date, "Null", and "-" for a
// value never written.
inline Text Shown(const Variant& value) {
    switch (value.Type()) {
        case vbEmpty:
            return "-";
        case vbNull:
            return "Null";
        case vbDouble:
            return FormatNumber(value.AsDouble());
        case vbInteger:
            return "%" + FormatLong(value.AsLong());
        case vbLong:
            return "#" + FormatLong(value.AsLong());
        case vbString:
            return "\"" + value.AsText() + "\"";
        case vbDate:
            return FormatIsoDate(value.AsDate());
        default:
            return "?";
    }
}

// What the error dialog shows for one error reported by a cursor's member.
inline Text Reported(const char* procedure, const char* module, const Text& number, const char* description) {
    return Text("Record Call Stack Sequence - Bottom line is error line.\r\n\r\n\t") + procedure + " " + module +
           " \r\n\r\nError Number \r\n\t" + number + "\r\nDescription\r\n\t" + description + "\r\n\r\n";
}

// Every value of a row, in field order.
inline std::vector<Text> Shown(IRowBuffer& row) {
    std::vector<Text> shown;
    for (Long i = 0; i < row.Fields()->FieldCount(); ++i) shown.push_back(Shown(row.Value(i)));
    return shown;
}

// The rows a cursor gives from where it stands to its end, one row buffer each, with the
// object ids QueryValues answered.
struct Fetched {
    std::vector<Long> oids;
    std::vector<Ref<RowBuffer>> rows;
};

inline Fetched FetchRest(IPlugInCursorHelper& cursor, const Ref<IFields>& fields) {
    Fetched fetched;
    while (!cursor.IsFinished()) {
        Ref<RowBuffer> row = RowBuffer::Create(fields);
        fetched.oids.push_back(cursor.QueryValues(row));
        fetched.rows.push_back(row);
        try {
            cursor.NextRecord();
        } catch (const ComError& error) {
            EXPECT_STREQ(error.what(), kNoNextRecord);
            break;
        }
    }
    return fetched;
}

// The object id of the record the cursor stands on, or -1.
inline Long OidNow(IPlugInCursorHelper& cursor) {
    return cursor.QueryValues(RowBuffer::Create(MakeFields({{"OBJECTID", FieldTypeOID}})));
}

// The error NextRecord raises.
inline ComError NextRecordError(IPlugInCursorHelper& cursor) {
    try {
        cursor.NextRecord();
    } catch (const ComError& error) {
        return error;
    }
    return ComError(0, "", "nothing raised");
}

// A cursor of the class that wants every field, initialized over the items.
template <class Cursor, class Items>
Ref<Cursor> Started(const Items& items, const Ref<IFields>& fields) {
    Ref<Cursor> cursor = Cursor::Create();
    cursor->put_FieldMap(WantEvery(fields));
    cursor->Initialize(items, 0);
    return cursor;
}

// Whether the cursor is of the class.
template <class Cursor>
bool Is(const Ref<IPlugInCursorHelper>& cursor) {
    return static_cast<bool>(query<Cursor>(cursor));
}

// A new thread with recording services, reading the example folder's tables.
class CursorFixture : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        registry.Rewrite(PathsRegistry(examples));
    }

    // The example survey, read whole.
    Ref<ISurvey> OpenExample() const {
        Ref<QJSurvey> survey = QJSurvey::Create();
        survey->OpenSurvey(examples + "/AMT2107.qj");
        return survey;
    }

    // What the error dialog showed, oldest first.
    const std::vector<Text>& Dialog() const { return services->DialogTexts(); }

    const Text examples = std::filesystem::weakly_canonical(TESSALINE_TEST_DATA "/../../examples").string();
};

}  // namespace tesl
