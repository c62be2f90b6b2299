#include <tessaline/readers/lookup/CodeDictionary.h>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include <tessaline/platform/system/ErrorDialog.h>
#include <tessaline/platform/system/Services.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/readers/lookup/LookupFixture.h"

namespace tesl {
namespace {

using Pairs = std::vector<std::pair<Text, Text>>;

Pairs Contents(const CodeDictionary& codes) {
    Pairs pairs;
    for (const Text& key : codes.Keys()) pairs.emplace_back(key, codes.Item(key));
    return pairs;
}

// A survey file beside the CODES.DAT fixture (the survey file itself need not exist).
const Text kSurveyWithCodes = Text(TESSALINE_TEST_DATA) + "/lookup/survey.qj";

class CodeDictionaryTest : public LookupFixture {
protected:
    CodeDictionary codes;
};

TEST_F(CodeDictionaryTest, LoadsTheFolderCodesAsWrittenLastLineWinning) {
    codes.Add("OLD", "from another folder");
    LoadCodeDictionary(kSurveyWithCodes, codes);
    EXPECT_EQ(Contents(codes), (Pairs{{"TP", "Test pit"},
                                      {"HY", "Hydrant"},
                                      {"", "Unnamed"},
                                      {"CB", ""},
                                      {" mh", "Manhole, lower case"},
                                      {"MH", "Catch basin"}}));
}

TEST_F(CodeDictionaryTest, AFolderWithoutCodesLeavesTheDictionaryAsItWas) {
    codes.Add("OLD", "kept");
    LoadCodeDictionary(tables.Path("survey.qj"), codes);
    LoadCodeDictionary(tables.Path("no-such-folder/survey.qj"), codes);
    EXPECT_EQ(Contents(codes), (Pairs{{"OLD", "kept"}}));
}

TEST_F(CodeDictionaryTest, AFileReadAsLinesWithBareLineFeeds) {
    tables.Write("CODES.DAT", "A;first\nB;x;second\nA;third");
    LoadCodeDictionary(tables.Path("survey.pro"), codes);
    EXPECT_EQ(Contents(codes), (Pairs{{"B", "second"}, {"A", "third"}}));
}

TEST_F(CodeDictionaryTest, DescriptionsComeFromTheDictionaryBeforeTheDomain) {
    LoadCodeDictionary(kSurveyWithCodes, codes);
    CurrentThreadState().LastSurveyFileName = kSurveyWithCodes;
    struct Case {
        const char* code;
        const char* description;
    };
    const Case cases[] = {
        {"MH", "Catch basin"},                // the file overrides the domain
        {" mh", "Manhole, lower case"},       // the file's key as written
        {"mh", "DOMAIN MANHOLE"},             // not the file's key; the domain trims and upper-cases
        {" wv ", "WATER VALVE"},
        {"", "Unnamed"},
        {"CB", ""},
        {"ZZ", ""},                           // known nowhere: empty, and not logged
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Text("'") + test.code + "'");
        EXPECT_EQ(LookupCodeDescription(test.code, codes), test.description);
    }
    EXPECT_TRUE(Logged().empty());
}

TEST_F(CodeDictionaryTest, WithoutACodeDomainEveryUnknownCodeIsLogged) {
    tables.Write("DOMAINS.csv", "DOMAIN,KEY,VALUE\r\nUNITS,FT,US SURVEY FEET\r\n");
    LoadCodeDictionary(kSurveyWithCodes, codes);
    CurrentThreadState().LastSurveyFileName = "/svy/a.qj";

    EXPECT_EQ(LookupCodeDescription("7A", codes), "");
    EXPECT_EQ(LookupCodeDescription("7A", codes), "");
    EXPECT_EQ(LookupCodeDescription("TP", codes), "Test pit");
    EXPECT_EQ(Logged(), (std::vector<Text>{"/svy/a.qj", "  Attribute CODE has invalid value \"7A\""}));
}

// Services that take every path for an existing file, so the reader meets one it cannot open.
class EveryPathExists final : public Services {
public:
    MsgBoxResult MessageBox(const Text&, Long, const Text&) override { return vbOK; }
    void Beep() override {}
    Boolean FileExists(const Text&) override { return true; }

protected:
    Ref<IErrorDialog> CreateErrorDialog() override { return ErrorDialog::Create(); }
};

TEST_F(CodeDictionaryTest, ACodesFileThatCannotBeOpenedFailsTheCallerAndKeepsNothing) {
    codes.Add("OLD", "from another folder");
    InstallServices(std::make_shared<EveryPathExists>());
    EXPECT_EQ(ErrorNumberOf([&] { LoadCodeDictionary(tables.Path("survey.qj"), codes); }), 53);
    EXPECT_EQ(codes.Count(), 0);
}

}  // namespace
}  // namespace tesl
