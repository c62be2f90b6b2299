/*
 * Runs SetMetadataValuesFromQJ and SetMetadataValuesFromTraverse against an XmlPropertySet and
 * checks the XML that GetXml then gives. The input is a data file opened through the fixture, or a
 * FakeSurvey filled in by hand where a file would be awkward. Two tests compare the whole document
 * with a constant, so a missing, extra or misplaced element fails them. The others look for
 * fragments or count elements, mostly after a metadata file was loaded into the same set first, to
 * show which of its entries survive. Errors are observed through the dialog texts that the
 * fixture's services collect.
 */
#include <tessaline/datasource/metadata/MetadataBuilders.h>

#include <gtest/gtest.h>

#include <string_view>

#include <tessaline/platform/system/XmlPropertySet.h>
#include "tests/datasource/metadata/MetadataFixture.h"
#include "tests/host/FakeSurvey.h"

namespace tesl {
namespace {

// GetXml puts this line before the root element. It stands apart from the two expected documents
// so that each holds only its metadata tree.
constexpr char kDeclaration[] = "<?xml version=\"1.0\"?>\n";

// levee.qj overlaid onto a new set: 8-bit texts as UTF-8, the looked-up texts, the long,
// general and short dates, the no-value markers as empty elements.
constexpr char kLeveeMetadata[] =
        "<metadata>\n"
        "  <idinfo>\n"
        "    <citation>\n"
        "      <citeinfo>\n"
        "        <title>LEVEE.QJ</title>\n"
        "        <origin>KORVA &amp; SONS</origin>\n"
        "        <pubdate>Tuesday, March 5, 2019</pubdate>\n"
        "      </citeinfo>\n"
        "      <serinfo>\n"
        "        <sername>LEVEE REACH 2</sername>\n"
        "        <issue>J-7</issue>\n"
        "      </serinfo>\n"
        "      <keywords>\n"
        "        <place>\n"
        "          <placekey>BAYOU CAF\xC3\x89" "</placekey>\n"
        "        </place>\n"
        "      </keywords>\n"
        "    </citation>\n"
        "    <descript>\n"
        "      <supplinf>SOUNDINGS \xC2\xB1" " 0.1 FT</supplinf>\n"
        "    </descript>\n"
        "  </idinfo>\n"
        "  <spref>\n"
        "    <vertdef>\n"
        "      <altsys>\n"
        "        <altdatum>NORTH AMERICAN VERTICAL DATUM 1988</altdatum>\n"
        "        <altUnits>US SURVEY FOOT</altUnits>\n"
        "      </altsys>\n"
        "      <depthsys>\n"
        "        <depthdn>1983</depthdn>\n"
        "      </depthsys>\n"
        "    </vertdef>\n"
        "    <horizsys>\n"
        "      <planar>\n"
        "        <mapproj>\n"
        "          <mapprojn>LA SOUTH</mapprojn>\n"
        "        </mapproj>\n"
        "        <gridsys>\n"
        "          <gridsysn>State Plane Coordinate System NORTH AMERICAN DATUM 1983 (2011)</gridsysn>\n"
        "          <spcs>\n"
        "            <spcszone>1702</spcszone>\n"
        "          </spcs>\n"
        "        </gridsys>\n"
        "        <planci>\n"
        "          <plandu>US SURVEY FOOT</plandu>\n"
        "        </planci>\n"
        "      </planar>\n"
        "      <geodetic>\n"
        "        <horizdn>NORTH AMERICAN DATUM 1983 (2011)</horizdn>\n"
        "      </geodetic>\n"
        "    </horizsys>\n"
        "  </spref>\n"
        "  <pelux>\n"
        "    <vertcntl>\n"
        "      <permbm>\n"
        "        <name>BM1</name>\n"
        "        <status>PBM</status>\n"
        "        <pid>AB1234</pid>\n"
        "        <vdatum>NAVD88</vdatum>\n"
        "        <epoch>1983</epoch>\n"
        "        <documentedelevation>12.5</documentedelevation>\n"
        "        <measuredelevation />\n"
        "        <adjustment>0</adjustment>\n"
        "        <descript> BRASS DISK</descript>\n"
        "      </permbm>\n"
        "      <permbm>\n"
        "        <name>TBM2</name>\n"
        "        <status>TBM</status>\n"
        "        <pid />\n"
        "        <vdatum />\n"
        "        <epoch />\n"
        "        <documentedelevation />\n"
        "        <measuredelevation>3.25</measuredelevation>\n"
        "        <adjustment>0</adjustment>\n"
        "        <descript />\n"
        "      </permbm>\n"
        "    </vertcntl>\n"
        "    <gages>\n"
        "      <gageread>\n"
        "        <wselevation>3.2</wselevation>\n"
        "        <name>STA1</name>\n"
        "        <id>STAFF</id>\n"
        "        <lmsl>1.1</lmsl>\n"
        "        <mllw />\n"
        "        <date>3/5/2019 9:30:00 AM</date>\n"
        "        <descript />\n"
        "      </gageread>\n"
        "      <gageread>\n"
        "        <wselevation>2.9</wselevation>\n"
        "        <name>STA2</name>\n"
        "        <id>STAFF</id>\n"
        "        <lmsl />\n"
        "        <mllw />\n"
        "        <date />\n"
        "        <descript />\n"
        "      </gageread>\n"
        "    </gages>\n"
        "    <equip>\n"
        "      <instrument>\n"
        "        <name>TRIMBLE S7</name>\n"
        "        <model>S7 3\"</model>\n"
        "        <serial>37411189</serial>\n"
        "      </instrument>\n"
        "    </equip>\n"
        "    <crew>\n"
        "      <person>\n"
        "        <name>T. LANDRY</name>\n"
        "      </person>\n"
        "      <person>\n"
        "        <name>A. HEBERT</name>\n"
        "      </person>\n"
        "    </crew>\n"
        "    <weather>\n"
        "      <obs>\n"
        "        <temperature>68F</temperature>\n"
        "        <humidity />\n"
        "        <pressure />\n"
        "        <cloud>FOG</cloud>\n"
        "        <windspeed />\n"
        "        <winddirection />\n"
        "      </obs>\n"
        "      <obs>\n"
        "        <datetime>3/5/2019</datetime>\n"
        "        <temperature>71F</temperature>\n"
        "        <humidity>80%</humidity>\n"
        "        <pressure />\n"
        "        <cloud>CLEAR</cloud>\n"
        "        <windspeed />\n"
        "        <winddirection />\n"
        "      </obs>\n"
        "    </weather>\n"
        "  </pelux>\n"
        "</metadata>\n";

// The expected result for a traverse has no title, origin, vertdef or pelux element at all, not
// even an empty one. As it is compared whole, a builder that started to write an empty group here
// would fail. Both mapprojn and spcszone hold 1702, whereas in the levee document mapprojn holds
// LA SOUTH.
constexpr char kTraverseMetadata[] =
        "<metadata>\n"
        "  <idinfo>\n"
        "    <citation>\n"
        "      <citeinfo>\n"
        "        <pubdate>Monday, March 15, 2021</pubdate>\n"
        "      </citeinfo>\n"
        "      <serinfo>\n"
        "        <sername>BAYOU LAFOURCHE BASELINE CONTROL TRAVERSE</sername>\n"
        "        <issue>FB 2107 PAGES 12-19</issue>\n"
        "      </serinfo>\n"
        "    </citation>\n"
        "  </idinfo>\n"
        "  <spref>\n"
        "    <horizsys>\n"
        "      <planar>\n"
        "        <mapproj>\n"
        "          <mapprojn>1702</mapprojn>\n"
        "        </mapproj>\n"
        "        <gridsys>\n"
        "          <gridsysn>State Plane Coordinate System NORTH AMERICAN DATUM 1983</gridsysn>\n"
        "          <spcs>\n"
        "            <spcszone>1702</spcszone>\n"
        "          </spcs>\n"
        "        </gridsys>\n"
        "        <planci>\n"
        "          <plandu>Feet</plandu>\n"
        "        </planci>\n"
        "      </planar>\n"
        "      <geodetic>\n"
        "        <horizdn>NORTH AMERICAN DATUM 1983</horizdn>\n"
        "      </geodetic>\n"
        "    </horizsys>\n"
        "  </spref>\n"
        "</metadata>\n";

// How many elements of the name the document holds.
int Count(std::string_view xml, const Text& name) {
    // Counts opening tags in the two forms the set prints, with content and empty. For "person"
    // these are "<person>" and "<person />". The closing "</person>" matches neither, so an
    // element counts once, and a longer name that merely begins with "person" does not count.
    int count = 0;
    for (const Text& tag : {"<" + name + ">", "<" + name + " />"}) {
        // Each search resumes one character past the last hit. Resuming at the hit itself would
        // find the same tag for ever.
        for (std::size_t at = xml.find(tag); at != Text::npos; at = xml.find(tag, at + 1)) ++count;
    }
    return count;
}

// A benchmark whose three elevations are the no-value marker.
struct MarkedBenchmark final : IVerticalControl {
    Text Name() override { return "BM9"; }
    Double Northing() override { return UndefinedValue; }
    Double Easting() override { return UndefinedValue; }
    // Documented elevation, measured elevation and adjustment all return the same marker, so any
    // difference between their elements in the output comes from the builder and not from the
    // data.
    Double DocumentedElevation() override { return UndefinedValue; }
    Text VerticalDatum() override { return {}; }
    Text Epoch() override { return {}; }
    Text Condition() override { return {}; }
    Double MeasuredElevation() override { return UndefinedValue; }
    Text PID() override { return {}; }
    Text Description() override { return {}; }
    // False is what makes the expected status TBM; in the levee document the other status is PBM.
    Boolean IsPermanent() override { return false; }
    Double Adjustment() override { return UndefinedValue; }
    Date SurveyDate() override { return UndefinedDate; }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    Double LocalMeanSeaLevelRelationship() override { return UndefinedValue; }
    Double MeanLowerLowWaterRelationship() override { return UndefinedValue; }
    Text NationalTidalDatumEpoch() override { return {}; }
};

// Gives each test its own property set, since googletest constructs the fixture anew per test.
// What the set holds when FromQJ is called decides what is tested: a new set shows the builder's
// output alone, and a set filled by LoadMetadataFile shows the overlay. Loading must therefore
// come first.
class MetadataBuildersTest : public MetadataFixture {
protected:
    Text FromQJ(const Text& surveyFile) {
        // Writes into the shared set without clearing it, so a second call in one test overlays
        // the result of the first.
        SetMetadataValuesFromQJ(set, query<ISurvey>(Open(DatasourceData(surveyFile))));
        return set->GetXml();
    }
    // ASSERT_TRUE returns from this helper only. If the load fails the test is marked as failed,
    // but its body still goes on with the set as it is.
    void LoadMetadataFile() { ASSERT_TRUE(set->LoadFile(DatasourceData("survey.qj.xml"))); }

