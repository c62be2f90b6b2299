#include <tessaline/host/FileOperationCommand.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <tessaline/host/DataSourceEntry.h>
#include <tessaline/platform/geodatabase/FolderWorkspace.h>
#include <tessaline/host/PrintedValues.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/geodatabase/IPlugInFileOperations.h>

namespace tesl {
namespace {

// The folder's regular files, sorted by byte value.
void PrintFolder(std::ostream& out, const Text& folder) {
    std::vector<Text> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) names.push_back(entry->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    out << "Folder: " << QuotedText(folder) << " Files: " << names.size() << '\n';
    for (const Text& name : names) out << QuotedText(name) << '\n';
}

const char* CanMember(FileOperation operation) {
    switch (operation) {
        case FileOperation::Copy: return "CanCopy";
        case FileOperation::Rename: return "CanRename";
        case FileOperation::Delete: return "CanDelete";
    }
    return "";
}

}  // namespace

bool RunFileOperation(std::ostream& out, const FileOperationRequest& request) {
    const Ref<IPlugInWorkspaceHelper> workspace = OpenWorkspace(request.folder);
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
    out << CanMember(request.operation) << ": " << BooleanText(offered) << '\n';
    if (offered) {
        switch (request.operation) {
            case FileOperation::Copy:
                files->Copy(request.newName, MakeRef<FolderWorkspace>(request.targetFolder));
                break;
            case FileOperation::Rename:
                out << "Renamed: " << PrintableText(files->Rename(request.newName)) << '\n';
                break;
            case FileOperation::Delete: files->Delete(); break;
        }
    }
    PrintFolder(out, request.folder);
    if (request.operation == FileOperation::Copy && request.targetFolder != request.folder) {
        PrintFolder(out, request.targetFolder);
    }
    return offered;
}

}  // namespace tesl
