#pragma once
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/system/IXmlPropertySet.h>

namespace tesl {

// Writes a survey's values into a metadata property set, each at its element path: texts of
// the survey or of the reference tables as UTF-8 (MixedTextToUtf8: a file's UTF-8 kept, its
// Windows-1252 bytes converted), numbers in the automation text form. A path the set refuses
// raises.
//
// A repeated group is written as its group element, then per entry a new entry element and
// the entry's fields at "<group>/<entry>[i]/<field>", i counting from 0. Opening a group
// removes the entry elements the document already held, so that writing the same metadata
// again gives the same document.
class MetadataWriter {
public:
    explicit MetadataWriter(Ref<IXmlPropertySet> set) : set_(std::move(set)) {}

    void WriteText(const Text& path, const Text& value);
    void WriteNumber(const Text& path, Double value);
    // The empty text for the no-value marker, else the number.
    void WriteNumberOrEmpty(const Text& path, Double value);

    // The group element "<group>" with the empty text, and none of its "<entry>" elements.
    void StartGroup(const Text& group, const Text& entry);
    // A new entry element. A group holds entries 0 to 32767; a further one raises run-time
    // error 6 before anything of it is written.
    void NextEntry();
    // The path of a field of the current entry.
    Text Field(const char* name) const;

private:
    void Set(const Text& path, const Text& utf8Value, XmlSetAction action);

    Ref<IXmlPropertySet> set_;
    Text group_;
    Text entry_;
    Long index_ = -1;
};

}  // namespace tesl
