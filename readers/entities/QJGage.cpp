/*
 * Copies gages and compares them by value, with benchmarks matched by SameBenchmark because two
 * gages may hold different objects for equal benchmarks.
 */
#include <tessaline/readers/entities/QJGage.h>

#include <tessaline/readers/entities/QJVerticalControl.h>

namespace tesl {
namespace {

// Never fails: a benchmark of our own compares by its own Equals, which handles its errors.
bool SameBenchmark(const Ref<IVerticalControl>& mine, const Ref<IVerticalControl>& theirs) {
    // Two absent benchmarks match and a single absent one does not; past this line both exist.
    if (!mine || !theirs) return !mine && !theirs;
    // The same object matches whatever its class; between different objects, a benchmark of mine
    // that is not a QJVerticalControl never matches.
    if (mine.Is(theirs)) return true;
    const Ref<QJVerticalControl> own = query<QJVerticalControl>(mine);
    return own && own->Equals(theirs);
}

}  // namespace

Ref<QJGage> QJGage::Create() { return MakeRef<QJGage>(); }

Ref<QJGage> QJGage::Clone() {
    Ref<QJGage> copy = Create();
    copy->put_Code(code_);
    // Passes on the benchmark this gage refers to, without cloning it.
    copy->put_Benchmark(benchmark_);
    copy->put_LocalMeanSeaLevelReference(localMeanSeaLevel_);
    copy->put_Easting(easting_);
    copy->put_MeanLowerLowWaterReference(meanLowerLowWater_);
    copy->put_MeasurementDate(measurementDate_);
    copy->put_Name(name_);
    copy->put_WaterSurfaceElevation(waterSurfaceElevation_);
    copy->put_Northing(northing_);
    copy->put_FieldBook(fieldBook_);
    copy->put_PageNumber(pageNumber_);
    copy->description_ = description_;
    copy->description_.TrimTrailingBlanks();
    return copy;
}

Boolean QJGage::Equals(const Ref<IObject>& other) {
    const Ref<IGage> gage = query<IGage>(other);
    if (!gage) return false;
    // The benchmark comparison stands last in this chain, so it runs only when the values before
    // it have matched.
    return localMeanSeaLevel_ == gage->LocalMeanSeaLevelReference() &&
           meanLowerLowWater_ == gage->MeanLowerLowWaterReference() && measurementDate_ == gage->MeasurementDate() &&
           waterSurfaceElevation_ == gage->WaterSurfaceElevation() && easting_ == gage->Easting() &&
           name_ == gage->Name() && code_ == gage->Code() && fieldBook_ == gage->FieldBook() &&
           pageNumber_ == gage->PageNumber() && Description() == gage->Description() &&
           SameBenchmark(benchmark_, gage->Benchmark());
}

}  // namespace tesl
