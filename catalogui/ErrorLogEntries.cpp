#include <tessaline/catalogui/ErrorLogEntries.h>

#include <tessaline/catalogui/frmErrorLog.h>

namespace tesl {

std::vector<ErrorLogEntry> ErrorLogEntries() {
    std::vector<ErrorLogEntry> entries;
    for (const Ref<TreeNode>& file : ThreadErrorLog()->TreeView1().Nodes().RootNodes()) {
        for (const Ref<TreeNode>& entry : file->ChildNodes()) entries.push_back({file->Text(), entry->Key(), entry->Text()});
    }
    return entries;
}

}  // namespace tesl
