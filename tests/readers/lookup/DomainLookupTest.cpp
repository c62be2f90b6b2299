/*
 * Checks how a domain and a value are turned into a description through the value-domain table
 * kept in the thread's state. The table is made by the first lookup unless a test has put one
 * there, so registry changes and replacement tables must come before that lookup. A value missing
 * from a known domain gives an empty text silently, while a missing domain also gives a log entry.
 * That entry is filed under the thread's last survey file name or a scoped one, which the tests
 * set beforehand.
 */
#include <tessaline/readers/lookup/DomainLookup.h>

#include <gtest/gtest.h>

#include <optional>

#include <tessaline/core/reference/SurveyValueDomain.h>
#include <tessaline/core/state/ScopedLogFileName.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/readers/lookup/LookupFixture.h"

namespace tesl {
namespace {

using Lines = std::vector<Text>;
using DomainLookupTest = LookupFixture;

TEST_F(DomainLookupTest, AnswersFromTheSharedTableMadeOnFirstUse) {
    EXPECT_TRUE(CurrentThreadState().SharedValueDomain.IsNothing());
    struct Case {
        const char* domain;
        const char* value;
        const char* expected;
    };
    // The fixture stores the key as " ft " and its value in lower case, yet "ft" finds "US SURVEY
    // FEET": keys are trimmed and compared without case, and values come back in upper case. "yd"
    // misses inside a known domain, so it is empty and leaves no log entry.
    const Case cases[] = {
        {"UNITS", "ft", "US SURVEY FEET"},
        {"UNITS", " Ft ", "US SURVEY FEET"},
        {" UNITS ", "FT", "US SURVEY FEET"},
        {"UNITS", "yd", ""},
        {"CODE", "wv", "WATER VALVE"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Text(test.domain) + " / " + test.value);
        EXPECT_EQ(LookupDomain(test.domain, test.value), test.expected);
    }
    EXPECT_FALSE(CurrentThreadState().SharedValueDomain.IsNothing());
    EXPECT_TRUE(Logged().empty());
    EXPECT_FALSE(ThreadErrorLog()->Frame()->Visible());
}

// The answer differs from the one in DOMAINS.csv, which shows that a table already in the thread's
// state is not replaced by the default one.
TEST_F(DomainLookupTest, UsesTheSharedTableAlreadyMade) {
    Ref<SurveyValueDomain> shared = SurveyValueDomain::Create();
    shared->LoadTable(tables.Write("other.csv", "header\r\nUNITS,ft,feet elsewhere\r\n"));
    CurrentThreadState().SharedValueDomain = shared;
    EXPECT_EQ(LookupDomain("UNITS", "ft"), "FEET ELSEWHERE");
}

// A table of another class knows of a missing domain only by raising, as the interface has it.
class UnitsOnlyTable final : public ISurveyValueDomain {
public:
    void LoadTable(const Text&, const Text&) override {}
    Text LookupValue(const Text& domain, const Text& Key) override {
        if (domain != "UNITS") RaiseRuntimeError(InvalidProcedureCall);
        return Key == "ft" ? "FEET" : "";
    }
    std::vector<Text> LookupKeys(const Text&) override { return {}; }
};

TEST_F(DomainLookupTest, ATableOfAnotherClassAnswersAlike) {
    CurrentThreadState().LastSurveyFileName = "/svy/a.qj";
    CurrentThreadState().SharedValueDomain = MakeRef<UnitsOnlyTable>();
    EXPECT_EQ(LookupDomain("UNITS", "ft"), "FEET");
    // An empty text means the domain is known but the value is not; nullopt means the domain
    // itself is missing. FindInDomain logs neither, and the same miss through LookupDomain does.
    EXPECT_EQ(FindInDomain("UNITS", "yd"), std::optional<Text>(""));
    EXPECT_EQ(FindInDomain("CODE", "7A"), std::nullopt);
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(LookupDomain("CODE", "7A"), "");
    EXPECT_EQ(Logged(), (Lines{"/svy/a.qj", "  Attribute CODE has invalid value \"7A\""}));
}

// Lower-case "units" counts as missing although UNITS exists, so domain names keep their case. The
// entry quotes domain and value as passed, spaces included, and the repeated lookup adds no second
// line.
TEST_F(DomainLookupTest, AMissingDomainIsLoggedOnceUnderTheFileOpenedLast) {
    CurrentThreadState().LastSurveyFileName = "/svy/a.qj";
    EXPECT_EQ(LookupDomain("units", " ft "), "");
    EXPECT_EQ(LookupDomain("units", " ft "), "");
    EXPECT_EQ(LookupDomain("DATUM", "7A"), "");

    EXPECT_EQ(Logged(), (Lines{"/svy/a.qj", "  Attribute units has invalid value \" ft \"",
                               "  Attribute DATUM has invalid value \"7A\""}));
    // Tree keys join the file name, a 0 and the message with " : ", and the entry hangs below a
    // node keyed by the file name alone.
    const Text key = "/svy/a.qj : 0 : Attribute DATUM has invalid value \"7A\"";
    EXPECT_EQ(ThreadErrorLog()->TreeView1().Nodes().Item(key)->Parent()->Key(), "/svy/a.qj");
    EXPECT_TRUE(ThreadErrorLog()->Frame()->Visible());
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(DomainLookupTest, UnderAScopedLogFileNameTheEntryNamesThatFile) {
    CurrentThreadState().LastSurveyFileName = "/svy/last.qj";
    {
        // The scoped name wins over LastSurveyFileName only while the guard lives, so the second
        // lookup is filed under last.qj again.
        ScopedLogFileName guard("/svy/a.qj");
        LookupDomain("DATUM", "x");
    }
    LookupDomain("DATUM", "y");
    EXPECT_EQ(Logged(), (Lines{"/svy/a.qj", "  Attribute DATUM has invalid value \"x\"", "/svy/last.qj",
                               "  Attribute DATUM has invalid value \"y\""}));
}

TEST_F(DomainLookupTest, BeforeAnyFileIsOpenedTheEntryHasAnEmptyFileName) {
    LookupDomain("DATUM", "x");
    LookupDomain("DATUM", "x");
    EXPECT_EQ(Logged(), (Lines{"", "  Attribute DATUM has invalid value \"x\""}));
}

TEST_F(DomainLookupTest, AnUnreadableTableFailsEveryLookupIntoTheLog) {
    // Has to precede the first lookup, which is when the table is loaded from the folder the
    // registry names. With nothing loaded, even UNITS is treated as a missing domain.
    registry.Rewrite(PathsRegistry(tables.Path("missing")));
    CurrentThreadState().LastSurveyFileName = "/svy/a.qj";

    EXPECT_EQ(LookupDomain("UNITS", "ft"), "");
    EXPECT_EQ(Logged(), (Lines{"/svy/a.qj", "  Attribute UNITS has invalid value \"ft\""}));
    // The load failure itself was shown by the table in a message box.
    EXPECT_EQ(services->MessageBoxes().size(), 1u);
}

}  // namespace
}  // namespace tesl
