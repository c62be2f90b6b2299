/*
 * Declares the cursor over the points of cross sections. A section has a single list of points, so
 * FirstPoints is the one walking step overridden here, where the area point cursor also overrides
 * NextPoints to go on to further rings.
 */
#pragma once
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/datasource/cursors/CursorContract.h>
#include <tessaline/datasource/cursors/_SvyCrossSectionPointCursorHelper.h>

namespace tesl {

// One point record per point of every cross section (feature class CrossSectionPoints).
class SvyCrossSectionPointCursorHelper final
    : public PointCursor<_SvyCrossSectionPointCursorHelper, ICrossSectionIterator> {
public:
    static Ref<SvyCrossSectionPointCursorHelper> Create();
    SvyCrossSectionPointCursorHelper();

    void Initialize(const Ref<ICrossSectionIterator>& pCrossSections, const Long& CSID) override {
        Start(pCrossSections, CSID);
    }

protected:
    Ref<ISurveyPointIterator> FirstPoints(ICrossSection& section) override { return section.Points(); }
    void DrawShape(ISurveyPoint& point, const Ref<IGeometry>& geometry) override;
};

}  // namespace tesl
