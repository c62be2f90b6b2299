/*
 * Exercises a table of named domains, each holding keys with their values, read from lines of
 * three fields. Tests write a file, load it through Loaded and ask with LookupValue, LookupKeys or
 * FindValue. A failed load raises nothing here but shows a message box, which the fixture's
 * services record, so most tests also check how many boxes there were. FreshServices starts that
 * record anew and must come between setting up a table and the load whose box is counted. Looking
 * up an absent domain does raise an error, whereas an absent key does not.
 */
#include <tessaline/core/reference/SurveyValueDomain.h>

#include <optional>

#include <tessaline/core/reference/ReferenceGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include "tests/core/files/Utf16Bytes.h"
#include "tests/core/reference/ReferenceFixture.h"
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

const char* const kDuplicateKey = "This key is already associated with an element of this collection";

class SurveyValueDomainTest : public ReferenceFixture {
protected:
    // Creation loads the configured table first, and LoadTable then replaces what it brought. A
    // box shown by either load ends up in the same record.
    Ref<SurveyValueDomain> Loaded(const Text& contents, const Text& delimiter = ",") {
        auto domain = SurveyValueDomain::Create();
        domain->LoadTable(tables.Write("table.csv", contents), delimiter);
        return domain;
    }
};

TEST_F(SurveyValueDomainTest, StoresNamesKeysAndValuesTrimmedAndUpperCased) {
    auto domain = Loaded(
        "whatever the header says\r\n"
        " units , ft , us survey feet \r\n"
        "UNITS,m,Meters\r\n"
        "  Units,Intl ft,international feet\r\n"
        "CODE,mh,Manhole\r\n");

    struct Case {
        const char* domain;
        const char* key;
        const char* value;
    };
    // Domain and key are both trimmed before the search, so " UNITS " and " FT " match. Keys
    // belong to their domain: INTL FT exists under UNITS, and asking for it under CODE gives an
    // empty text.
    const Case cases[] = {
        {"UNITS", "ft", "US SURVEY FEET"},   {"UNITS", " FT ", "US SURVEY FEET"}, {" UNITS ", "m", "METERS"},
        {"UNITS", "intl ft", "INTERNATIONAL FEET"}, {"CODE", "MH", "MANHOLE"},    {"UNITS", "yd", ""},
        {"CODE", "intl ft", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.domain) + "/" + c.key);
        EXPECT_EQ(domain->LookupValue(c.domain, c.key), c.value);
        // A key missing from an existing domain gives an optional holding an empty text. The empty
        // optional is kept for a missing domain.
        EXPECT_EQ(domain->FindValue(c.domain, c.key), std::optional<Text>(c.value));
    }
    // Keys come in the order of the file, not sorted, and the blank inside INTL FT is kept.
    EXPECT_EQ(domain->LookupKeys("UNITS"), (std::vector<Text>{"FT", "M", "INTL FT"}));
    EXPECT_TRUE(services->MessageBoxes().empty());
}

// A table saved with lone CRs ending its lines, as old Macintosh programs save, loads as the
// one with CR LF or LF.
TEST_F(SurveyValueDomainTest, ReadsEveryKindOfLineEnd) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        const Text e = end;
        // The doubled line end makes an empty line in the middle, which must be skipped without a
        // box, and the last record ends with the file. With "\r" a reader that splits at "\n"
        // alone would see a single header line and no domains.
        auto domain = Loaded("DOMAIN,KEY,VALUE" + e + "UNITS,ft,feet" + e + e + "UNITS,m,meters" + e + "CODE,mh,Manhole");
        EXPECT_EQ(domain->LookupKeys("UNITS"), (std::vector<Text>{"FT", "M"}));
        EXPECT_EQ(domain->LookupValue("UNITS", "m"), "METERS");
        EXPECT_EQ(domain->LookupValue("CODE", "MH"), "MANHOLE");
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
}

// Stored names are upper-cased but the name asked for is not, so "units" misses the domain stored
// as UNITS. Callers must pass the name in capitals, while the key may be in either case.
TEST_F(SurveyValueDomainTest, AMissingDomainRaisesAndOnlyTheKeyIsUpperCased) {
    auto domain = Loaded("H\r\nUNITS,ft,feet\r\n");
    for (const char* name : {"units", "Units", "LENGTH", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ErrorNumberOf([&] { domain->LookupValue(name, "ft"); }), InvalidProcedureCall);
        EXPECT_EQ(ErrorNumberOf([&] { domain->LookupKeys(name); }), InvalidProcedureCall);
        // The same answer without an error raised.
        EXPECT_EQ(domain->FindValue(name, "ft"), std::nullopt);
    }
}

