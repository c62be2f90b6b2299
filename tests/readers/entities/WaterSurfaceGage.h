/*
 * Implements the gage interface with two values fixed at construction and constants for everything
 * else: the name "G1", zero coordinates and tidal references, and empty texts. Nothing can be
 * changed afterwards, so a different reading needs a new object.
 */
#pragma once
#include <tessaline/core/model/IGage.h>

namespace tesl {

// A gage reading with only a water-surface elevation and a measurement date.
class WaterSurfaceGage final : public IGage {
public:
    WaterSurfaceGage(Double elevation, Date measured) : elevation_(elevation), measured_(measured) {}

    Double WaterSurfaceElevation() override { return elevation_; }
    Text Name() override { return "G1"; }
    Double Northing() override { return 0.0; }
    Double Easting() override { return 0.0; }
    Text Code() override { return {}; }
    Date MeasurementDate() override { return measured_; }
    Double LocalMeanSeaLevelReference() override { return 0.0; }
    Double MeanLowerLowWaterReference() override { return 0.0; }
    Text Description() override { return {}; }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    // The reference is empty, so callers must test it before use.
    Ref<IVerticalControl> Benchmark() override { return {}; }

private:
    Double elevation_;
    Date measured_;
};

}  // namespace tesl
