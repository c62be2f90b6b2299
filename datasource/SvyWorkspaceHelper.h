#pragma once
#include <tessaline/datasource/_SvyWorkspaceHelper.h>
#include <tessaline/platform/geodatabase/IPlugInMetadata.h>
#include <tessaline/platform/geodatabase/IPlugInWorkspaceHelper.h>

namespace tesl {

// One opened folder of survey files: a dataset per survey file directly in it, and each
// dataset's metadata, read from the file beside it and overlaid with the survey's values.
// Names from the host are plain file names inside the folder; anything else names no dataset.
class SvyWorkspaceHelper final : public _SvyWorkspaceHelper, public IPlugInWorkspaceHelper, public IPlugInMetadata {
public:
    static Ref<SvyWorkspaceHelper> Create();

    // The folder exactly as given; its files are the folder, the separator and their names.
    void put_WorkspacePath(const Text& value) override { workspacePath_ = value; }

    Boolean RowCountIsCalculated() override { return true; }
    Boolean OIDIsRecordNumber() override { return true; }
    Ref<IObject> NativeType(const Long&, const Text&) override { return nullptr; }
    // A dataset helper per survey file, by name in byte order, when the requested type is a
    // feature dataset or any type; nothing is read. A folder that cannot be listed is reported
    // and answers no object.
    Ref<IArray> DatasetNames(const Long& datasetType) override;
    // A dataset helper for the file; raises -200010 "Dataset does not exist: <name>" when
    // the folder holds no such regular file.
    Ref<IPlugInDatasetHelper> OpenDataset(const Text& localName) override;

    Boolean CanEditMetadata() override { return true; }
    // The metadata of the dataset named before the first ':' of the full name; no object
    // when there is no such file, or after a reported failure. The survey file is read
    // afresh; lookup entries made meanwhile are filed under it.
    Ref<IXmlPropertySet> Metadata(const Text& fullName) override;
    // Saves the property set as the dataset's metadata file, replacing an existing one
    // unless it is read-only. A refusal or failure is reported in the error dialog.
    void put_Metadata(const Text& fullName, const Ref<IXmlPropertySet>& value) override;

private:
    Text workspacePath_;
};

}  // namespace tesl
