#include <tessaline/readers/lookup/CodeDictionary.h>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/ReaderMonitor.h>
#include <tessaline/platform/system/ErrorDialog.h>
#include <tessaline/platform/system/Services.h>
#include "tests/core/files/Utf16Bytes.h"
#include "tests/platform/system/ScratchFolder.h"
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/readers/Findings.h"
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
    // Loads the codes beside the survey file as its reading does, queuing on the survey's
    // errors.
    void Load(const Text& surveyFileName) {
        LoadCodeDictionary(*ReaderMonitor::Create(surveyFileName, surveyErrors), "Tesl.QJSurvey.OpenSurvey", codes);
    }

    CodeDictionary codes;
    Ref<ISurveyErrorQueue> surveyErrors = GenericSurveyErrorQueue::Create();
};

TEST_F(CodeDictionaryTest, LoadsTheFolderCodesAsWrittenLastLineWinning) {
    codes.Add("OLD", "from another folder");
    Load(kSurveyWithCodes);
    EXPECT_EQ(Contents(codes), (Pairs{{"TP", "Test pit"},
                                      {"HY", "Hydrant"},
                                      {"", "Unnamed"},
                                      {"CB", ""},
                                      {" mh", "Manhole, lower case"},
                                      {"MH", "Catch basin"}}));
}

TEST_F(CodeDictionaryTest, AFolderWithoutCodesLeavesTheDictionaryAsItWas) {
    codes.Add("OLD", "kept");
    Load(tables.Path("survey.qj"));
    Load(tables.Path("no-such-folder/survey.qj"));
    EXPECT_EQ(Contents(codes), (Pairs{{"OLD", "kept"}}));
}

TEST_F(CodeDictionaryTest, AFileReadAsLinesWithBareLineFeeds) {
    tables.Write("CODES.DAT", "A;first\nB;x;second\nA;third");
    Load(tables.Path("survey.pro"));
    EXPECT_EQ(Contents(codes), (Pairs{{"B", "second"}, {"A", "third"}}));
}

// Files copied from Windows arrive named in any case: the table is found whatever its name's
// case, the name written "CODES.DAT" first, else the first name in byte order. A UTF-16 table
// is reported under the name the folder holds.
TEST_F(CodeDictionaryTest, TheTableIsFoundByItsNameInAnyCaseAsWrittenFirst) {
    struct Case {
        std::vector<const char*> names;  // each holds MH with its own name as description
        Text description;
    };
    const Case cases[] = {
        {{"codes.dat"}, "codes.dat"},
        {{"Codes.Dat"}, "Codes.Dat"},
        {{"codes.dat", "CODES.DAT", "Codes.Dat"}, "CODES.DAT"},
        {{"codes.dat", "Codes.Dat"}, "Codes.Dat"},
        {{"CODES.DAT.bak", "codes.dat.txt"}, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.front());
        ScratchFolder folder;
        for (const char* name : c.names) folder.Write(name, Text("MH;") + name + "\r\n");
        codes.RemoveAll();
        codes.Add("MH", "kept");
        Load(folder.Path("survey.qj"));
        EXPECT_EQ(Contents(codes), (Pairs{{"MH", c.description}}));
    }
    ScratchFolder folder;
    folder.Write("codes.dat", AsUtf16("MH;Manhole\r\n", true));
    Load(folder.Path("survey.qj"));
    ASSERT_FALSE(surveyErrors->IsEmpty());
    EXPECT_EQ(surveyErrors->Pop()->Description(),
              "Invalid Text Encoding : codes.dat is UTF-16, byte-order mark FF FE. Its point codes are not read. "
              "Save the file as 8-bit text.");
    EXPECT_TRUE(surveyErrors->IsEmpty());
}

// A table saved as UTF-16 (what PowerShell's ">" writes) has no 8-bit line to read: it is
// reported once on the survey's queue, not tied to a line of the survey, and read as absent.
// A UTF-8 mark before its first line is no part of that line.
TEST_F(CodeDictionaryTest, ATableSavedAsUtf16IsReportedOnceAndReadAsAbsent) {
    const Text table = "MH;Manhole\r\nTP;Test pit\r\n";
    const auto utf16 = [](const char* mark) {
        return Finding{-1, 1,
                       Text("Invalid Text Encoding : CODES.DAT is UTF-16, byte-order mark ") + mark +
                           ". Its point codes are not read. Save the file as 8-bit text."};
    };
    struct Case {
        const char* name;
        Text bytes;
        Pairs codes;
        std::vector<Finding> findings;
    };
    const Case cases[] = {
        {"UTF-16, little-endian", AsUtf16(table, true), {{"OLD", "kept"}}, {utf16("FF FE")}},
        {"UTF-16, big-endian", AsUtf16(table, false), {{"OLD", "kept"}}, {utf16("FE FF")}},
        {"UTF-8 mark", "\xEF\xBB\xBF" + table, {{"MH", "Manhole"}, {"TP", "Test pit"}}, {}},
    };
    const Text surveyFile = tables.Path("survey.qj");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        codes.RemoveAll();
        codes.Add("OLD", "kept");
        tables.Write("CODES.DAT", c.bytes);
        Load(surveyFile);
        EXPECT_EQ(Contents(codes), c.codes);
        std::vector<Finding> findings;
        while (!surveyErrors->IsEmpty()) {
            const Ref<ISurveyError> error = surveyErrors->Pop();
            EXPECT_EQ(error->Filename(), surveyFile);  // the error log files it under the survey file
            findings.push_back({error->LineNumber(), error->severity(), error->Description()});
        }
        EXPECT_EQ(findings, c.findings);
    }
}

TEST_F(CodeDictionaryTest, DescriptionsComeFromTheDictionaryBeforeTheDomain) {
    Load(kSurveyWithCodes);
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
    Load(kSurveyWithCodes);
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
    EXPECT_EQ(ErrorNumberOf([&] { Load(tables.Path("survey.qj")); }), 53);
    EXPECT_EQ(codes.Count(), 0);
}

}  // namespace
}  // namespace tesl
