#pragma once
#include <memory>
#include <optional>

#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/parse/NoValue.h>

namespace tesl {

class LineReader;
struct TextLine;

// One point of a traverse file, read from its four-line group. It keeps its reader's monitor
// without owning it, so releasing the reader frees the reader and its points together.
class ZKVTraversePoint final : public ITraversePoint {
public:
    static Ref<ZKVTraversePoint> Create();

    // Reads the point group whose first line is the header, taking its other lines from the
    // file and counting each line read on the monitor. A value beyond any survey's is reported
    // at its line and read as one that did not parse. A file that ends inside the group, or a
    // point header standing as its second or third line, cuts the group short: it is reported
    // at the header's line, and the fields of the missing lines keep their initial values, so a
    // point without its station line has no position; such a point header is given back in
    // `nextHeader`, to start the next group. The fourth line is the group's separator, blank or
    // dashes: a point header there is reported as a separator missing and given back in
    // `nextHeader` too; any other text there is reported.
    // False when a line of the group failed: its failure is queued at that line and the point
    // is left out, the group's other lines read all the same.
    Boolean InitFromFileHandle(const Ref<IMonitor>& monitor, const TextLine& header, LineReader& file,
                               std::optional<TextLine>& nextHeader);

    // Whether the line starts a point group: an id of three characters in parentheses.
    static Boolean IsPointHeader(const Text& line);

    Long TraversePointId() override { return traversePointId_; }
    Double AdjustedAngle() override { return adjustedAngle_; }
    Double AdjustedDistance() override { return adjustedDistance_; }
    Double BackGeodeticAzimuth() override { return backGeodeticAzimuth_; }
    Double ScaleFactor() override { return scaleFactor_; }
    Double Convergence() override { return convergence_; }
    Double Latitude() override { return latitude_; }
    Double Longitude() override { return longitude_; }
    Double Northing() override { return northing_; }
    Double Easting() override { return easting_; }
    // Parsed anew on every read, so a station that cannot be read is reported every time.
    Double Station() override;
    Text StationName() override;
    Text AltName() override { return altName_; }
    Double MeasuredAngle() override { return measuredAngle_; }
    Double MeasuredDistance() override { return measuredDistance_; }
    Double ForwardGeodeticAzimuth() override { return forwardGeodeticAzimuth_; }
    Double PlaneDistance() override { return planeDistance_; }
    Double PlaneAzimuth() override { return planeAzimuth_; }

private:
    void ReadGroupLine(Long groupLine, const Text& line, const Ref<IMonitor>& monitor);
    static void ReadSeparator(TextLine& line, IMonitor& monitor, std::optional<TextLine>& nextHeader);
    void ReadStationLine(const Text& line, const Ref<IMonitor>& monitor);
    void ReadMeasuredLine(const Text& line, const Ref<IMonitor>& monitor);

    std::weak_ptr<IMonitor> monitor_;
    Long traversePointId_ = 0;
    Text altName_;
    Text stationText_;
    // The line the station text came from, which its messages name; the group's first line
    // when the file ends before the station's line.
    Long stationLine_ = 0;
    // A station beyond any survey's, reported once when read; the point then has no station.
    bool stationOutOfRange_ = false;
    Double backGeodeticAzimuth_ = 0;
    Double scaleFactor_ = 0;
    Double convergence_ = 0;
    Double adjustedAngle_ = 0;
    Double adjustedDistance_ = 0;
    Double forwardGeodeticAzimuth_ = 0;
    Double planeDistance_ = 0;
    Double planeAzimuth_ = 0;
    // Unread until the station line gives them, so a point whose group the file cuts short
    // before that line has no position.
    Double northing_ = UndefinedValue;
    Double easting_ = UndefinedValue;
    Double measuredAngle_ = 0;
    Double measuredDistance_ = 0;
    Double latitude_ = 0;
    Double longitude_ = 0;
};

}  // namespace tesl
