#pragma once
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/IVerticalControl.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/core/text/StringBuilder.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// A gage reading of the common model, filled through its setters by the readers. It refers to
// its benchmark without owning a copy of it.
class QJGage final : public IGage {
public:
    static Ref<QJGage> Create();

    void put_Code(const SharedText& value) { code_ = value; }
    void put_Benchmark(const Ref<IVerticalControl>& value) { benchmark_ = value; }
    void put_LocalMeanSeaLevelReference(Double value) { localMeanSeaLevel_ = value; }
    void put_Easting(Double value) { easting_ = value; }
    void put_MeanLowerLowWaterReference(Double value) { meanLowerLowWater_ = value; }
    void put_MeasurementDate(Date value) { measurementDate_ = value; }
    void put_Name(const SharedText& value) { name_ = value; }
    void put_WaterSurfaceElevation(Double value) { waterSurfaceElevation_ = value; }
    void put_Northing(Double value) { northing_ = value; }
    void put_FieldBook(const SharedText& value) { fieldBook_ = value; }
    void put_PageNumber(const SharedText& value) { pageNumber_ = value; }
    // Appends the text unchanged; the caller supplies any separating blank.
    void AddDescription(const Text& text) { description_.Append(text); }
    void ClearDescription() { description_.Clear(); }

    // A copy of every field, with the description as Description gives it and the same
    // benchmark object. The copy shares the texts; the description stays shared until one of
    // the two gages adds to it.
    Ref<QJGage> Clone();
    // Whether other is a gage with the same values, Northing aside. Benchmarks match when both
    // are missing, or both are there and are one object or equal benchmarks.
    Boolean Equals(const Ref<IObject>& other);

    Double WaterSurfaceElevation() override { return waterSurfaceElevation_; }
    Text Name() override { return name_; }
    // The name without a copy, for the messages that quote it.
    const Text& StoredName() const { return name_; }
    Double Northing() override { return northing_; }
    Double Easting() override { return easting_; }
    Text Code() override { return code_; }
    Date MeasurementDate() override { return measurementDate_; }
    Double LocalMeanSeaLevelReference() override { return localMeanSeaLevel_; }
    Double MeanLowerLowWaterReference() override { return meanLowerLowWater_; }
    // Without trailing blanks.
    Text Description() override { return description_.ToString(); }
    Text FieldBook() override { return fieldBook_; }
    Text PageNumber() override { return pageNumber_; }
    Ref<IVerticalControl> Benchmark() override { return benchmark_; }

private:
    SharedText name_;
    SharedText code_;
    Double waterSurfaceElevation_ = UndefinedValue;
    Date measurementDate_ = UndefinedDate;
    Double northing_ = UndefinedValue;
    Double easting_ = UndefinedValue;
    Double localMeanSeaLevel_ = UndefinedValue;
    Double meanLowerLowWater_ = UndefinedValue;
    SharedText fieldBook_;
    SharedText pageNumber_;
    StringBuilder description_;
    Ref<IVerticalControl> benchmark_;
};

}  // namespace tesl
