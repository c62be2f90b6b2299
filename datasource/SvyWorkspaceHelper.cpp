/*
 * Serves one folder of survey files: lists and opens its datasets, and reads and saves their
 * metadata. The folder path is the only state and has to be set first, since the file lookups
 * start from it; nothing found on disk is remembered between calls. Listing and opening build
 * dataset helpers through the same function, so both give a file the same kind. Reading metadata
 * opens the survey and fills a property set in memory; saving writes the set it is given without
 * opening the survey.
 */
#include <tessaline/datasource/SvyWorkspaceHelper.h>

#include <optional>
#include <vector>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/core/files/SurveyPath.h>
#include <tessaline/core/model/SurveyTypeCode.h>
#include <tessaline/core/state/ScopedLogFileName.h>
#include <tessaline/datasource/SvyDatasetHelper.h>
#include <tessaline/datasource/WorkspaceGuids.h>
#include <tessaline/datasource/metadata/MetadataBuilders.h>
#include <tessaline/datasource/metadata/MetadataFiles.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Guid.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/geodatabase/IPlugInDatasetInfo.h>
#include <tessaline/platform/system/FilePaths.h>
#include <tessaline/platform/system/ObjectArray.h>
#include <tessaline/platform/system/Services.h>
#include <tessaline/platform/system/XmlPropertySet.h>
#include <tessaline/readers/SurveyFactory.h>

namespace tesl {
namespace {

const ClassRegistration workspaceRegistration({
    "Tesl.SvyWorkspaceHelper",
    Guid::Parse(guids::CLSID_SvyWorkspaceHelper),
    true,
    [] { return Ref<IObject>(SvyWorkspaceHelper::Create()); },
});

Procedure WorkspaceProc(const char* name) { return {name, "SvyWorkspaceHelper", TopLevel, DisplayErrorDialog}; }

// Metadata uses this same test to choose its branch, so a dataset's kind and its metadata values
// agree.
SurveyTypeCode SurveyTypeOf(const Text& path) { return IsValidTraverseFile(path) ? TYPE_SURVEY_TRAVERSE : TYPE_SURVEY; }

// A new dataset helper for the survey file `name` of the folder; the file is not read.
Ref<IPlugInDatasetHelper> NewDatasetHelper(const Text& folder, const Text& name) {
    Ref<SvyDatasetHelper> dataset = SvyDatasetHelper::Create();
    dataset->put_DatasetName(name);
    dataset->put_WorkspacePath(folder);
    dataset->put_SurveyType(SurveyTypeOf(JoinSurveyPath(folder, name)));
    return dataset;
}

// A dataset's full name is its file name, then ':' and whatever the host adds.
Text DatasetFileOf(const Text& fullName) { return fullName.substr(0, fullName.find(':')); }

}  // namespace

Ref<SvyWorkspaceHelper> SvyWorkspaceHelper::Create() { return MakeRef<SvyWorkspaceHelper>(); }

Ref<IArray> SvyWorkspaceHelper::DatasetNames(const Long& datasetType) {
    return guarded(WorkspaceProc("IPlugInWorkspaceHelper_DatasetNames"), Ref<IArray>{}, [&] {
        const std::optional<std::vector<Text>> names = CurrentServices().FileNamesIn(workspacePath_);
        // Unlike the factory's IsWorkspace, this treats an unlistable folder as an error; a folder
        // without survey files gives an empty array.
        if (!names) RaiseRuntimeError(PathNotFound);
        Ref<ObjectArray> datasets = ObjectArray::Create();
        for (const Text& name : *names) {
            if (!IsValidSurveyFile(name)) continue;
            Ref<IPlugInDatasetHelper> dataset = NewDatasetHelper(workspacePath_, name);
            // The type is asked of the helper itself, so it is built before the filter and dropped
            // when the type does not match.
            const Long type = query<IPlugInDatasetInfo>(dataset)->DatasetType();
            if (datasetType == type || datasetType == DatasetAny) datasets->Add(dataset);
        }
        return Ref<IArray>(datasets);
    });
}

Ref<IPlugInDatasetHelper> SvyWorkspaceHelper::OpenDataset(const Text& localName) {
    // Building a helper does not read the file, so a missing one is caught here. With no guard,
    // the error reaches the host.
    if (!CurrentServices().FileExistsIn(workspacePath_, localName)) {
        throw ComError(kErrOperationFailed, "", "Dataset does not exist: " + localName);
    }
    return NewDatasetHelper(workspacePath_, localName);
}

Ref<IXmlPropertySet> SvyWorkspaceHelper::Metadata(const Text& fullName) {
    return guarded(WorkspaceProc("IPlugInMetadata_Metadata"), Ref<IXmlPropertySet>{}, [&]() -> Ref<IXmlPropertySet> {
        // "X:Y" gives X; with no colon, find returns npos and substr keeps the whole name.
        const Text name = DatasetFileOf(fullName);
        if (!CurrentServices().FileExistsIn(workspacePath_, name)) return nullptr;
        const Text path = JoinSurveyPath(workspacePath_, name);
        // A reading of its own: the file opened last stays as it was, and what the reader
        // finds is dropped with it, but a failed domain lookup is this file's problem.
        const ScopedLogFileName lookupsUnder(path);
        // The log name must be set before this call and lasts until the lambda returns, so it also
        // covers the overlay below.
        const Ref<IObject> survey = SurveyFactory::Create()->OpenSurveyFile(path).AsObject();
        // With no metadata file the overlay starts from an empty set, so the host still gets the
        // survey's own values.
        const Ref<IXmlPropertySet> set = XMLFileExists(workspacePath_, name)
                                             ? LoadXMLPropSetFromFile(JoinPath(workspacePath_, MetadataFileName(name)))
                                             : Ref<IXmlPropertySet>(XmlPropertySet::Create());
        // An existing file that did not load gives no object. A fresh set here would let a later
        // save replace that file with survey values alone.
        if (!set) return nullptr;
        if (SurveyTypeOf(path) == TYPE_SURVEY_TRAVERSE) {
            SetMetadataValuesFromTraverse(set, query<ITraverse>(survey));
        } else {
            SetMetadataValuesFromQJ(set, query<ISurvey>(survey));
        }
        return set;
    });
}

void SvyWorkspaceHelper::put_Metadata(const Text& fullName, const Ref<IXmlPropertySet>& value) {
    guarded(WorkspaceProc("IPlugInMetadata_Metadata"), [&] {
        const Text name = DatasetFileOf(fullName);
        // Tested after the suffix is cut and before the name becomes part of a path.
        if (!IsPlainFileName(name)) throw ComError(kErrOperationFailed, "", "Invalid dataset name: " + name);
        Services& files = CurrentServices();
        // Never a path against the working folder.
        if (!files.FolderExists(workspacePath_)) RaiseRuntimeError(PathNotFound);
        const Text path = JoinPath(workspacePath_, MetadataFileName(name));
        // A metadata file without a write bit is the user's to keep as it is.
        if (files.FileExists(path) && !files.IsWritable(path)) {
            throw ComError(PermissionDenied, "", "Metadata file is read-only: " + path);
        }
        // SaveFile returns its outcome, so a failure is raised here to reach the guard's report,
        // with the path added.
        const XmlResult saved = value->SaveFile(path);
        if (!saved) throw ComError(saved.number, "", saved.description + ": " + path);
    });
}

}  // namespace tesl
