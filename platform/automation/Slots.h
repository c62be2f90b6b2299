#pragma once
#include <tessaline/platform/automation/Export.h>
#include <span>
#include <string_view>

namespace tesl TESL_API {

// How a slot of an interface is called: a property read, a property write or a method.
enum class SlotKind { Get, Put, Method };

struct TESL_API Slot {
    std::string_view name;
    SlotKind kind;
};

// Every interface lists its members once, in slot order, as
//   static constexpr Slot kSlots[] = {...};
// The virtual members follow that order; calls by member name are built on the same list.
template <class Interface>
constexpr std::span<const Slot> SlotsOf() {
    return std::span<const Slot>(Interface::kSlots);
}

}  // namespace tesl
