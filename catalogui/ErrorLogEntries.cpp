/*
 * Flattens the tree of the thread's error-log window into a list, taking root nodes as files and
 * their children as entries, and recovers line and description from each child's key.
 */
#include <tessaline/catalogui/ErrorLogEntries.h>

#include <algorithm>
#include <charconv>
#include <string_view>

#include <tessaline/catalogui/frmErrorLog.h>

namespace tesl {
namespace {

// An entry's key is "<file> : <line> : <description>", the line a whole number.
void SplitKey(ErrorLogEntry& entry) {
    std::string_view rest(entry.key);
    // With file "a.svy" and key "a.svy : 12 : Bad tape", 5 + 3 characters go, 12 is read and "Bad
    // tape" remains. Skipping by length keeps a " : " inside the file name harmless.
    rest.remove_prefix(std::min(rest.size(), entry.fileName.size() + 3));
    const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), entry.line);
    if (failure != std::errc{}) return;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    if (rest.starts_with(" : ")) entry.description = Text(rest.substr(3));
}

}  // namespace

std::vector<ErrorLogEntry> ErrorLogEntries() {
    std::vector<ErrorLogEntry> entries;
    for (const Ref<TreeNode>& file : ThreadErrorLog()->TreeView1().Nodes().RootNodes()) {
        for (const Ref<TreeNode>& node : file->ChildNodes()) {
            ErrorLogEntry& entry = entries.emplace_back(ErrorLogEntry{file->Text(), node->Key(), node->Text(), 0, {}});
            SplitKey(entry);
        }
    }
    return entries;
}

}  // namespace tesl
