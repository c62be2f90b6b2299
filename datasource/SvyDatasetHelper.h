#pragma once
#include <optional>

#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/datasource/ClassCatalogue.h>
#include <tessaline/datasource/FeatureClass.h>
#include <tessaline/datasource/_SvyDatasetHelper.h>
#include <tessaline/platform/geodatabase/IPlugInDatasetHelper.h>
#include <tessaline/platform/geodatabase/IPlugInDatasetInfo.h>
#include <tessaline/platform/geodatabase/IPlugInFileOperations.h>

namespace tesl {

// One survey file as a read-only feature dataset. Nothing is read until a member needs the
// survey; the survey is then opened once and kept for the object's life. A survey file that
// is not a traverse lists a class pair or class for each of its collections that is not
// empty; a traverse or baseline file always lists its two classes without being read.
//
// Members report their failures at top level (mostly in a message box) and answer their
// default; the host's call succeeds.
class SvyDatasetHelper final : public _SvyDatasetHelper,
                               public IPlugInDatasetHelper,
                               public IPlugInDatasetInfo,
                               public IPlugInFileOperations {
public:
    static Ref<SvyDatasetHelper> Create();

    void put_SurveyType(const SurveyTypeCode& value) override;
    // Refuses a name that is not a plain file name, keeping the one it had.
    void put_DatasetName(const Text& value) override;
    void put_WorkspacePath(const Text& value) override;

    Long ClassCount() override;
    Text ClassName(const Long& classIndex) override;
    Long ClassIndex(const Text& name) override;
    Ref<IEnvelope> Bounds() override;
    Ref<IFields> Fields(const Long& classIndex) override;
    Ref<IPlugInCursorHelper> FetchByID(const Long& classIndex, const Long& id, const Variant& fieldMap) override;
    Ref<IPlugInCursorHelper> FetchAll(const Long& classIndex, const Text& whereClause,
                                      const Variant& fieldMap) override;
    Ref<IPlugInCursorHelper> FetchByEnvelope(const Long& classIndex, const Ref<IEnvelope>& envelope,
                                             const Boolean& strictSearch, const Text& whereClause,
                                             const Variant& fieldMap) override;
    // 0 for every class; a missing class is reported.
    Long OIDFieldIndex(const Long& classIndex) override;
    // 1 for every class; a missing class is reported and answers 0.
    Long ShapeFieldIndex(const Long& classIndex) override;

    Text LocalDatasetName() override { return datasetName_; }
    tesl::DatasetType DatasetType() override { return DatasetFeatureDataset; }
    tesl::GeometryType GeometryType() override { return GeometryAny; }
    Text ShapeFieldName() override { return {}; }

    // The survey file and its metadata file (the survey file's name and ".xml") go together or
    // not at all. Names from the host are plain file names inside the folder with something
    // before their extension; no step replaces a file, and when the second file's step fails
    // the first is undone and the report names the file and what is on disk afterwards
    // (SvyDatasetHelperFileOps.cpp).
    Boolean CanCopy() override;
    // Copies under the name, else under the name with "Copy" before its extension, whichever
    // is free for both files; copies nothing when neither is.
    void Copy(const Text& copyName, const Ref<IWorkspace>& copyWorkspace) override;
    Boolean CanDelete() override;
    // Deletes the survey file and its metadata file (both moved aside first, so that a refusal
    // of either leaves both), and the survey file's log entries.
    void Delete() override;
    Boolean CanRename() override;
    // Answers the dataset's name afterwards: the new one, or the old one when the rename was
    // refused or failed.
    Text Rename(const Text& newName) override;

private:
    // The dataset's file: the folder, the separator and the dataset name.
    Text SurveyPath() const;

    // Opens the survey unless it is held or an opening gave no object. A file that cannot be
    // read is reported and tried again by the next call.
    void GetSurvey();
    // Builds the catalogue of a survey that is not a traverse, before the survey is read. A
    // survey that failed to load leaves it empty for good.
    void GetIndexDicts();
    Boolean AreIndexMapsInitialized() const { return catalogue_.has_value(); }
    // Raises run-time error 91 while the catalogue was not built.
    const ClassCatalogue& Catalogue() const;
    // The class at the index; none when the dataset has no such class. Raises the
    // unexpected-survey-type error for a type other than a survey or a traverse.
    std::optional<FeatureClass> FeatureClassAt(Long classIndex);
    // The survey's coordinate-system id, computed on the first call (0 without a survey);
    // what that files in the error log names this dataset's file.
    Long GetCoordSysConst();

    // A new cursor of the class, prepared as the fetch asks (an object id, an envelope). Without
    // a loaded survey the cursor stays uninitialised.
    Ref<IPlugInCursorHelper> FetchGeneric(Long classIndex, const Variant& fieldMap, std::optional<Long> objectId,
                                          const Ref<IEnvelope>& envelope);

    // The dataset goes by the new name, which its survey file has now: the classes are named
    // anew, the old file's log entries go and the catalog is refreshed.
    void TakeName(const Text& newName);
    // Refreshes the catalog folder that shows the survey file selected in the catalog.
    void RefreshCatalogSelection();

    [[noreturn]] static void Raise(const Text& description);
    [[noreturn]] void RaiseUnexpectedSurveyType() const;

    Text datasetName_;
    Text workspacePath_;
    SurveyTypeCode surveyType_{};
    Ref<ISurvey> survey_;
    Ref<ITraverse> traverse_;
    Boolean loadFailed_ = false;
    Long coordSysId_ = -1;
    std::optional<ClassCatalogue> catalogue_;
    // Walked once for the object's life; a failed walk leaves it unset.
    Ref<IEnvelope> extent_;
};

}  // namespace tesl