// The line "UNITS,," does have three fields, two of them empty, and is stored as an empty key with
// an empty value. The lines of two and four fields are dropped, and no box is shown for them.
TEST_F(SurveyValueDomainTest, SkipsLinesWithoutExactlyThreeFieldsSilently) {
    auto domain = Loaded(
        "DOMAIN,KEY,VALUE\r\n"
        "\r\n"
        "UNITS,ft\r\n"
        "UNITS,yd,yards,extra\r\n"
        "UNITS,,\r\n"
        "UNITS,m,meters");
    EXPECT_EQ(domain->LookupKeys("UNITS"), (std::vector<Text>{"", "M"}));
    EXPECT_EQ(domain->LookupValue("UNITS", "m"), "METERS");
    EXPECT_TRUE(services->MessageBoxes().empty());
}

// The second line folds to UNITS and FT, a key already taken. Its error does not end the load: the
// line after it is still read, so M is found.
TEST_F(SurveyValueDomainTest, ARepeatedKeyIsShownOnceAndKeepsItsFirstValue) {
    auto domain = Loaded(
        "DOMAIN,KEY,VALUE\r\n"
        "UNITS,ft,feet\r\n"
        "units , FT ,survey feet\r\n"
        "UNITS,m,meters\r\n");

    ASSERT_EQ(services->MessageBoxes().size(), 1u);
    // The prompt quotes the line as it stands in the file, with its blanks and small letters, not
    // the folded key.
    EXPECT_EQ(services->MessageBoxes()[0].prompt, Text(kDuplicateKey) + " : units , FT ,survey feet");
    EXPECT_EQ(services->MessageBoxes()[0].buttons, vbOKOnly);
    EXPECT_EQ(services->MessageBoxes()[0].title, "");
    EXPECT_EQ(domain->LookupValue("UNITS", "ft"), "FEET");
    EXPECT_EQ(domain->LookupValue("UNITS", "m"), "METERS");
}