    Ref<XmlPropertySet> set = XmlPropertySet::Create();
};

TEST_F(MetadataBuildersTest, ASurveyOnANewSetGivesEveryValueInItsPlace) {
    EXPECT_EQ(FromQJ("levee.qj"), kDeclaration + Text(kLeveeMetadata));
    // A builder error ends in a dialog text rather than an exception, as the overflow test shows,
    // so an empty list means the overlay ran to its end.
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(MetadataBuildersTest, OverlayKeepsTheFilesOtherElementsAndReplacesItsEntries) {
    LoadMetadataFile();
    const Text overlaid = FromQJ("levee.qj");
    // The levee document has no progress element, so this one can only have come from the loaded
    // file.
    EXPECT_NE(overlaid.find("<progress>Complete</progress>"), Text::npos);
    EXPECT_NE(overlaid.find("<title>LEVEE.QJ</title>"), Text::npos);
    EXPECT_NE(overlaid.find("<pubdate>Tuesday, March 5, 2019</pubdate>"), Text::npos);
    EXPECT_EQ(overlaid.find("OLD"), Text::npos) << overlaid;
    const std::pair<const char*, int> entries[] = {
        {"permbm", 2}, {"gageread", 2}, {"instrument", 1}, {"person", 2}, {"obs", 2}, {"title", 1}, {"pubdate", 1},
    };
    // levee.qj gives two benchmarks, two gage readings, one instrument, two persons and two
    // weather observations. Entries added to the file's own instead of replacing them would raise
    // these counts; title and pubdate must likewise stay single.
    for (const auto& [name, count] : entries) EXPECT_EQ(Count(overlaid, name), count) << name;
    // Saving the metadata again and reading it back does not grow it.
    EXPECT_EQ(FromQJ("levee.qj"), overlaid);
}

// Groups follow two rules when the survey has nothing for them: benchmarks and gages are replaced
// by an empty element, while equipment, crew and weather are left as the file had them.
TEST_F(MetadataBuildersTest, AGroupTheSurveyLacksLeavesTheFilesEntries) {
    LoadMetadataFile();
    const Text overlaid = FromQJ("bare.qj");
    // Benchmarks and gages are always written, so the file's entries go.
    EXPECT_NE(overlaid.find("<vertcntl />"), Text::npos) << overlaid;
    EXPECT_NE(overlaid.find("<gages />"), Text::npos) << overlaid;
    // No equipment, crew or weather: those groups are not written.
    for (const char* kept : {"<name>OLD LEVEL</name>", "<name>OLD CHIEF</name>", "<temperature>50F</temperature>"}) {
        // The three fragments stand for one group each: an instrument, a crew member and a weather
        // observation.
        EXPECT_NE(overlaid.find(kept), Text::npos) << kept;
    }
    // Without a survey date the publication date is not written, not emptied.
    EXPECT_NE(overlaid.find("<pubdate>20180101</pubdate>"), Text::npos);
    EXPECT_NE(overlaid.find("<horizdn>NORTH AMERICAN DATUM 1983</horizdn>"), Text::npos);
}

TEST_F(MetadataBuildersTest, ATraverseWritesItsCitationAndSpatialReferenceOnly) {
    // The traverse data lies in its own folder, so the path is built here and not with
    // DatasourceData, which adds "/datasource/".
    SetMetadataValuesFromTraverse(set, query<ITraverse>(Open(Text(TESSALINE_TEST_DATA) + "/traverse/stations.27")));
    EXPECT_EQ(set->GetXml(), kDeclaration + Text(kTraverseMetadata));
}

// The marker becomes an empty element for the documented and measured elevations, but the
// adjustment prints it as 0.0001. A reader of the metadata must not take that number for a real
// adjustment.
TEST_F(MetadataBuildersTest, OnlyTheAdjustmentKeepsTheNoValueMarkerAsANumber) {
    auto survey = std::make_shared<FakeSurvey>();
    survey->verticalControls = ItemsOf<IVerticalControlIterator>({MakeRef<MarkedBenchmark>()});
    SetMetadataValuesFromQJ(set, Ref<ISurvey>(survey));
    const Text xml = set->GetXml();
    for (const char* element : {"<documentedelevation />", "<measuredelevation />", "<adjustment>0.0001</adjustment>",
                                "<status>TBM</status>"}) {
        EXPECT_NE(xml.find(element), Text::npos) << element;
    }
}

// The last index a group can have is 32767, the greatest signed 16-bit number. The error does not
// undo the work: the members before it and the values of other groups stay in the set.
TEST_F(MetadataBuildersTest, AGroupBeyondItsLastIndexStopsWithOverflowKeepingWhatWasWritten) {
    auto survey = std::make_shared<FakeSurvey>();
    survey->title = "LONG CREW";
    std::vector<Ref<ICrewMember>> crew;
    // The bound is inclusive, so this makes 32769 members, numbered 0 to 32768: exactly one more
    // than fits.
    for (int i = 0; i <= 32768; ++i) crew.push_back(MakeRef<FakeCrewMember>("MEMBER " + std::to_string(i), "Rodman"));
    survey->crewMembers = ItemsOf<ICrewMemberIterator>(crew);
    SetMetadataValuesFromQJ(set, Ref<ISurvey>(survey));
    const Text xml = set->GetXml();
    // Indexes 0 to 32767 make 32768 persons. The next two checks pin the boundary: member 32767 is
    // the last one written and member 32768 is absent.
    EXPECT_EQ(Count(xml, "person"), 32768);
    EXPECT_NE(xml.find("<name>MEMBER 32767</name>"), Text::npos);
    EXPECT_EQ(xml.find("MEMBER 32768"), Text::npos);
    EXPECT_NE(xml.find("<sername>LONG CREW</sername>"), Text::npos);
    // Must be an ASSERT, because the next line reads the first text and an empty list would have
    // none.
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    const Text& shown = services->DialogTexts()[0];
    // The message names the procedure that failed as well as the error.
    EXPECT_NE(shown.find("SetMetadataValuesFromQJ SurveyUtilities"), Text::npos) << shown;
    EXPECT_NE(shown.find("Overflow"), Text::npos) << shown;
}

}  // namespace
}  // namespace tesl
