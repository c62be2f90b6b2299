#pragma once
#include <memory>

#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/model/ISurveyArea.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/core/text/StringBuilder.h>
#include <tessaline/readers/entities/QJAreaRing.h>
#include <tessaline/readers/entities/QJSurveyPoint.h>

namespace tesl {

// A surveyed area: an exterior ring whose interior rings are holes, each hole holding its
// islands as interior rings. A hole point must lie inside the exterior ring and an island
// point inside its hole; a hole or island that receives an outside point is dropped.
// Members run under the common handler (top level, error dialog) and return their empty
// result on a failure, except Description, AddDescription, ClearDescription, Gage and
// put_Gage, WaterSurfaceElevation and WaterSurfaceTime, whose errors reach the caller.
class QJSurveyArea final : public ISurveyArea {
public:
    static Ref<QJSurveyArea> Create();

    Ref<IAreaRing> AreaRing() override;
    Text AltName() override;
    Ref<IVerticalControl> Benchmark() override;
    Text FieldBook() override;
    Text PageNumber() override;
    Date SurveyDate() override;
    Text Description() override { return description_.ToString(); }
    Ref<IGage> Gage() override { return gage_; }
    // An area has no water surface of its own: the gage's, else the no-value markers.
    Double WaterSurfaceElevation() override;
    Date WaterSurfaceTime() override;

    // The reader's monitor, held without owning it.
    void InitSurveyArea(std::weak_ptr<IMonitor> monitor);
    // A new empty hole becomes current; enters hole mode and leaves island mode.
    void AddNewHole();
    // A new empty island in the current hole becomes current and island mode begins. With no
    // current hole nothing is created and the answer is false, so that the reader reports
    // the island and skips its points.
    Boolean AddNewIsland();
    void AddExteriorPoint(const Ref<QJSurveyPoint>& point);
    // True when the point lies inside the exterior ring and joins the current hole; otherwise
    // the hole is dropped, hole mode ends and the answer is false.
    Boolean AddPointToHole(const Ref<QJSurveyPoint>& point);
    // True when the point lies inside the current hole and joins the current island;
    // otherwise the island is dropped, island mode ends and the answer is false.
    Boolean AddPointToIsland(const Ref<QJSurveyPoint>& point);
    Boolean InIsland();
    Boolean InHole();

    void put_AltName(const Text& value);
    void put_Benchmark(const Ref<IVerticalControl>& value);
    void put_FieldBook(const SharedText& value);
    void put_PageNumber(const SharedText& value);
    void put_SurveyDate(Date value);
    // Appends the text unchanged to the description.
    void AddDescription(const Text& text) { description_.Append(text); }
    void ClearDescription() { description_.Clear(); }
    void put_Gage(const Ref<IGage>& value) { gage_ = value; }

private:
    Ref<QJAreaRing> exterior_ = QJAreaRing::Create();
    Boolean inHole_ = false;
    Boolean inIsland_ = false;
    Text altName_;
    SharedText fieldBook_;
    SharedText pageNumber_;
    Ref<IVerticalControl> benchmark_;
    Ref<IGage> gage_;
    Date surveyDate_{0.0};
    StringBuilder description_;
    // Kept for the reader that lends it; no member of the area reports through it.
    std::weak_ptr<IMonitor> monitor_;
};

}  // namespace tesl
