/*
 * Loads a table of coordinate systems and answers lookups from it. A record feeds two containers:
 * ids_ maps its four joined words to a CSID, and boxes_ maps a CSID to its bounds. Callers go from
 * words to CSID first, then from CSID to box or bound. Creating the object loads the configured
 * table at once, and LoadTable may replace it later. The lists of distinct words are cut back out
 * of the keys of ids_.
 */
#include <tessaline/core/reference/SurveyCoordinateSystemDomain.h>

#include <algorithm>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/files/ReadAllText.h>
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/IVerticalControl.h>
#include <tessaline/core/reference/ConfigurationPaths.h>
#include <tessaline/core/reference/ReferenceGuids.h>
#include <tessaline/core/reference/TableEncoding.h>
#include <tessaline/core/reference/TableText.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/system/Services.h>

namespace tesl {
namespace {

const ClassRegistration registration({
    "Tesl.SurveyCoordinateSystemDomain",
    Guid::Parse(guids::CLSID_SurveyCoordinateSystemDomain),
    true,
    [] { return Ref<IObject>(SurveyCoordinateSystemDomain::Create()); },
});

// The words go in the order zone, datum, epoch, units, for example "A,B,C,D". DistinctKeyParts
// splits at the same comma and relies on this order, so both must change together.
Text CompositeKey(const Text& fips, const Text& datum, const Text& epoch, const Text& units) {
    return fips + "," + datum + "," + epoch + "," + units;
}

}  // namespace

Ref<SurveyCoordinateSystemDomain> SurveyCoordinateSystemDomain::Create() {
    auto domain = MakeRef<SurveyCoordinateSystemDomain>();
    domain->LoadTable(GetCoordSysFilePath());
    return domain;
}

void SurveyCoordinateSystemDomain::LoadTable(const Text& tableFileName) {
    ids_.RemoveAll();
    boxes_.clear();
    Text key;  // of the record being loaded, for the error's description
    try {
        LineReader reader(tableFileName);
        RefuseUtf16Table(reader, tableFileName, "Tesl.SurveyCoordinateSystemDomain", "coordinate systems");
        reader.NextLine();  // the header
        while (const auto line = reader.NextLine()) {
            const std::vector<Text> fields = SplitFields(line->text, ",");
            // The count is exact: a line with an extra comma at its end splits into ten fields and
            // is skipped, as is a blank line, which gives one.
            if (fields.size() == 9) AddRecord(fields, key);
        }
    } catch (const ComError& error) {
        // Number and source are kept, so callers can still tell errors apart. A failure before the
        // first record, such as a file that does not open, leaves the key empty and the
        // description ends in " : ()".
        throw ComError(error.Number(), error.Source(), error.Description() + " : (" + key + ")");
    }
}

void SurveyCoordinateSystemDomain::AddRecord(const std::vector<Text>& fields, Text& key) {
    // Set before the conversions and insertions that can fail, because LoadTable's handler prints
    // this text to name the record.
    key = CompositeKey(TableKey(fields[0]), TableKey(fields[1]), TableKey(fields[2]), TableKey(fields[3]));
    const Long csid = ToLong(ToDouble(fields[8]));
    ids_.Add(key, csid);
    // Fields 4 to 7 are the bounds; the end iterator at 8 leaves out the CSID. The id is already
    // in ids_ here, so a record with a non-numeric bound still resolves to its CSID and merely has
    // no box.
    if (!std::all_of(fields.begin() + 4, fields.begin() + 8, [](const Text& bound) { return IsNumeric(bound); })) {
        return;
    }
    // emplace would quietly keep the first box of a repeated CSID, so the repeat is raised here.
    // Two keys may share a CSID as long as at most one of them brings a box.
    if (boxes_.contains(csid)) RaiseRuntimeError(DuplicateKey);
    const BoundingBox box{ToDouble(fields[4]), ToDouble(fields[5]), ToDouble(fields[6]), ToDouble(fields[7])};
    boxes_.emplace(csid, box);
}

Long SurveyCoordinateSystemDomain::LookupCoordinateSystemId(const Text& fips, const Text& HorizontalDatum,
                                                            const Text& HorizontalEpoch, const Text& Units) {
    const Text key = CompositeKey(UpperCased(fips), UpperCased(HorizontalDatum), UpperCased(HorizontalEpoch),
                                  UpperCased(Units));
    return ids_.Exists(key) ? ids_.Item(key) : 0;
}

const SurveyCoordinateSystemDomain::BoundingBox* SurveyCoordinateSystemDomain::FindBox(Long CSID) const {
    const auto found = boxes_.find(CSID);
    return found == boxes_.end() ? nullptr : &found->second;
}

// The strict counterpart of FindBox. The bound lookups answer 0 for a missing box, but the
// containment tests go through here, since a plain false would read as a point outside the box.
const SurveyCoordinateSystemDomain::BoundingBox& SurveyCoordinateSystemDomain::RequireBox(Long CSID) const {
    const BoundingBox* box = FindBox(CSID);
    if (!box) {
        throw ComError(kErrNoBoundingBox, "Tesl.SurveyCoordinateSystemDomain",
                       "Coordinate Reference System has no Bounding Box");
    }
    return *box;
}

Double SurveyCoordinateSystemDomain::LookupMinX(Long CSID) {
    const BoundingBox* box = FindBox(CSID);
    return box ? box->minX : 0.0;
}

Double SurveyCoordinateSystemDomain::LookupMinY(Long CSID) {
    const BoundingBox* box = FindBox(CSID);
    return box ? box->minY : 0.0;
}

Double SurveyCoordinateSystemDomain::LookupMaxX(Long CSID) {
    const BoundingBox* box = FindBox(CSID);
    return box ? box->maxX : 0.0;
}

Double SurveyCoordinateSystemDomain::LookupMaxY(Long CSID) {
    const BoundingBox* box = FindBox(CSID);
    return box ? box->maxY : 0.0;
}

Boolean SurveyCoordinateSystemDomain::IsPointInBoundingBox(Long CSID, const Ref<ISurveyPoint>& p) {
    // The box is fetched before the point is touched, so a CSID without a box raises its own error
    // first.
    const BoundingBox& box = RequireBox(CSID);
    return box.Contains(p->X(), p->Y());
}

Boolean SurveyCoordinateSystemDomain::IsGageInBoundingBox(Long CSID, const Ref<IGage>& p) {
    const BoundingBox& box = RequireBox(CSID);
    return box.Contains(p->Easting(), p->Northing());
}

Boolean SurveyCoordinateSystemDomain::IsVerticalControlInBoundingBox(Long CSID, const Ref<IVerticalControl>& p) {
    const BoundingBox& box = RequireBox(CSID);
    return box.Contains(p->Easting(), p->Northing());
}

Boolean SurveyCoordinateSystemDomain::IsTraversePointInBoundingBox(Long CSID, const Ref<ITraversePoint>& p) {
    const BoundingBox& box = RequireBox(CSID);
    return box.Contains(p->Easting(), p->Northing());
}

Text SurveyCoordinateSystemDomain::LookupCoordinateSystemPrj(const Text& fips, const Text& HorizontalDatum,
                                                             const Text& HorizontalEpoch, const Text& Units) {
    const Text path = LookupCoordinateSystemPrjFileName(fips, HorizontalDatum, HorizontalEpoch, Units);
    return path.empty() ? Text{} : ReadAllText(path);
}

Text SurveyCoordinateSystemDomain::LookupCoordinateSystemPrjFileName(const Text& fips, const Text& HorizontalDatum,
                                                                     const Text& HorizontalEpoch, const Text& Units) {
    const Long id = LookupCoordinateSystemId(fips, HorizontalDatum, HorizontalEpoch, Units);
    // An id of 123 seeks "123.prj" in the projection folder. Unknown words give id 0, so "0.prj"
    // is sought for them.
    const Text path = GetCoordSysPrjPath() + "/" + FormatLong(id) + ".prj";
    return CurrentServices().FileExists(path) ? path : Text{};
}

std::vector<Text> SurveyCoordinateSystemDomain::DistinctKeyParts(std::size_t part) const {
    std::vector<Text> distinct;
    for (const Text& key : ids_.Keys()) {
        // Splitting gives four parts, because a field cut from a comma-separated line holds no
        // comma itself; part therefore runs from 0 to 3. Keys "A,X,E,U" and "B,X,E,U" with part 1
        // give X once.
        Text word = SplitFields(key, ",")[part];
        if (std::find(distinct.begin(), distinct.end(), word) == distinct.end()) distinct.push_back(std::move(word));
    }
    return distinct;
}

}  // namespace tesl
