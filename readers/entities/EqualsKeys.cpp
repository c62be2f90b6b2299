/*
 * Reduces a benchmark or a gage to a tuple of the values its equality compares, so that items can
 * be matched by key. Both overloads read the doubles and the date first, give no key if one is
 * NaN, and otherwise add the remaining values.
 */
#include <tessaline/readers/entities/EqualsKeys.h>

#include <cmath>
#include <initializer_list>

namespace tesl {
namespace {

bool AnyNaN(std::initializer_list<Double> values) {
    for (const Double value : values) {
        if (std::isnan(value)) return true;
    }
    return false;
}

}  // namespace

std::optional<BenchmarkKey> EqualsKeyOf(QJVerticalControl& benchmark) {
    const Double documented = benchmark.DocumentedElevation();
    const Double measured = benchmark.MeasuredElevation();
    const Date surveyDate = benchmark.SurveyDate();
    const Double localMeanSeaLevel = benchmark.LocalMeanSeaLevelRelationship();
    const Double meanLowerLowWater = benchmark.MeanLowerLowWaterRelationship();
    if (AnyNaN({documented, measured, surveyDate.serial, localMeanSeaLevel, meanLowerLowWater})) return std::nullopt;
    // The order must follow BenchmarkKey: neighbouring values share a type, so a swap would still
    // compile.
    return BenchmarkKey{benchmark.Name(), benchmark.VerticalDatum(), benchmark.FieldBook(), benchmark.PageNumber(),
                        benchmark.NationalTidalDatumEpoch(), benchmark.Epoch(), documented, measured, surveyDate,
                        localMeanSeaLevel, meanLowerLowWater};
}

std::optional<GageKey> EqualsKeyOf(QJGage& gage) {
    const Double localMeanSeaLevel = gage.LocalMeanSeaLevelReference();
    const Double meanLowerLowWater = gage.MeanLowerLowWaterReference();
    const Date measured = gage.MeasurementDate();
    const Double waterSurface = gage.WaterSurfaceElevation();
    const Double easting = gage.Easting();
    if (AnyNaN({localMeanSeaLevel, meanLowerLowWater, measured.serial, waterSurface, easting})) return std::nullopt;
    // Only the presence of a benchmark enters the key, so two gages with different benchmarks can
    // share one and still need Equals to tell them apart.
    return GageKey{gage.Name(), gage.Code(), gage.FieldBook(), gage.PageNumber(), gage.Description(),
                   localMeanSeaLevel, meanLowerLowWater, measured, waterSurface, easting,
                   static_cast<bool>(gage.Benchmark())};
}

}  // namespace tesl
