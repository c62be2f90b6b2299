#pragma once
#include <unordered_map>

#include <tessaline/core/reference/ISurveyCoordinateSystemDomain.h>
#include <tessaline/platform/automation/Dictionary.h>

namespace tesl {

// The coordinate-system table loaded from a comma-separated file: a header line, then
// records of nine fields (zone, datum, epoch, units, minimum X, minimum Y, maximum X,
// maximum Y, CSID). The four words of a key are kept trimmed and upper-cased.
class SurveyCoordinateSystemDomain final : public ISurveyCoordinateSystemDomain {
public:
    // Loads the table named by GetCoordSysFilePath; a load error makes the creation fail.
    static Ref<SurveyCoordinateSystemDomain> Create();

    // Replaces the table. Lines without exactly nine fields are skipped; a box is kept when
    // its four bounds are numeric. Any error (a file that cannot be read, a CSID that does
    // not convert, a key or a boxed CSID met twice) stops the load and is raised again with
    // " : (", the key of the record being loaded and ")" after its description; the records
    // before it stay.
    void LoadTable(const Text& tableFileName) override;

    // The CSID of the four words upper-cased (not trimmed), or 0.
    Long LookupCoordinateSystemId(const Text& fips, const Text& HorizontalDatum, const Text& HorizontalEpoch,
                                  const Text& Units) override;

    Boolean HasBoundingBox(Long CSID) override { return boxes_.contains(CSID); }
    // A bound of the id's box; 0 when the id has none.
    Double LookupMinX(Long CSID) override;
    Double LookupMinY(Long CSID) override;
    Double LookupMaxX(Long CSID) override;
    Double LookupMaxY(Long CSID) override;

    // Whether the point lies in the id's box, bounds included; raise error 909125 when the id
    // has no box.
    Boolean IsPointInBoundingBox(Long CSID, const Ref<ISurveyPoint>& p) override;
    Boolean IsGageInBoundingBox(Long CSID, const Ref<IGage>& p) override;
    Boolean IsVerticalControlInBoundingBox(Long CSID, const Ref<IVerticalControl>& p) override;
    Boolean IsTraversePointInBoundingBox(Long CSID, const Ref<ITraversePoint>& p) override;

    // The content of the projection file of the words' id; empty when there is no such file.
    Text LookupCoordinateSystemPrj(const Text& fips, const Text& HorizontalDatum, const Text& HorizontalEpoch,
                                   const Text& Units) override;
    // The projection file of the words' id (0 when they have none), "<id>.prj" in the folder
    // of projection files, when it exists; else empty.
    Text LookupCoordinateSystemPrjFileName(const Text& fips, const Text& HorizontalDatum,
                                           const Text& HorizontalEpoch, const Text& Units) override;

    // The distinct words of one place in the keys, in the order of their first appearance.
    std::vector<Text> GetProjections() override { return DistinctKeyParts(0); }
    std::vector<Text> GetDatums() override { return DistinctKeyParts(1); }
    std::vector<Text> GetUnits() override { return DistinctKeyParts(3); }
    std::vector<Text> GetHorizontalEpochs() override { return DistinctKeyParts(2); }

private:
    struct BoundingBox {
        Double minX;
        Double minY;
        Double maxX;
        Double maxY;

        bool Contains(Double x, Double y) const { return minX <= x && x <= maxX && minY <= y && y <= maxY; }
    };

    void AddRecord(const std::vector<Text>& fields, Text& key);
    const BoundingBox* FindBox(Long CSID) const;
    const BoundingBox& RequireBox(Long CSID) const;
    std::vector<Text> DistinctKeyParts(std::size_t part) const;

    Dictionary<Long> ids_;
    std::unordered_map<Long, BoundingBox> boxes_;
};

}  // namespace tesl
