#pragma once
#include <cstddef>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// How SetPropertyX writes at its path.
enum class XmlSetAction : Long {
    AddOrReplace = 0,  // the element at the path, created when missing, gets the value as its text
    AddDuplicate = 3,  // a further element of the last step's name, even when one exists
};

enum class XmlStatus { Ok, FileError, ParseError };

// What loading or saving came to; nothing is ever thrown.
struct TESL_API XmlResult {
    XmlStatus status = XmlStatus::Ok;
    Long number = 0;          // the run-time error of a FileError
    Text description;         // empty when Ok
    std::ptrdiff_t offset = 0;  // where in the file a ParseError was found, in bytes

    explicit operator bool() const noexcept { return status == XmlStatus::Ok; }
};

// A metadata document written through element paths; XmlPropertySet gives the rules.
struct TESL_API IXmlPropertySet : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"LoadFile", SlotKind::Method},       {"SetPropertyX", SlotKind::Method}, {"RemoveElements", SlotKind::Method},
        {"SaveFile", SlotKind::Method},       {"GetXml", SlotKind::Method},
    };
    virtual XmlResult LoadFile(const Text& path) = 0;
    virtual Boolean SetPropertyX(const Text& path, const Text& value, XmlSetAction action) = 0;
    virtual Long RemoveElements(const Text& path, const Text& name) = 0;
    virtual XmlResult SaveFile(const Text& path) const = 0;
    virtual Text GetXml() const = 0;
};

}  // namespace tesl
