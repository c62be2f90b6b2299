#pragma once
#include <ostream>
#include <utility>
#include <vector>

#include <tessaline/host/CommandLine.h>
#include <tessaline/host/Outcome.h>
#include <tessaline/platform/geodatabase/IGeometryDef.h>
#include <tessaline/platform/geodatabase/IPlugInDatasetHelper.h>
#include <tessaline/platform/geodatabase/IPlugInWorkspaceHelper.h>

namespace tesl {

// `show`: a folder as the GIS host sees it, going from the workspace factory to the workspace,
// its datasets, their classes and fields, and the rows of a fetch of each class, in UTF-8, one
// item a line:
//
//   Workspace: <path> IsWorkspace: True|False
//   Datasets: <n>
//   Dataset: <name> SurveyType: <1000|1001> Classes: <n>
//   Extent: <xmin> <ymin> <xmax> <ymax> | EMPTY
//   Class: <i> "<name>" Geometry: POINT|LINESTRING|POLYGON Z: T|F M: T|F SR: <authority:code>|UNKNOWN
//   Fields: <n>
//   Field: <i> <Name> <type> <length> <precision> <scale> <nullable>
//   Rows: <n>
//   Row: <OID>
//   <Name>=<value>                       every field but the object id and the shape
//   Shape: <WKT>
//
// Every row is fetched with a new row buffer and a new shape, asking for every field, and
// printed as it comes (kept on disk until its class's count is known). With --oid the host
// reads the one record the fetch lands on, and prints it only when its object id is the one
// asked for; the cursor would walk on to the end.
//
// Failed (Outcome): a folder that is no workspace (no such folder, or one without survey
// files); a dataset whose survey file could not be read, after its Extent line, with the
// reason the data source reported (its classes are not shown, the other datasets are); a
// --class that names no class (the line lists the classes there are); a class with no row of
// the --oid (after "Rows: 0"); a fetch that gives no cursor. An --envelope that
// holds no row is no failure. A name in --class may be typed as `show` prints it (TypedText).
class WorkspacePrinter {
public:
    WorkspacePrinter(std::ostream& out, ShowRequest request, Outcome& outcome)
        : out_(out), request_(std::move(request)), outcome_(outcome) {}

    // A workspace that cannot be opened raises.
    void Print();

private:
    void PrintDataset(IPlugInWorkspaceHelper& workspace, const Text& name);
    bool Wanted(const Text& className, const Text& datasetName) const;
    void PrintClass(IPlugInDatasetHelper& dataset, Long index, const Text& name);
    Ref<IPlugInCursorHelper> Fetch(IPlugInDatasetHelper& dataset, Long index, Long fieldCount,
                                   const Ref<IGeometryDef>& shapes);
    void PrintRows(IPlugInCursorHelper& cursor, const Text& className, const Ref<IFields>& fields,
                   const Ref<IGeometryDef>& shapes);
    void FailUnknownClass();

    std::ostream& out_;
    ShowRequest request_;
    Outcome& outcome_;
    // Every class met, and whether --class named one of them.
    std::vector<Text> classNames_;
    bool classShown_ = false;
};

}  // namespace tesl
