// Copying, deleting and renaming a dataset: its survey file and, when there is one, its
// metadata file, always together.
#include <tessaline/datasource/SvyDatasetHelper.h>

#include <exception>
#include <optional>

#include <tessaline/catalogui/ArcCatalogNavigator.h>
#include <tessaline/core/errors/IErrorLog.h>
#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/core/files/SurveyPath.h>
#include <tessaline/datasource/DatasetHelperProcedure.h>
#include <tessaline/datasource/metadata/MetadataFiles.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/system/FilePaths.h>
#include <tessaline/platform/system/Services.h>

namespace tesl {
namespace {

Procedure FileOperation(const char* member) {
    return {Text("IPlugInFileOperations_") + member, kDatasetHelperModule, TopLevel, DisplayErrorDialog};
}

// The name in the folder that stands where a dataset named `name` would go: its survey
// file's or its metadata file's, a file or a folder; none when the name is free.
std::optional<Text> NameInTheWay(FileSystem& files, const Text& folder, const Text& name) {
    for (const Text& each : {name, MetadataFileName(name)}) {
        const Text path = JoinSurveyPath(folder, each);
        if (files.FileExists(path) || files.FolderExists(path)) return each;
    }
    return std::nullopt;
}

// The second name a copy tries: "Copy" before the extension's dot (A.qj gives ACopy.qj, a
// name without an extension gains "Copy.").
Text CopyName(const Text& name) {
    const auto dot = name.rfind('.');
    if (dot == Text::npos) return name + "Copy.";
    return name.substr(0, dot) + "Copy" + name.substr(dot);
}

}  // namespace

Boolean SvyDatasetHelper::CanCopy() {
    return guarded(FileOperation("CanCopy"), false, [] { return true; });
}

void SvyDatasetHelper::Copy(const Text& copyName, const Ref<IWorkspace>& copyWorkspace) {
    guarded(FileOperation("Copy"), [&] {
        if (!IsPlainFileName(copyName)) Raise("The copy's name is not a plain file name : " + copyName);
        FileSystem& files = CurrentServices();
        const Text folder = copyWorkspace->PathName();
        Text name = copyName;
        if (NameInTheWay(files, folder, name)) {
            name = CopyName(copyName);
            if (NameInTheWay(files, folder, name)) return;
        }
        const Text target = JoinSurveyPath(folder, name);

        const Text source = SurveyPath();
        files.CopyFile(source, target, false);
        if (!files.FileExists(MetadataFileName(source))) return;
        try {
            files.CopyFile(MetadataFileName(source), MetadataFileName(target), false);
        } catch (const std::exception&) {
            // Half a dataset is no copy: the survey file goes again, and the first failure is
            // the one reported.
            try {
                files.DeleteFile(target);
            } catch (const std::exception&) {
            }
            throw;
        }
    });
}

Boolean SvyDatasetHelper::CanDelete() {
    return guarded(FileOperation("CanDelete"), false, [] { return true; });
}

void SvyDatasetHelper::Delete() {
    guarded(FileOperation("Delete"), [&] {
        FileSystem& files = CurrentServices();
        const Text source = SurveyPath();
        const Text metadata = MetadataFileName(source);
        const Boolean hasMetadata = files.FileExists(metadata);
        // A metadata file that could not go would be left without its survey file.
        if (hasMetadata && !files.IsWritable(metadata)) RaiseRuntimeError(PermissionDenied);
        files.DeleteFile(source);
        CurrentErrorLog()->RemoveSurveyFileFromErrorTreeGUI(source);
        if (hasMetadata) files.DeleteFile(metadata);
    });
}

Boolean SvyDatasetHelper::CanRename() {
    return guarded(FileOperation("CanRename"), false, [] { return true; });
}

Text SvyDatasetHelper::Rename(const Text& newName) {
    guarded(FileOperation("Rename"), [&] {
        if (!IsPlainFileName(newName)) Raise("The new name is not a plain file name : " + newName);
        if (newName == datasetName_) return;
        // The dataset's classes and cursors follow from its kind, which the name tells.
        if (IsValidTraverseFile(newName) != IsValidTraverseFile(datasetName_)) {
            Raise("A rename cannot make a survey file a traverse or baseline file, or the reverse : " + newName);
        }
        FileSystem& files = CurrentServices();
        const Text oldPath = SurveyPath();
        const Text newPath = JoinSurveyPath(workspacePath_, newName);
        // A metadata file may stand in the way on its own: the error names what is there.
        if (const std::optional<Text> taken = NameInTheWay(files, workspacePath_, newName)) {
            const ComError exists = MakeRuntimeError(FileAlreadyExists);
            throw ComError(exists.Number(), exists.Source(), exists.Description() + " : " + *taken);
        }

        const Boolean hasMetadata = files.FileExists(MetadataFileName(oldPath));
        files.MoveFile(oldPath, newPath);
        if (hasMetadata) {
            try {
                files.MoveFile(MetadataFileName(oldPath), MetadataFileName(newPath));
            } catch (const std::exception&) {
                // Both files keep their old names, or the survey file would lose its metadata.
                try {
                    files.MoveFile(newPath, oldPath);
                } catch (const std::exception&) {
                }
                throw;
            }
        }

        datasetName_ = newName;
        catalogue_.reset();
        CurrentErrorLog()->RemoveSurveyFileFromErrorTreeGUI(oldPath);
        // A survey already read names its classes anew without being read again; one not
        // read yet builds its catalogue when first asked, under the new name.
        if (survey_) GetIndexDicts();
        RefreshCatalogSelection();
    });
    return datasetName_;
}

// The folder that shows the selected survey file, or the survey file of a selected class, is
// read again. A failure only means the catalog shows the old name a while longer.
void SvyDatasetHelper::RefreshCatalogSelection() {
    try {
        const Ref<IGxApplication> catalog = ArcCatalogNavigator::Create()->GetGxApplication();
        const Ref<IGxObject> selected = catalog->Selection()->Location();
        if (!selected) return;
        if (IsValidSurveyFile(selected->FullName())) {
            selected->Parent()->Refresh();
        } else if (IsValidSurveyFile(selected->Parent()->FullName())) {
            selected->Parent()->Parent()->Refresh();
        }
    } catch (const std::exception&) {
    }
}

}  // namespace tesl
