/*
 * Defines the abstract interface through which a cursor over survey areas is started and
 * configured. Its Initialize also takes a tolerance, which the benchmark and gage cursors do not.
 */
#pragma once
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/datasource/cursors/CursorClass.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Variant.h>

namespace tesl {

// The own members of SvyAreaCursorHelper, in dispatch order.
struct _SvyAreaCursorHelper : virtual IObject {
    // The slot table goes with the order of the methods below, Initialize first, so neither may be
    // reordered alone.
    static constexpr auto kSlots = kCursorSlots;
    virtual void Initialize(const Ref<ISurveyAreaIterator>& pAreas, const Long& CSID, const Double& tolerance) = 0;
    virtual void put_CSID(const Long& value) = 0;
    virtual void put_FieldMap(const Variant& value) = 0;
    virtual void put_OID(const Variant& value) = 0;
    virtual void putref_QueryEnvelope(const Variant& value) = 0;
};

}  // namespace tesl