TEST_F(SurveyValueDomainTest, AnUnreadableFileIsShownOnceAndLeavesTheTableEmpty) {
    struct Case {
        const char* name;
        Text path;
        const char* prompt;
    };
    // Nothing follows the colon in either prompt, because the load fails before a line has been
    // read. The second path is the tables folder itself.
    const Case cases[] = {
        {"missing file", tables.Path("none.csv"), "File not found : "},
        {"folder", tables.Path(), "Path/File access error : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is filled first, so that the failing lookup at the end shows the load has
        // emptied it.
        auto domain = Loaded("H\r\nUNITS,ft,feet\r\n");
        FreshServices();
        domain->LoadTable(c.path);
        ASSERT_EQ(services->MessageBoxes().size(), 1u);
        EXPECT_EQ(services->MessageBoxes()[0].prompt, c.prompt);
        EXPECT_EQ(ErrorNumberOf([&] { domain->LookupValue("UNITS", "ft"); }), InvalidProcedureCall);
    }
}

// A table saved as UTF-8, as a spreadsheet's "CSV UTF-8" saves it: every character stays
// whole, the code page's letters upper-cased in UTF-8, and the words a lookup is given fold
// the same way, so keys written either way still match.
TEST_F(SurveyValueDomainTest, ATableSavedAsUtf8KeepsItsCharactersAndItsKeysMatch) {
    // The last line holds a lone \xE9, which is not UTF-8, and is therefore read as Windows-1252
    // although the lines around it are UTF-8. The literal with \x9C is split because the b and e
    // after it are hex digits that the escape would take in.
    auto domain = Loaded(
        "DOMAIN,KEY,VALUE\r\n"
        "CODE,CL,Centre line \xE2\x80\x93 owner\xE2\x80\x99s canal\r\n"
        "CODE,GS,\xC3\x9C" "ber \xC3\x9Ast\xC3\xAD\r\n"
        "CODE,\xC3\xBAst\xC3\xAD,river \xC3\xBAst\xC3\xAD\r\n"
        "c\xC3\xB4te,\xC3\xA9t\xC3\xA9,summer\r\n"
        "CODE,caf\xE9,Windows-1252 caf\xE9\r\n");
    struct Case {
        const char* domain;
        const char* key;
        const char* value;
    };
    // Folding byte by byte as Windows-1252 would turn \x9A into \x8A, and with it U acute
    // (\xC3\x9A) into E circumflex (\xC3\x8A). The lookup that expects an empty text would then
    // find the river. The dash and the apostrophe have no capitals and stay as they are.
    const Case cases[] = {
        {"CODE", "CL", "CENTRE LINE \xE2\x80\x93 OWNER\xE2\x80\x99S CANAL"},
        {"CODE", "gs", "\xC3\x9C" "BER \xC3\x9AST\xC3\x8D"},
        {"CODE", "\xC3\x9AST\xC3\x8D", "RIVER \xC3\x9AST\xC3\x8D"},
        {"CODE", " \xC3\xBAst\xC3\xAD ", "RIVER \xC3\x9AST\xC3\x8D"},
        {"CODE", "\xC3\x8AST\xC3\x8D", ""},  // E circumflex is no U acute
        {"C\xC3\x94TE", "\xC3\x89T\xC3\x89", "SUMMER"},
        {"CODE", "CAF\xC9", "WINDOWS-1252 CAF\xC9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(domain->LookupValue(c.domain, c.key), c.value) << testing::PrintToString(Text(c.key));
    }
    EXPECT_EQ(domain->LookupKeys("CODE"), (std::vector<Text>{"CL", "GS", "\xC3\x9AST\xC3\x8D", "CAF\xC9"}));
    EXPECT_TRUE(services->MessageBoxes().empty());
}

// A table saved as UTF-16 holds no 8-bit text: it is shown once, as a table that cannot be
// read is, naming the file and its byte order, and leaves the table empty.
TEST_F(SurveyValueDomainTest, ATableSavedAsUtf16IsShownOnceAndLeavesTheTableEmpty) {
    for (const bool littleEndian : {true, false}) {
        SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
        auto domain = Loaded("H\r\nUNITS,ft,feet\r\n");
        FreshServices();
        domain->LoadTable(tables.Write("Domains.csv", AsUtf16("DOMAIN,KEY,VALUE\r\nUNITS,ft,feet\r\n", littleEndian)));
        ASSERT_EQ(services->MessageBoxes().size(), 1u);
        // No line has been read when the byte-order mark is found, so the prompt ends with the
        // colon and no quoted line.
        EXPECT_EQ(services->MessageBoxes()[0].prompt,
                  Text("Invalid Text Encoding : Domains.csv is UTF-16, byte-order mark ") +
                      (littleEndian ? "FF FE" : "FE FF") +
                      ". Its value domains are not read. Save the file as 8-bit text. : ");
        EXPECT_EQ(services->MessageBoxes()[0].title, "");
        EXPECT_EQ(ErrorNumberOf([&] { domain->LookupValue("UNITS", "ft"); }), InvalidProcedureCall);
    }
}

// The first line is taken as the header whatever it says, so a file with the single line
// "UNITS,ft,feet" holds no domain. An empty file is no error either.
TEST_F(SurveyValueDomainTest, AHeaderOnlyOrEmptyFileGivesAnEmptyTable) {
    for (const char* contents : {"UNITS,ft,feet\r\n", "UNITS,ft,feet", ""}) {
        SCOPED_TRACE(contents);
        auto domain = Loaded(contents);
        EXPECT_EQ(ErrorNumberOf([&] { domain->LookupValue("UNITS", "ft"); }), InvalidProcedureCall);
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
}

// A container that inserts on reading, as operator[] of std::map does, would list CB among the
// keys after the first lookup.
TEST_F(SurveyValueDomainTest, LookingUpAMissingKeyAddsNothing) {
    auto domain = Loaded("H\r\nCODE,MH,Manhole\r\n");
    EXPECT_EQ(domain->LookupValue("CODE", "CB"), "");
    EXPECT_EQ(domain->LookupKeys("CODE"), std::vector<Text>{"MH"});
}

// Split at semicolons, the line "CODE,CB,Catch basin" is a single field and is skipped. CODE is
// also gone from the first load, so asking for its keys raises an error.
TEST_F(SurveyValueDomainTest, LoadingAgainReplacesTheWholeTable) {
    auto domain = Loaded("H\r\nCODE,MH,Manhole\r\n");
    domain->LoadTable(tables.Write("other.csv", "H\r\nUNITS;ft;feet\r\nCODE,CB,Catch basin\r\n"), ";");
    EXPECT_EQ(domain->LookupValue("UNITS", "FT"), "FEET");
    EXPECT_EQ(ErrorNumberOf([&] { domain->LookupKeys("CODE"); }), InvalidProcedureCall);
}

// Both ways of creating the object must read DOMAINS.csv without a call to LoadTable, and the
// class name is accepted in small letters.
TEST_F(SurveyValueDomainTest, CreationLoadsTheConfiguredTable) {
    tables.Write("DOMAINS.csv", "H\r\nPROJECTION,la south,1702\r\n");

    EXPECT_EQ(SurveyValueDomain::Create()->LookupValue("PROJECTION", "LA SOUTH"), "1702");
    auto created = query<ISurveyValueDomain>(CreateObject("tesl.surveyvaluedomain"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->LookupKeys("PROJECTION"), std::vector<Text>{"LA SOUTH"});
    EXPECT_EQ(ClassRegistry::Instance().FindByProgId("Tesl.SurveyValueDomain")->clsid,
              Guid::Parse(guids::CLSID_SurveyValueDomain));
}

}  // namespace
}  // namespace tesl
