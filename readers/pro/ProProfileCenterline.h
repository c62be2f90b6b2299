#pragma once
#include <memory>

#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/model/IProfileCenterline.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/readers/entities/QJSurveyPointIterator.h>
#include <tessaline/readers/lookup/CodeDictionary.h>

namespace tesl {

// The one profile of a PRO file: its points in file order, each line of the data block giving
// one. It has no line, gage or water surface of its own.
class ProProfileCenterline final : public IProfileCenterline {
public:
    static Ref<ProProfileCenterline> Create();

    // Adds the point of one data line (station, easting, northing, elevation and an optional
    // code, separated by blanks) with the given id; true when a point was added. A line of
    // fewer than four values, or with a value that is no number or lies beyond the values'
    // bound, gives none and is reported through the monitor at its current line.
    Boolean AddPointFromLine(const Ref<IMonitor>& monitor, Long pointId, const Text& line, const CodeDictionary& codes);
    void put_SurveyDate(Date value) { surveyDate_ = value; }

    // A new iterator walking the profile's own points.
    Ref<ISurveyPointIterator> Points() override;
    Double StartX() override { return 0; }
    Double StartY() override { return 0; }
    Double Station() override { return 0; }
    Text AltName() override { return {}; }
    Ref<IVerticalControl> Benchmark() override { return {}; }
    Ref<IGage> Gage() override { return {}; }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    Double WaterSurfaceElevation() override { return 0; }
    Date WaterSurfaceTime() override { return UndefinedDate; }
    Date SurveyDate() override { return surveyDate_; }
    Text Description() override { return {}; }

private:
    std::shared_ptr<QJSurveyPointIterator::List> points_ = std::make_shared<QJSurveyPointIterator::List>();
    Date surveyDate_ = UndefinedDate;
};

}  // namespace tesl
