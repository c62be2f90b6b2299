#include <tessaline/host/FileOperationCommand.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/host/DataSourceEntry.h>
#include <tessaline/host/PrintedValues.h>
#include <tessaline/host/TypedText.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/geodatabase/FolderWorkspace.h>
#include <tessaline/platform/geodatabase/IPlugInFileOperations.h>

namespace tesl {
namespace {

// The folder's regular files, sorted by byte value.
std::vector<Text> FolderFiles(const Text& folder) {
    std::vector<Text> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) names.push_back(entry->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void PrintFolder(std::ostream& out, const Text& folder) {
    const std::vector<Text> names = FolderFiles(folder);
    out << "Folder: " << QuotedText(folder) << " Files: " << names.size() << '\n';
    for (const Text& name : names) out << QuotedText(name) << '\n';
}

// The member that tells whether an operation is offered, and what the operation does.
struct OperationWords {
    const char* canMember;
    const char* done;
};

OperationWords WordsOf(FileOperation operation) {
    switch (operation) {
        case FileOperation::Copy: return {"CanCopy", "copied"};
        case FileOperation::Rename: return {"CanRename", "renamed"};
        case FileOperation::Delete: return {"CanDelete", "deleted"};
    }
    return {"", ""};
}

// Runs the operation; the reason it did not happen, none when it did. A report filed
// meanwhile is the refusal the operation made; without one, the files tell.
std::optional<Text> Operate(std::ostream& out, IPlugInFileOperations& files, const FileOperationRequest& request,
                            const Outcome& outcome) {
    const std::size_t mark = outcome.ReportMark();
    bool done = false;
    Text silent;
    switch (request.operation) {
        case FileOperation::Copy: {
            const std::vector<Text> before = FolderFiles(request.targetFolder);
            files.Copy(request.newName, MakeRef<FolderWorkspace>(request.targetFolder));
            done = FolderFiles(request.targetFolder) != before;
            silent = QuotedText(request.newName) + " and its copy name are both taken in " +
                     QuotedText(request.targetFolder);
            break;
        }
        case FileOperation::Rename: {
            const Text answer = files.Rename(request.newName);
            // A refused rename answers the name the dataset kept, which was not renamed.
            if (answer != request.name) out << "Renamed: " << PrintableText(answer) << '\n';
            done = answer == request.newName;
            silent = "the dataset kept its name";
            break;
        }
        case FileOperation::Delete:
            files.Delete();
            done = !FileIsThere(request.folder, request.name);
            silent = "the survey file is still there";
            break;
    }
    if (const std::optional<Text> reported = outcome.ReportedSince(mark)) return reported;
    if (done) return std::nullopt;
    return silent;
}

// The new name of a copy or a rename as the library is given it (TextMeeting the dataset's
// name); refused for a character that encoding lacks, and for another extension, under which
// the file would be read as what it is not.
MetText NewNameOf(const FileOperationRequest& request) {
    MetText newName = TextMeeting(request.newName, request.name);
    if (newName.refusal) return {{}, QuotedText(request.newName) + ": " + *newName.refusal};
    const Text extension = request.name.substr(request.name.rfind('.'));
    if (!HasExtension(newName.text, extension)) {
        return {{}, QuotedText(request.newName) + " does not keep the dataset's extension " + QuotedText(extension)};
    }
    return newName;
}

}  // namespace

void RunFileOperation(std::ostream& out, const FileOperationRequest& typed, Outcome& outcome) {
    const Ref<IPlugInWorkspaceHelper> workspace = OpenWorkspace(typed.folder);
    const OperationWords words = WordsOf(typed.operation);
    const DatasetChoice chosen = ChooseDataset(*workspace, typed.folder, typed.name);
    if (!chosen.name) {
        outcome.Fail(QuotedText(typed.name) + " was not " + words.done + ": " + chosen.refusal);
        return;
    }
    FileOperationRequest request = typed;
    request.name = *chosen.name;
    const Text what = QuotedText(request.name) + " was not " + words.done;
    if (request.operation != FileOperation::Delete) {
        const MetText newName = NewNameOf(request);
        if (newName.refusal) {
            outcome.Fail(what + ": " + *newName.refusal);
            return;
        }
        request.newName = newName.text;
    }

    const Ref<IPlugInDatasetHelper> dataset = workspace->OpenDataset(request.name);
    const Ref<IPlugInFileOperations> files = query<IPlugInFileOperations>(dataset);
    if (!files) RaiseRuntimeError(TypeMismatch);
    out << "Dataset: " << PrintableText(request.name) << " Classes: " << dataset->ClassCount() << '\n';

    Boolean offered = false;
    switch (request.operation) {
        case FileOperation::Copy: offered = files->CanCopy(); break;
        case FileOperation::Rename: offered = files->CanRename(); break;
        case FileOperation::Delete: offered = files->CanDelete(); break;
    }
    out << words.canMember << ": " << BooleanText(offered) << '\n';
    if (!offered) {
        outcome.Fail(what + ": the dataset does not offer it");
    } else if (const std::optional<Text> reason = Operate(out, *files, request, outcome)) {
        outcome.Fail(what + ": " + *reason);
    }
    PrintFolder(out, request.folder);
    if (request.operation == FileOperation::Copy && request.targetFolder != request.folder) {
        PrintFolder(out, request.targetFolder);
    }
}

}  // namespace tesl
