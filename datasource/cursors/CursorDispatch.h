#pragma once
#include <string_view>

#include <tessaline/datasource/cursors/CursorClass.h>
#include <tessaline/platform/automation/DispatchAdaptors.h>

namespace tesl {

// A cursor class's own dispatch interface, in whichever of the member orders it lists (the
// traverse cursors have no CSID).
template <class Interface>
DispatchInterface CursorDispatch(std::string_view name, std::string_view iid) {
    using I = Interface;
    if constexpr (I::kSlots.size() == kTraverseCursorSlots.size()) {
        return MakeDispatch<I, &I::Initialize, &I::put_FieldMap, &I::put_OID, &I::putref_QueryEnvelope>(name, iid);
    } else if constexpr (I::kSlots[0].name == kCursorSlots[0].name) {
        return MakeDispatch<I, &I::Initialize, &I::put_CSID, &I::put_FieldMap, &I::put_OID, &I::putref_QueryEnvelope>(
            name, iid);
    } else {
        return MakeDispatch<I, &I::put_CSID, &I::put_FieldMap, &I::put_OID, &I::putref_QueryEnvelope, &I::Initialize>(
            name, iid);
    }
}

}  // namespace tesl
