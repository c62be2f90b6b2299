/*
 * Turns values into text and sends each write through Set, which raises when the property set
 * refuses the path. For a repeated group, StartGroup comes first, then NextEntry before the fields
 * of each entry; group_, entry_ and index_ carry the position between these calls, and Field
 * builds its path from them.
 */
#include <tessaline/datasource/metadata/MetadataWriter.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/automation/Utf8Text.h>
#include <tessaline/platform/system/XmlPath.h>

namespace tesl {

void MetadataWriter::WriteText(const Text& path, const Text& value) {
    Set(path, MixedTextToUtf8(value), XmlSetAction::AddOrReplace);
}

void MetadataWriter::WriteNumber(const Text& path, Double value) {
    Set(path, FormatNumber(value), XmlSetAction::AddOrReplace);
}

void MetadataWriter::WriteNumberOrEmpty(const Text& path, Double value) {
    Set(path, value == UndefinedValue ? Text{} : FormatNumber(value), XmlSetAction::AddOrReplace);
}

void MetadataWriter::StartGroup(const Text& group, const Text& entry) {
    Set(group, {}, XmlSetAction::AddOrReplace);
    // Entries left from the document would take the low indexes, and fields written from index 0
    // would land in them instead of in the new entries.
    set_->RemoveElements(group, entry);
    group_ = group;
    entry_ = entry;
    index_ = -1;
}

void MetadataWriter::NextEntry() {
    if (index_ == kMaxXmlPathIndex) RaiseRuntimeError(Overflow);
    Set(group_ + "/" + entry_, {}, XmlSetAction::AddDuplicate);
    // Advanced only once the element exists: the first entry moves the index from -1 to 0, and
    // Field then gives "group/entry[0]/name".
    ++index_;
}

Text MetadataWriter::Field(const char* name) const {
    return group_ + "/" + entry_ + "[" + FormatLong(index_) + "]/" + name;
}

void MetadataWriter::Set(const Text& path, const Text& utf8Value, XmlSetAction action) {
    if (!set_->SetPropertyX(path, utf8Value, action)) {
        throw ComError(kErrOperationFailed, "SetPropertyX", "Invalid metadata element path: " + path);
    }
}

}  // namespace tesl
