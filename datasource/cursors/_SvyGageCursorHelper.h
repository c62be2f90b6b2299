/*
 * Defines the abstract interface through which a cursor over gages is started and configured, with
 * the same layout as the benchmark cursor's.
 */
#pragma once
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/datasource/cursors/CursorClass.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Variant.h>

namespace tesl {

// The own members of SvyGageCursorHelper, in dispatch order: Initialize comes last.
struct _SvyGageCursorHelper : virtual IObject {
    // The table must agree with the declaration order below, where the four property setters come
    // before Initialize.
    static constexpr auto kSlots = kCursorSlotsInitializeLast;
    virtual void put_CSID(const Long& value) = 0;
    virtual void put_FieldMap(const Variant& value) = 0;
    virtual void put_OID(const Variant& value) = 0;
    virtual void putref_QueryEnvelope(const Variant& value) = 0;
    virtual void Initialize(const Ref<IGageIterator>& pGages, const Long& CSID) = 0;
};

}  // namespace tesl
