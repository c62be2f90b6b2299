#pragma once
#include <array>

#include <tessaline/core/errors/ErrorHandling.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The relational tests by which a record meets the query envelope; any one of a class's tests
// accepts the record.
enum EnvelopeTest : unsigned {
    TestWithin = 1u << 0,
    TestContains = 1u << 1,
    TestCrosses = 1u << 2,
    TestOverlaps = 1u << 3,
};

// The shape the envelope filter draws each record into before testing it.
enum class ScratchShape { Point, Polyline, Polygon };

// What sets one cursor class apart from the others, besides its field table and its shape.
// Every text is the class's own and reaches the user exactly as written.
struct CursorClass {
    // The module named in its reports and the source of the errors it raises.
    const char* name;
    // Reported by OID before Initialize.
    const char* notInitializedText;
    // Raised by NextRecord before it reads when the cursor has no iterator; nullptr when
    // NextRecord does not test, so the missing iterator itself raises error 91.
    const char* noIteratorText;
    // Procedure texts of the handled setters.
    const char* fieldMapProcedure;
    const char* oidProcedure;
    const char* envelopeProcedure = "Set QueryEnvelope";
    // nullptr when CSID has no handler and its errors reach the caller.
    const char* csidProcedure;
    // Where the handled members report: the error dialog or a message box.
    DisplayMode display;
    ScratchShape scratch;
    // EnvelopeTest flags.
    unsigned envelopeTests;
};

// The orders of a cursor's own members; each class's dispatch interface declares its members
// in the order of the list it takes as its kSlots.
inline constexpr std::array<Slot, 5> kCursorSlots = {{
    {"Initialize", SlotKind::Method},
    {"CSID", SlotKind::Put},
    {"FieldMap", SlotKind::Put},
    {"OID", SlotKind::Put},
    {"QueryEnvelope", SlotKind::Put},
}};
inline constexpr std::array<Slot, 5> kCursorSlotsInitializeLast = {{
    {"CSID", SlotKind::Put},
    {"FieldMap", SlotKind::Put},
    {"OID", SlotKind::Put},
    {"QueryEnvelope", SlotKind::Put},
    {"Initialize", SlotKind::Method},
}};
// The traverse cursors have no CSID member.
inline constexpr std::array<Slot, 4> kTraverseCursorSlots = {{
    {"Initialize", SlotKind::Method},
    {"FieldMap", SlotKind::Put},
    {"OID", SlotKind::Put},
    {"QueryEnvelope", SlotKind::Put},
}};

}  // namespace tesl
