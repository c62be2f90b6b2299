#pragma once
#include <array>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl TESL_API {

// The map application. Only asked for, to tell a map application from the others.
struct TESL_API IMxApplication : virtual IObject {
    static constexpr std::array<Slot, 0> kSlots{};
};

}  // namespace tesl
