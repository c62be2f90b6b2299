/*
 * Declares the abstract interface of the coordinate-system table. Four texts lead to an id, and
 * the bounding-box questions are then asked with that id, while the projection lookups start from
 * the four texts again.
 */
#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Declaring the names is enough because the box tests take these types only through a reference to
// a Ref; code that uses their members needs the full definitions.
struct ISurveyPoint;
struct IGage;
struct IVerticalControl;
struct ITraversePoint;

// The coordinate-system table: from projection zone, horizontal datum, horizontal epoch and
// units to a coordinate-system id (CSID), with an optional bounding box per id and a
// projection file per id.
struct TESL_API ISurveyCoordinateSystemDomain : virtual IObject {
    // One entry for each virtual method below, in the same order. A method added, renamed or moved
    // there needs the same change here to keep the two lists matching.
    static constexpr Slot kSlots[] = {
        {"LoadTable", SlotKind::Method},
        {"LookupCoordinateSystemId", SlotKind::Method},
        {"HasBoundingBox", SlotKind::Method},
        {"LookupMinX", SlotKind::Method},
        {"LookupMinY", SlotKind::Method},
        {"LookupMaxX", SlotKind::Method},
        {"LookupMaxY", SlotKind::Method},
        {"IsPointInBoundingBox", SlotKind::Method},
        {"IsGageInBoundingBox", SlotKind::Method},
        {"IsVerticalControlInBoundingBox", SlotKind::Method},
        {"IsTraversePointInBoundingBox", SlotKind::Method},
        {"LookupCoordinateSystemPrj", SlotKind::Method},
        {"LookupCoordinateSystemPrjFileName", SlotKind::Method},
        {"GetProjections", SlotKind::Method},
        {"GetDatums", SlotKind::Method},
        {"GetUnits", SlotKind::Method},
        {"GetHorizontalEpochs", SlotKind::Method},
    };
    // Nothing is returned, so the call itself gives no result to test. LookupCoordSysId does not
    // call it and goes straight from Create to the lookup.
    virtual void LoadTable(const Text& tableFileName) = 0;
    virtual Long LookupCoordinateSystemId(const Text& fips, const Text& HorizontalDatum, const Text& HorizontalEpoch,
                                          const Text& Units) = 0;
    // The box is optional, so ask this before using the four bounds: they return plain numbers,
    // with no separate sign that an id has no box.
    virtual Boolean HasBoundingBox(Long CSID) = 0;
    virtual Double LookupMinX(Long CSID) = 0;
    virtual Double LookupMinY(Long CSID) = 0;
    virtual Double LookupMaxX(Long CSID) = 0;
    virtual Double LookupMaxY(Long CSID) = 0;
    // This test and the three after it ask the same question for different record types, each
    // against the box of the CSID passed in, not one taken from the last lookup.
    virtual Boolean IsPointInBoundingBox(Long CSID, const Ref<ISurveyPoint>& p) = 0;
    virtual Boolean IsGageInBoundingBox(Long CSID, const Ref<IGage>& p) = 0;
    virtual Boolean IsVerticalControlInBoundingBox(Long CSID, const Ref<IVerticalControl>& p) = 0;
    virtual Boolean IsTraversePointInBoundingBox(Long CSID, const Ref<ITraversePoint>& p) = 0;
    // Takes the four texts, not a CSID, as does the file-name lookup after it, so a caller must
    // keep the texts if it needs the projection later.
    virtual Text LookupCoordinateSystemPrj(const Text& fips, const Text& HorizontalDatum, const Text& HorizontalEpoch,
                                           const Text& Units) = 0;
    virtual Text LookupCoordinateSystemPrjFileName(const Text& fips, const Text& HorizontalDatum,
                                                   const Text& HorizontalEpoch, const Text& Units) = 0;
    // This list and the three after it are returned by value, so a caller may sort or change its
    // copy without altering the table.
    virtual std::vector<Text> GetProjections() = 0;
    virtual std::vector<Text> GetDatums() = 0;
    virtual std::vector<Text> GetUnits() = 0;
    virtual std::vector<Text> GetHorizontalEpochs() = 0;
};

}  // namespace tesl
