/*
 * Declares the cross section line cursor as a thin layer over RecordCursor: Initialize passes the
 * iterator and coordinate system to Start, which stands on the first section, and the base calls
 * DrawShape when a shape is needed.
 */
#pragma once
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/datasource/cursors/CursorContract.h>
#include <tessaline/datasource/cursors/_SvyCrossSectionCursorHelper.h>

namespace tesl {

// One polyline record per cross section (feature class CrossSections).
class SvyCrossSectionCursorHelper final : public RecordCursor<_SvyCrossSectionCursorHelper, ICrossSectionIterator> {
public:
    static Ref<SvyCrossSectionCursorHelper> Create();
    SvyCrossSectionCursorHelper();

    void Initialize(const Ref<ICrossSectionIterator>& pCrossSections, const Long& CSID) override {
        Start(pCrossSections, CSID);
    }

protected:
    void DrawShape(ICrossSection& section, const Ref<IGeometry>& geometry) override;
};

}  // namespace tesl
