/*
 * Describes the geometry interfaces to the dispatch layer, so that their methods can be called
 * with Variant arguments. Each MakeDispatch entry lists the member pointers in the order of that
 * interface's kSlots table. SplineTable needs an argument adaptor of its own: From copies the
 * caller's array into a table for the method to work on, and WriteBack copies the cells into the
 * array again.
 */
#include <array>

#include <tessaline/core/geometry/CalculatorGuids.h>
#include <tessaline/core/geometry/GeometryGuids.h>
#include <tessaline/core/geometry/ICardinalSpline.h>
#include <tessaline/core/geometry/IGeometryValidator.h>
#include <tessaline/core/geometry/IKochanekSpline.h>
#include <tessaline/core/geometry/IOffsetCalculator.h>
#include <tessaline/core/geometry/IStationCalculator.h>
#include <tessaline/core/geometry/OffsetGuids.h>
#include <tessaline/core/geometry/SplineTable.h>
#include <tessaline/platform/automation/DispatchAdaptors.h>

namespace tesl {

// The coefficient table a caller hands Compute: a two-dimensional array of doubles, filled in
// place. The table covers indexes 0 to each upper bound; an array whose lower bound lies above
// 0 lacks row or column 0, which Compute always writes: run-time error 9. Cells below 0 and
// cells Compute does not write keep the caller's values.
template <>
struct DispatchArg<SplineTable> {
    using Holder = SplineTable;

    static Holder From(const Variant& value) {
        // Only an array of doubles passes; an array of another element type is refused, not
        // converted. The later steps can therefore take each element as a Double.
        if (value.Type() != vbArray + vbDouble) RaiseRuntimeError(TypeMismatch);
        const VariantArray& array = value.AsArray();
        if (array.Dimensions() != 2 || array.LBound(1) > 0 || array.LBound(2) > 0) {
            RaiseRuntimeError(SubscriptOutOfRange);
        }
        // An upper bound is the last index, so the size is one more: an array (0 To 4, 0 To 3)
        // gives 5 rows and 4 columns.
        SplineTable table(array.UBound(1) + 1, array.UBound(2) + 1);
        // The old contents are loaded even though the method is going to fill the table. Without
        // them WriteBack would replace the cells the method skips with whatever the new table
        // held.
        Each(table, [&](std::array<Long, 2> at) { table.At(at[0], at[1]) = array.Item(at).AsDouble(); });
        return table;
    }

    // The table's size alone decides which cells are written, so the array must still have the
    // bounds that From saw. For an array (-1 To 4, 0 To 3), row -1 is not touched.
    static void WriteBack(const Holder& table, Variant& value) {
        VariantArray& array = value.AsArray();
        Each(table, [&](std::array<Long, 2> at) { array.Item(at) = Variant(table.At(at[0], at[1])); });
    }

private:
    // Visits the index pairs from (0, 0) upwards, whatever the array's lower bounds are. Loading
    // and writing back share it and so cover the same cells.
    template <class Visit>
    static void Each(const SplineTable& table, Visit visit) {
        for (Long row = 0; row < table.Rows(); ++row) {
            for (Long column = 0; column < table.Columns(); ++column) visit({row, column});
        }
    }
};

namespace {

// The put and the get of a property are separate entries, put first. Bias and Continuity have no
// get, so a caller can set them but not read them back.
const DispatchRegistration registrations[] = {
    DispatchRegistration{
        MakeDispatch<IStationCalculator, &IStationCalculator::put_Baseline, &IStationCalculator::Baseline,
                     &IStationCalculator::put_Profile, &IStationCalculator::Profile,
                     &IStationCalculator::BuildStationing, &IStationCalculator::GetStation>(
            "IStationCalculator", guids::IID_IStationCalculator)},
    DispatchRegistration{MakeDispatch<IOffsetCalculator, &IOffsetCalculator::put_Baseline, &IOffsetCalculator::Baseline,
                                      &IOffsetCalculator::put_CrossSection, &IOffsetCalculator::CrossSection,
                                      &IOffsetCalculator::IntersectX, &IOffsetCalculator::IntersectY,
                                      &IOffsetCalculator::RangeStartToBaselineDistance>("IOffsetCalculator",
                                                                                        guids::IID_IOffsetCalculator)},
    DispatchRegistration{
        MakeDispatch<IKochanekSpline, &IKochanekSpline::AddPoint, &IKochanekSpline::put_Tension,
                     &IKochanekSpline::Tension, &IKochanekSpline::put_Bias, &IKochanekSpline::put_Continuity,
                     &IKochanekSpline::Evaluate, &IKochanekSpline::Compute>("IKochanekSpline",
                                                                            guids::IID_IKochanekSpline)},
    DispatchRegistration{MakeDispatch<ICardinalSpline, &ICardinalSpline::AddPoint, &ICardinalSpline::put_Tension,
                                      &ICardinalSpline::Tension, &ICardinalSpline::Evaluate>(
        "ICardinalSpline", guids::IID_ICardinalSpline)},
    DispatchRegistration{
        MakeDispatch<IGeometryValidator, &IGeometryValidator::IsPointInPolygon, &IGeometryValidator::DoLinesIntersect>(
            "IGeometryValidator", guids::IID_IGeometryValidator)},
};

}  // namespace
}  // namespace tesl
