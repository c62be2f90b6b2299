/*
 * Checks that PointCodes hands out one shared entry per code, holding the code as given and the
 * description that LookupCodeDescription finds for it. Descriptions come from the dictionary
 * loaded in SetUp, then from the CODE domain of the fixture's table. Codes unknown to both are
 * logged only when that domain is missing.
 */
#include <tessaline/readers/lookup/PointCodes.h>

#include <gtest/gtest.h>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/ReaderMonitor.h>
#include "tests/readers/lookup/LookupFixture.h"

namespace tesl {
namespace {

const Text kCodedSurvey = Text(TESSALINE_TEST_DATA) + "/lookup/survey.qj";

class PointCodesTest : public LookupFixture {
protected:
    void SetUp() override {
        LookupFixture::SetUp();
        LoadCodeDictionary(*ReaderMonitor::Create(kCodedSurvey, GenericSurveyErrorQueue::Create()),
                           "Tesl.QJSurvey.OpenSurvey", codes);
        // Unknown codes are logged under this name, not under the survey whose codes were loaded.
        CurrentThreadState().LastSurveyFileName = "/svy/a.qj";
    }

    CodeDictionary codes;
    PointCodes known;
};

TEST_F(PointCodesTest, EachCodeIsMadeOnceWithTheDescriptionALookupGives) {
    // "MH", " mh" and "mh" are three separate codes, so an entry must not be shared between
    // spellings.
    for (const char* code : {"MH", " mh", "mh", " wv ", "", "CB", "ZZ"}) {
        SCOPED_TRACE(Text("'") + code + "'");
        const SharedPointCode found = known.Find(code, codes);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->code, code);
        EXPECT_EQ(found->description.str(), LookupCodeDescription(code, codes).str());
        // Compares the references, not the contents: a second Find must return the very same
        // entry.
        EXPECT_EQ(known.Find(code, codes), found);
    }
    EXPECT_TRUE(Logged().empty());
}

TEST_F(PointCodesTest, WithoutACodeDomainAnUnknownCodeIsLoggedAsALookupLogsIt) {
    // Replaces the fixture's table before the first lookup loads it, leaving no CODE domain.
    tables.Write("DOMAINS.csv", "DOMAIN,KEY,VALUE\r\nUNITS,FT,US SURVEY FEET\r\n");
    EXPECT_EQ(known.Find("7A", codes)->description.str(), "");
    EXPECT_EQ(known.Find("7A", codes)->description.str(), "");
    EXPECT_EQ(known.Find("TP", codes), known.Find("TP", codes));
    EXPECT_EQ(known.Find("TP", codes)->description.str(), "Test pit");
    EXPECT_EQ(Logged(), (std::vector<Text>{"/svy/a.qj", "  Attribute CODE has invalid value \"7A\""}));

    // Every lookup files its entry: one the log has lost since is there again.
    CurrentErrorLog()->RemoveSurveyFileFromErrorTreeGUI("/svy/a.qj");
    EXPECT_EQ(known.Find("7A", codes)->description.str(), "");
    EXPECT_EQ(Logged(), (std::vector<Text>{"/svy/a.qj", "  Attribute CODE has invalid value \"7A\""}));
}

}  // namespace
}  // namespace tesl
