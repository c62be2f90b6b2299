#pragma once
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/platform/automation/Export.h>

namespace tesl TESL_API {

// What a reader lends to the objects and parsers that report problems on its behalf.
struct TESL_API IMonitor : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Filename", SlotKind::Get},        {"LineNumber", SlotKind::Get}, {"LineNumber", SlotKind::Put},
        {"AppendError", SlotKind::Method}, {"errorQueue", SlotKind::Get},
    };
    virtual Text Filename() = 0;
    virtual Long LineNumber() = 0;
    virtual void put_LineNumber(const Long& value) = 0;
    virtual void AppendError(const Text& message) = 0;
    virtual Ref<ISurveyErrorQueue> errorQueue() = 0;
};

}  // namespace tesl
