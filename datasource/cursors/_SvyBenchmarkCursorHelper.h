/*
 * Defines the abstract interface through which a cursor over vertical controls is started and
 * configured.
 */
#pragma once
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/datasource/cursors/CursorClass.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Variant.h>

namespace tesl {

// The own members of SvyBenchmarkCursorHelper, in dispatch order: Initialize comes last.
struct _SvyBenchmarkCursorHelper : virtual IObject {
    // This layout differs from kCursorSlots in the place of Initialize; moving Initialize to the
    // top, as in the area cursor, would break the match between table and methods.
    static constexpr auto kSlots = kCursorSlotsInitializeLast;
    virtual void put_CSID(const Long& value) = 0;
    virtual void put_FieldMap(const Variant& value) = 0;
    virtual void put_OID(const Variant& value) = 0;
    virtual void putref_QueryEnvelope(const Variant& value) = 0;
    virtual void Initialize(const Ref<IVerticalControlIterator>& pBenchmarks, const Long& CSID) = 0;
};

}  // namespace tesl
