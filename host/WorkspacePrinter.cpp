/*
 * Prints a workspace folder from the top down: its datasets, their classes, and the fields and
 * rows of each class shown. Print opens the workspace and walks the datasets, PrintDataset picks
 * the wanted classes, and PrintClass describes one and passes its cursor to PrintRows. The request
 * can narrow this by class name, object id or envelope. The class names seen, and whether one was
 * shown, are gathered across datasets, so that an unmatched name can be reported at the end.
 * Failures go to the outcome, and a dataset or class that fails does not stop the ones after it.
 */
#include <tessaline/host/WorkspacePrinter.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include <tessaline/host/DataSourceEntry.h>
#include <tessaline/host/PrintedValues.h>
#include <tessaline/host/RowSpill.h>
#include <tessaline/host/ShownValues.h>
#include <tessaline/host/TypedText.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/geodatabase/RowBuffer.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polygon.h>
#include <tessaline/platform/geometry/Polyline.h>
#include <tessaline/platform/geometry/Wkt.h>

namespace tesl {
namespace {

const char* Flag(Boolean value) { return value ? "T" : "F"; }

// The host asks for every field: element i of the map is the row buffer's field i.
Variant EveryField(Long fieldCount) {
    std::vector<Variant> elements;
    elements.reserve(static_cast<std::size_t>(fieldCount));
    // Three fields give the elements 0, 1 and 2.
    for (Long i = 0; i < fieldCount; ++i) elements.emplace_back(i);
    return VariantArray(vbLong, 0, std::move(elements));
}

// A new shape as the class's geometry definition describes it; none for a type the host
// does not draw.
Ref<IGeometry> NewShape(const Ref<IGeometryDef>& shapes) {
    if (!shapes) return nullptr;
    Ref<IGeometry> shape;
    switch (shapes->GeometryType()) {
        case GeometryPoint: shape = Point::Create(); break;
        case GeometryPolyline: shape = Polyline::Create(); break;
        case GeometryPolygon: shape = Polygon::Create(); break;
        default: return nullptr;
    }
    // Set while the shape is still empty: PrintRows passes it to QueryShape only after this
    // function returns.
    shape->put_ZAware(shapes->HasZ());
    shape->put_MAware(shapes->HasM());
    shape->put_SpatialReference(shapes->SpatialReference());
    return shape;
}

// The geometry definition of the class's shape field; none when the class has no such field.
Ref<IGeometryDef> ShapesOf(IPlugInDatasetHelper& dataset, Long index, const Ref<IFields>& fields) {
    if (!fields) return nullptr;
    const Long shapeField = dataset.ShapeFieldIndex(index);
    // An index outside the field list, such as -1, counts as no shape field and must be caught
    // before Field is called with it.
    if (shapeField < 0 || shapeField >= fields->FieldCount()) return nullptr;
    return fields->Field(shapeField)->GeometryDef();
}

// A row as `show` prints it: its object id, every field but the object id and the shape, and
// the shape.
Text RowLines(Long oid, IFields& fields, RowBuffer& row, const Ref<IGeometry>& shape) {
    Text lines = "Row: " + FormatLong(oid) + '\n';
    const Long fieldCount = fields.FieldCount();
    // The same i serves the field list and the row. That holds because the row was created from
    // these fields and EveryField maps each field to its own position.
    for (Long i = 0; i < fieldCount; ++i) {
        const Ref<IField> field = fields.Field(i);
        if (field->Type() == FieldTypeOID || field->Type() == FieldTypeGeometry) continue;
        lines += PrintableText(field->Name()) + "=" + RowValueText(row.Value(i)) + '\n';
    }
    lines += "Shape: " + GeometryToWkt(shape) + '\n';
    return lines;
}

// Why the dataset's survey was not read, when the reports filed while it was opened say so: a
// dataset that cannot read its file reports it from the member that opens the survey and
// answers as an empty dataset.
std::optional<Text> SurveyNotRead(const std::vector<FiledReport>& reports) {
    for (const FiledReport& report : reports) {
        const std::optional<Text> procedure = ReportingProcedure(report);
        // Only reports from these two procedures count as a failed read, and the first one gives
        // the reason. Others filed in the meantime do not keep the dataset from being printed.
        if (procedure && (*procedure == "GetSurvey" || *procedure == "GetTraverseFile")) {
            return PrintableText(ReportedReason(report));
        }
    }
    return std::nullopt;
}

}  // namespace

void WorkspacePrinter::Print() {
    const Ref<IPlugInWorkspaceFactoryHelper> factory = CreateWorkspaceFactory();
    const Boolean isWorkspace = factory->IsWorkspace(request_.folder);
    out_ << "Workspace: " << PrintableText(request_.folder) << " IsWorkspace: " << BooleanText(isWorkspace) << '\n';
    if (!isWorkspace) {
        out_ << "Datasets: 0\n";
        std::error_code error;
        // The overload taking an error code does not throw when the path cannot be examined, so
        // the request still ends in a failure message.
        outcome_.Fail(QuotedText(request_.folder) + (std::filesystem::is_directory(request_.folder, error)
                                                         ? " is no workspace: it holds no survey file"
                                                         : " is no workspace: there is no such folder"));
        return;
    }
    const Ref<IPlugInWorkspaceHelper> workspace = factory->OpenWorkspace(request_.folder);
    const std::vector<Text> datasets = DatasetNamesOf(*workspace);
    out_ << "Datasets: " << datasets.size() << '\n';
    for (const Text& name : datasets) PrintDataset(*workspace, name);
    // Judged after the loop, since a later dataset may still hold the class.
    if (request_.className && !classShown_) FailUnknownClass();
}

void WorkspacePrinter::FailUnknownClass() {
    Text reason = "no class " + QuotedText(*request_.className) + " in " + QuotedText(request_.folder);
    if (classNames_.empty()) {
        reason += ", which has no classes";
    } else {
        reason += "; its classes are";
        for (std::size_t i = 0; i < classNames_.size(); ++i) reason += (i == 0 ? " " : ", ") + QuotedText(classNames_[i]);
    }
    outcome_.Fail(reason);
}

void WorkspacePrinter::PrintDataset(IPlugInWorkspaceHelper& workspace, const Text& name) {
    // A survey file is read when its classes or its extent are first asked for.
    const std::size_t opening = outcome_.ReportMark();
    const Ref<IPlugInDatasetHelper> dataset = workspace.OpenDataset(name);
    const Long classCount = dataset->ClassCount();
    out_ << "Dataset: " << PrintableText(name) << " SurveyType: " << static_cast<Long>(SurveyTypeOf(name))
         << " Classes: " << classCount << '\n';
    out_ << "Extent: " << EnvelopeText(dataset->Bounds()) << '\n';
    // Asked only after ClassCount and Bounds, because either may be the call that reads the file
    // and files the report. Asked sooner, a failed read would pass for an empty dataset. The
    // Dataset and Extent lines are already printed by then and stay.
    if (const std::optional<Text> failure = SurveyNotRead(outcome_.ReportsSince(opening))) {
        outcome_.Fail(QuotedText(name) + " could not be read: " + *failure);
        return;
    }
    for (Long index = 0; index < classCount; ++index) {
        const Text className = dataset->ClassName(index);
        // Recorded before the filter, so that FailUnknownClass can list the classes that were
        // passed over.
        classNames_.push_back(className);
        if (!Wanted(className, name)) continue;
        classShown_ = true;
        PrintClass(*dataset, index, className);
    }
}

bool WorkspacePrinter::Wanted(const Text& className, const Text& datasetName) const {
    if (!request_.className) return true;
    const Text& wanted = *request_.className;
    // A class is wanted by its full name, as bytes or as printed, or by the part after its
    // dataset's name: in dataset North, the request Points finds the class North Points. The short
    // form can match in several datasets, and each match is shown.
    return NameTypedAs(wanted, {className}) || className == datasetName + " " + wanted;
}

void WorkspacePrinter::PrintClass(IPlugInDatasetHelper& dataset, Long index, const Text& name) {
    const Ref<IFields> fields = dataset.Fields(index);
    const Ref<IGeometryDef> shapes = ShapesOf(dataset, index, fields);
    // Without a shape field shapes is null, and the line reads NONE, F, F and UNKNOWN.
    out_ << "Class: " << index << ' ' << QuotedText(name) << " Geometry: "
         << (shapes ? GeometryTypeText(shapes->GeometryType()) : Text("NONE")) << " Z: "
         << Flag(shapes && shapes->HasZ()) << " M: " << Flag(shapes && shapes->HasM())
         << " SR: " << SpatialReferenceText(shapes ? shapes->SpatialReference() : nullptr) << '\n';
    const Long fieldCount = fields ? fields->FieldCount() : 0;
    out_ << "Fields: " << fieldCount << '\n';
    for (Long i = 0; i < fieldCount; ++i) {
        const Ref<IField> field = fields->Field(i);
        out_ << "Field: " << i << ' ' << PrintableText(field->Name()) << ' ' << FieldTypeText(field->Type()) << ' '
             << field->Length() << ' ' << field->Precision() << ' ' << field->Scale() << ' '
             << BooleanText(field->IsNullable()) << '\n';
    }
    // Marked just before the fetch, so that the reason given for a missing cursor is not taken
    // from an earlier report.
    const std::size_t mark = outcome_.ReportMark();
    // A class without a field list is not fetched at all and ends in the same failure as a fetch
    // that returned no cursor.
    const Ref<IPlugInCursorHelper> cursor = fields ? Fetch(dataset, index, fieldCount, shapes) : nullptr;
    if (!cursor) {
        out_ << "Rows: 0\n";
        const std::optional<Text> reported = outcome_.ReportedSince(mark);
        outcome_.Fail(QuotedText(name) + " gave no cursor" + (reported ? ": " + *reported : Text()));
        return;
    }
    PrintRows(*cursor, name, fields, shapes);
}

Ref<IPlugInCursorHelper> WorkspacePrinter::Fetch(IPlugInDatasetHelper& dataset, Long index, Long fieldCount,
                                                 const Ref<IGeometryDef>& shapes) {
    const Variant fieldMap = EveryField(fieldCount);
    // The object id takes precedence: when an envelope is requested as well, it is not used.
    if (request_.oid) return dataset.FetchByID(index, *request_.oid, fieldMap);
    if (request_.envelope) {
        const auto& [xMin, yMin, xMax, yMax] = *request_.envelope;
        const Ref<Envelope> envelope = Envelope::Create();
        envelope->PutCoords(xMin, yMin, xMax, yMax);
        // The host's envelope is in the class's own coordinates.
        if (shapes) envelope->put_SpatialReference(shapes->SpatialReference());
        return dataset.FetchByEnvelope(index, envelope, true, Text{}, fieldMap);
    }
    return dataset.FetchAll(index, Text{}, fieldMap);
}

void WorkspacePrinter::PrintRows(IPlugInCursorHelper& cursor, const Text& className, const Ref<IFields>& fields,
                                 const Ref<IGeometryDef>& shapes) {
    RowSpill spill;
    Long rows = 0;
    // Tested before the first read, so a cursor without records is not queried and the class
    // prints zero rows.
    while (!cursor.IsFinished()) {
        // Each record gets its own buffer and shape, so nothing from the previous row can show
        // through where the cursor leaves a field unwritten.
        const Ref<RowBuffer> row = RowBuffer::Create(fields);
        const Long oid = cursor.QueryValues(row);
        // A fetch by id lands on a record, which is the row asked for only when it has that id.
        if (request_.oid && oid != *request_.oid) break;
        const Ref<IGeometry> shape = NewShape(shapes);
        if (shape) cursor.QueryShape(shape);
        spill.Append(RowLines(oid, *fields, *row, shape));
        ++rows;
        // An id names at most one row, so the cursor is not advanced past it.
        if (request_.oid) break;
        try {
            // Rows spilled before the cursor signals its end are still printed below. An exception
            // not caught here leaves the function, and then neither the count nor those rows are
            // printed.
            cursor.NextRecord();
        } catch (const ComError&) {
            // The cursor signals its end this way.
            break;
        }
    }
    out_ << "Rows: " << rows << '\n';
    spill.CopyTo(out_);
    // No rows is a failure only for a request by id, whether the cursor was empty or landed on
    // another record. For a whole class or an envelope, zero is a valid answer.
    if (request_.oid && rows == 0) {
        outcome_.Fail(QuotedText(className) + " has no row with object id " + FormatLong(*request_.oid));
    }
}

}  // namespace tesl
