// Copying, deleting and renaming a dataset: its survey file and, when there is one, its
// metadata file, always together.
#include <tessaline/datasource/SvyDatasetHelper.h>

#include <exception>

#include <tessaline/catalogui/ArcCatalogNavigator.h>
#include <tessaline/core/errors/IErrorLog.h>
#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/core/files/SurveyPath.h>
#include <tessaline/datasource/DatasetHelperProcedure.h>
#include <tessaline/platform/system/FilePaths.h>
#include <tessaline/platform/system/Services.h>

namespace tesl {
namespace {

Procedure FileOperation(const char* member) {
    return {Text("IPlugInFileOperations_") + member, kDatasetHelperModule, TopLevel, DisplayErrorDialog};
}

Text MetadataPath(const Text& surveyPath) { return surveyPath + ".xml"; }

// A name is free for a dataset when neither its survey file nor its metadata file, nor a
// folder of either name, is there.
Boolean IsFree(FileSystem& files, const Text& surveyPath) {
    for (const Text& path : {surveyPath, MetadataPath(surveyPath)}) {
        if (files.FileExists(path) || files.FolderExists(path)) return false;
    }
    return true;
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
        Text target = JoinSurveyPath(folder, copyName);
        if (!IsFree(files, target)) {
            target = JoinSurveyPath(folder, CopyName(copyName));
            if (!IsFree(files, target)) return;
        }

        const Text source = SurveyPath();
        files.CopyFile(source, target, false);
        if (!files.FileExists(MetadataPath(source))) return;
        try {
            files.CopyFile(MetadataPath(source), MetadataPath(target), false);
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
        const Text metadata = MetadataPath(source);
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
        if (!IsFree(files, newPath)) RaiseRuntimeError(FileAlreadyExists);

        const Boolean hasMetadata = files.FileExists(MetadataPath(oldPath));
        files.MoveFile(oldPath, newPath);
        if (hasMetadata) {
            try {
                files.MoveFile(MetadataPath(oldPath), MetadataPath(newPath));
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
