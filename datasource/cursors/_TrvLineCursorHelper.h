/*
 * Defines the abstract interface through which the single-line traverse cursor is started and
 * configured.
 */
#pragma once
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/datasource/cursors/CursorClass.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Variant.h>

namespace tesl {

// The own members of TrvLineCursorHelper, in dispatch order.
struct _TrvLineCursorHelper : virtual IObject {
    // Traverse cursors have a slot table of their own: there is no put_CSID here, so the
    // coordinate system id arrives only through Initialize.
    static constexpr auto kSlots = kTraverseCursorSlots;
    virtual void Initialize(const Ref<ITraverse>& pTraverse, const Long& CSID) = 0;
    virtual void put_FieldMap(const Variant& value) = 0;
    virtual void put_OID(const Variant& value) = 0;
    virtual void putref_QueryEnvelope(const Variant& value) = 0;
};

}  // namespace tesl
