// Copying, deleting and renaming a dataset: its survey file and, when there is one, its
// metadata file, both or neither. When the second file's step fails the first is undone, and
// the failure names the file and says what is on disk afterwards.
#include <tessaline/datasource/SvyDatasetHelper.h>

#include <exception>
#include <initializer_list>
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

// A name that is all extension (".qj"): a hidden file, and no name to show a dataset by.
bool NothingBeforeExtension(const Text& name) { return name.rfind('.') == 0; }

// The failure of a step on one of a dataset's two files, naming the file and saying what is on
// disk now, since the two may no longer stand as they did.
ComError Told(const ComError& failure, const Text& fileName, const Text& onDisk) {
    return ComError(failure.Number(), failure.Source(), failure.Description() + " : " + fileName + "; " + onDisk);
}

// Rethrows the failure being handled, told so when it is a ComError.
[[noreturn]] void RethrowTelling(const Text& fileName, const Text& onDisk) {
    try {
        throw;
    } catch (const ComError& failure) {
        throw Told(failure, fileName, onDisk);
    }
}

// Undoes one step; whether it could be.
template <typename Step>
bool Undone(Step step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A file of the dataset moved out of the way, to be removed or brought back.
struct AsideFile {
    Text path;
    Text aside;

    // Moves it back to its own name: nothing when it is back, else where it stays.
    Text Back(FileSystem& files) const {
        if (Undone([&] { files.MoveFile(aside, path); })) return {};
        return SurveyFileNameOf(path) + " is now " + SurveyFileNameOf(aside);
    }
};

// What is on disk when a delete stopped before removing anything: the files moved aside are
// brought back, and one that could not be is named where it stays.
Text NothingDeleted(FileSystem& files, std::initializer_list<const AsideFile*> moved) {
    Text onDisk = "nothing was deleted";
    const char* joint = ", but ";
    for (const AsideFile* file : moved) {
        const Text left = file->Back(files);
        if (left.empty()) continue;
        onDisk += joint + left;
        joint = " and ";
    }
    return onDisk;
}

}  // namespace

Boolean SvyDatasetHelper::CanCopy() {
    return guarded(FileOperation("CanCopy"), false, [] { return true; });
}

void SvyDatasetHelper::Copy(const Text& copyName, const Ref<IWorkspace>& copyWorkspace) {
    guarded(FileOperation("Copy"), [&] {
        if (!IsPlainFileName(copyName)) Raise("The copy's name is not a plain file name : " + copyName);
        if (NothingBeforeExtension(copyName)) Raise("The copy's name has nothing before its extension : " + copyName);
        FileSystem& files = CurrentServices();
        const Text folder = copyWorkspace->PathName();
        Text name = copyName;
        if (NameInTheWay(files, folder, name)) {
            name = CopyName(copyName);
            if (NameInTheWay(files, folder, name)) return;
        }
        const Text target = JoinSurveyPath(folder, name);
        const Text source = SurveyPath();
        const Text metadata = MetadataFileName(source);
        if (!files.FileExists(metadata)) return files.CopyFile(source, target, false);

        try {
            files.CopyFile(source, target, false);
        } catch (const std::exception&) {
            RethrowTelling(datasetName_, "nothing was copied");
        }
        try {
            files.CopyFile(metadata, MetadataFileName(target), false);
        } catch (const std::exception&) {
            // Half a dataset is no copy: the survey file's copy, made a moment ago, goes again.
            const Text metadataName = MetadataFileName(datasetName_);
            if (Undone([&] { files.DeleteFile(target, true); })) RethrowTelling(metadataName, "nothing was copied");
            RethrowTelling(metadataName, "the copy " + name + " is there without its metadata file");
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
        if (!files.FileExists(metadata)) {
            files.DeleteFile(source);
            CurrentErrorLog()->RemoveSurveyFileFromErrorTreeGUI(source);
            return;
        }
        if (!files.FileExists(source)) RaiseRuntimeError(FileNotFound);
        const Text metadataName = MetadataFileName(datasetName_);
        // Neither file goes when one may not: a read-only file is not deleted.
        for (const Text& each : {source, metadata}) {
            if (!files.IsWritable(each)) {
                throw Told(MakeRuntimeError(PermissionDenied), SurveyFileNameOf(each), "nothing was deleted");
            }
        }
        // Both files are moved aside first, which is undone whole should either move fail;
        // only then is anything removed, the survey file first, since a survey file without its
        // metadata file is harm done, a metadata file without its survey file none.
        AsideFile metadataAside{metadata, {}};
        try {
            metadataAside.aside = files.MoveAside(metadata);
        } catch (const std::exception&) {
            RethrowTelling(metadataName, "nothing was deleted");
        }
        AsideFile sourceAside{source, {}};
        try {
            sourceAside.aside = files.MoveAside(source);
        } catch (const std::exception&) {
            RethrowTelling(datasetName_, NothingDeleted(files, {&metadataAside}));
        }
        try {
            files.DeleteFile(sourceAside.aside, true);
        } catch (const std::exception&) {
            RethrowTelling(datasetName_, NothingDeleted(files, {&sourceAside, &metadataAside}));
        }
        CurrentErrorLog()->RemoveSurveyFileFromErrorTreeGUI(source);
        try {
            files.DeleteFile(metadataAside.aside, true);
        } catch (const std::exception&) {
            const Text left = metadataAside.Back(files);
            RethrowTelling(metadataName,
                           datasetName_ + " was deleted, " + (left.empty() ? metadataName + " is still there" : left));
        }
    });
}

Boolean SvyDatasetHelper::CanRename() {
    return guarded(FileOperation("CanRename"), false, [] { return true; });
}

Text SvyDatasetHelper::Rename(const Text& newName) {
    guarded(FileOperation("Rename"), [&] {
        if (!IsPlainFileName(newName)) Raise("The new name is not a plain file name : " + newName);
        if (NothingBeforeExtension(newName)) Raise("The new name has nothing before its extension : " + newName);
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

        const Text metadata = MetadataFileName(oldPath);
        if (!files.FileExists(metadata)) {
            files.MoveFile(oldPath, newPath);
            return TakeName(newName);
        }
        const Text oldName = datasetName_;
        const Text metadataName = MetadataFileName(oldName);
        try {
            files.MoveFile(oldPath, newPath);
        } catch (const std::exception&) {
            RethrowTelling(oldName, "both files keep their names");
        }
        try {
            files.MoveFile(metadata, MetadataFileName(newPath));
        } catch (const std::exception&) {
            // Both files keep their old names, or the survey file would lose its metadata.
            if (Undone([&] { files.MoveFile(newPath, oldPath); })) {
                RethrowTelling(metadataName, "both files keep their names");
            }
            // The survey file is the dataset: it goes by the name it has now.
            TakeName(newName);
            RethrowTelling(metadataName,
                           "the survey file is now " + newName + ", its metadata file is still " + metadataName);
        }
        TakeName(newName);
    });
    return datasetName_;
}

void SvyDatasetHelper::TakeName(const Text& newName) {
    const Text oldPath = SurveyPath();
    datasetName_ = newName;
    catalogue_.reset();
    CurrentErrorLog()->RemoveSurveyFileFromErrorTreeGUI(oldPath);
    // A survey already read names its classes anew without being read again; one not read yet
    // builds its catalogue when first asked, under the new name.
    if (survey_) GetIndexDicts();
    RefreshCatalogSelection();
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
