/*
 * Checks a table of interface names against the class registry. For each row the test looks up the
 * ProgID, compares the entry's CLSID with the model's constant, and confirms that the entry is
 * marked as not creatable. It then calls CreateObject to confirm that creation really is refused,
 * so the flag and the behaviour are tested separately.
 */
#include <gtest/gtest.h>

#include <string_view>

#include <tessaline/core/model/ModelGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Guid.h>

namespace tesl {
namespace {

struct Case {
    // Serves as the lookup key, the expected name in the entry and the trace label of a failure.
    const char* progId;
    // Held as text and parsed for each comparison, so the registry's Guid is compared by value and
    // not by spelling.
    std::string_view clsid;
};

const Case cases[] = {
    {"Tesl.ISurvey", guids::CLSID_ISurvey},
    {"Tesl.ICrossSection", guids::CLSID_ICrossSection},
    {"Tesl.IProfileCenterline", guids::CLSID_IProfileCenterline},
    {"Tesl.IMiscShotPoint", guids::CLSID_IMiscShotPoint},
    {"Tesl.ISurveyPoint", guids::CLSID_ISurveyPoint},
    {"Tesl.IVerticalControl", guids::CLSID_IVerticalControl},
    {"Tesl.IGage", guids::CLSID_IGage},
    {"Tesl.ISurveyArea", guids::CLSID_ISurveyArea},
    {"Tesl.IAreaRing", guids::CLSID_IAreaRing},
    {"Tesl.IWeather", guids::CLSID_IWeather},
    {"Tesl.IEquipment", guids::CLSID_IEquipment},
    {"Tesl.ICrewMember", guids::CLSID_ICrewMember},
    {"Tesl.ITraverse", guids::CLSID_ITraverse},
    {"Tesl.ITraversePoint", guids::CLSID_ITraversePoint},
    {"Tesl.ISurveyError", guids::CLSID_ISurveyError},
    {"Tesl.ISurveyErrorQueue", guids::CLSID_ISurveyErrorQueue},
    {"Tesl.ICrossSectionIterator", guids::CLSID_ICrossSectionIterator},
    {"Tesl.IProfileCenterlineIterator", guids::CLSID_IProfileCenterlineIterator},
    {"Tesl.IMiscShotPointIterator", guids::CLSID_IMiscShotPointIterator},
    {"Tesl.ISurveyPointIterator", guids::CLSID_ISurveyPointIterator},
    {"Tesl.IVerticalControlIterator", guids::CLSID_IVerticalControlIterator},
    {"Tesl.IGageIterator", guids::CLSID_IGageIterator},
    {"Tesl.ISurveyAreaIterator", guids::CLSID_ISurveyAreaIterator},
    {"Tesl.IAreaRingIterator", guids::CLSID_IAreaRingIterator},
    {"Tesl.ITraversePointIterator", guids::CLSID_ITraversePointIterator},
    {"Tesl.IEquipmentIterator", guids::CLSID_IEquipmentIterator},
    {"Tesl.ICrewMemberIterator", guids::CLSID_ICrewMemberIterator},
    {"Tesl.IWeatherIterator", guids::CLSID_IWeatherIterator},
};

TEST(ModelClassEntries, EveryInterfaceHasItsOwnEntryThatCannotBeCreated) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progId);
        const ClassEntry* entry = ClassRegistry::Instance().FindByProgId(c.progId);
        // An ASSERT leaves the whole test, not just this row, because the lines below dereference
        // entry. Rows after a missing one are not checked in that run.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->progId, c.progId);
        EXPECT_EQ(entry->clsid, Guid::Parse(c.clsid));
        EXPECT_FALSE(entry->creatable);
        try {
            CreateObject(c.progId);
            // Reached only if CreateObject returns normally. Without it, a successful creation
            // would pass unnoticed.
            ADD_FAILURE() << "created";
        } catch (const ComError& e) {
            // Only a ComError is caught here. Another exception type leaves the test body and
            // GoogleTest reports it as a failure.
            EXPECT_EQ(e.Number(), 429);
        }
    }
}

}  // namespace
}  // namespace tesl
