/*
 * Describes a traverse or baseline file as a whole: header values come back directly, while the
 * points and the reader's problems come back as references to an iterator and a queue. The virtual
 * IObject base lets one class implement this interface together with others, such as a reader's
 * monitor, and still have a single IObject part.
 */
#pragma once
#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// A declaration is enough here because the members below only name Ref of these types as a return
// type; the full definitions are needed by callers that use the result.
struct ISurveyErrorQueue;
struct ITraversePointIterator;

// A traverse file or a baseline file, with its points and its reader's error queue.
struct TESL_API ITraverse : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"JobNumber", SlotKind::Get},
        {"OriginalFileName", SlotKind::Get},
        {"HorizontalDatum", SlotKind::Get},
        {"HorizontalEpoch", SlotKind::Get},
        {"HorizontalAccuracy", SlotKind::Get},
        {"HorizontalAccuracyClass", SlotKind::Get},
        {"TraverseDate", SlotKind::Get},
        {"FieldBook", SlotKind::Get},
        {"PageNumber", SlotKind::Get},
        {"Title", SlotKind::Get},
        {"Projection", SlotKind::Get},
        {"Units", SlotKind::Get},
        {"TraversePoints", SlotKind::Get},
        {"Errors", SlotKind::Get},
        {"Comments", SlotKind::Get},
    };
    virtual Text JobNumber() = 0;
    virtual Text OriginalFileName() = 0;
    virtual Text HorizontalDatum() = 0;
    virtual Text HorizontalEpoch() = 0;
    // The accuracy is a number, but its class is a Text, as are the datum and epoch around it.
    virtual Double HorizontalAccuracy() = 0;
    virtual Text HorizontalAccuracyClass() = 0;
    virtual Date TraverseDate() = 0;
    virtual Text FieldBook() = 0;
    virtual Text PageNumber() = 0;
    virtual Text Title() = 0;
    virtual Text Projection() = 0;
    virtual Text Units() = 0;
    virtual Ref<ITraversePointIterator> TraversePoints() = 0;
    virtual Ref<ISurveyErrorQueue> Errors() = 0;
    virtual Text Comments() = 0;
};

}  // namespace tesl

// What the members return, after the interface so that headers naming each other still build.
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/core/model/ITraversePointIterator.h>
