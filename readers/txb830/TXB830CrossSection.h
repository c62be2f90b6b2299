#pragma once
#include <memory>

#include <tessaline/core/model/ICrossSection.h>
#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/readers/entities/QJGage.h>
#include <tessaline/readers/entities/QJVerticalControl.h>
#include <tessaline/readers/txb830/TXB830SurveyPointIterator.h>

namespace tesl {

class TXB830Survey;

// One section block of a TXB830 file: the A01 record gives the section line and its azimuth,
// the A02 record the benchmark and the gage reading, and each data line up to four points of
// offset, elevation, code and coordinates. Parsed once; it keeps no reference to its reader.
class TXB830CrossSection final : public ICrossSection {
public:
    static Ref<TXB830CrossSection> Create();

    // Parses the block, whose lines each end in CR LF (a text without CR LF has no line).
    // The reader gives the survey date, vertical datum and epoch at the start, counts the
    // lines, numbers the points and reports the problems found.
    void InitCrossSection(const Text& block, const Ref<TXB830Survey>& reader);

    // The gage of the A02 record, or no object; ICrossSection's Gage answers none, so only
    // the reader's gathering of gages sees it.
    Ref<QJGage> SectionGage() const { return gage_; }

    Ref<ISurveyPointIterator> Points() override;
    Double StartX() override { return startX_; }
    Double StartY() override { return startY_; }
    Double StopX() override { return stopX_; }
    Double StopY() override { return stopY_; }
    Double Station() override { return station_; }
    Text RangeName() override { return {}; }
    Text AltName() override { return altName_; }
    Ref<IVerticalControl> Benchmark() override { return benchmark_; }
    Ref<IGage> Gage() override { return {}; }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    Double WaterSurfaceElevation() override { return waterSurfaceElevation_; }
    Date WaterSurfaceTime() override { return sectionDate_; }
    Date SurveyDate() override { return sectionDate_; }
    Text Description() override { return {}; }
    Double GridAzimuth() override { return gridAzimuth_; }
    Double GeodeticAzimuth() override { return geodeticAzimuth_; }
    Double BaselineIntersectX() override { return UndefinedValue; }
    Double BaselineIntersectY() override { return UndefinedValue; }

private:
    // A failure is queued at its line. In a data line it costs the point it concerns; in the
    // A01 record the section, which has no line to place its points by (LoseSection). A data
    // line that ends before its coordinates gives no point and takes no id; when it holds any
    // slot text before the offset that ends its points, that is reported with the count of
    // points not read.
    void ReadLine(const Text& line, const Ref<TXB830Survey>& reader);
    // The section keeps no point. Its data lines are still read, so that their own problems
    // are reported and their points take their ids; its benchmark and gage readings count.
    void LoseSection();
    void ReadSectionLine(const Text& line, const Ref<IMonitor>& monitor);
    void ReadReading(const Text& line, const Ref<IMonitor>& monitor);
    // A point whose easting, northing or elevation did not read (did not parse, or lies beyond
    // the values' bound), or whose lateral offset cannot be computed, is left out; its id is
    // used all the same.
    void ReadDataLine(const Text& line, const Ref<TXB830Survey>& reader);
    // Queues a problem of the current line with the given severity.
    static void Report(const Ref<IMonitor>& monitor, Long severity, const Text& description);

    std::shared_ptr<TXB830SurveyPointIterator::List> points_ = std::make_shared<TXB830SurveyPointIterator::List>();
    Date sectionDate_;
    Text verticalDatum_;
    Text epoch_;
    Double startX_ = 0;
    Double startY_ = 0;
    Double stopX_ = 0;
    Double stopY_ = 0;
    Double station_ = 0;
    Text altName_;
    Double geodeticAzimuth_ = 0;
    Double gridAzimuth_ = 0;
    // Start and stop coincide (all 0 before an A01 record), or one of them did not read: no
    // lateral offset can be computed.
    bool noLine_ = true;
    // The A01 record failed: the block gives no point.
    bool lost_ = false;
    Ref<QJVerticalControl> benchmark_;
    Ref<QJGage> gage_;
    Double waterSurfaceElevation_ = 0;
};

}  // namespace tesl
