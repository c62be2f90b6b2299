#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/core/files/Utf16Bytes.h"
#include "tests/host/ExampleReportFixture.h"
#include "tests/host/HostProgramFixture.h"

namespace tesl {
namespace {

// The example PRO survey shown through the data source, with the example's reference tables
// as a user saved them in a scratch folder.
class ReferenceTablesShown : public HostProgram {
protected:
    void SetUp() override {
        survey.Write("sample.pro", ExampleBytes("sample.pro"));
        tables.Write("registry", "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths]\r\nDomainFilePath=REG_SZ:" +
                                     tables.Path("DOMAINS.csv") + "\r\nCoordSysFilePath=REG_SZ:" +
                                     tables.Path("COORDSYS.csv") + "\r\nPrjPath=REG_SZ:" + TESSALINE_TEST_DATA +
                                     "/../../examples/coordsys\r\n");
    }

    // The lines of `show` for the survey's points, with the tables saved so.
    std::vector<Text> Shown(const Text& domains, const Text& coordinateSystems) {
        tables.Write("DOMAINS.csv", domains);
        tables.Write("COORDSYS.csv", coordinateSystems);
        const HostRun run = Host("show . --class ProfilePoints", survey.Path());
        EXPECT_EQ(run.status, 0) << run.output;
        return Lines(run.output);
    }

    // What the lines report after "Reports:", that line included.
    static std::vector<Text> Reports(const std::vector<Text>& lines) {
        const auto reports =
            std::find_if(lines.begin(), lines.end(), [](const Text& line) { return line.starts_with("Reports:"); });
        return {reports, lines.end()};
    }

    static bool Has(const std::vector<Text>& lines, const Text& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    ScratchFolder survey;
    const Text domains = ExampleBytes("DOMAINS.csv");
    const Text coordinateSystems = ExampleBytes("COORDSYS.csv");
};

// A value-domain table saved as UTF-8 gives its descriptions as written, upper-cased.
TEST_F(ReferenceTablesShown, ATableSavedAsUtf8GivesItsTextsAsWritten) {
    Text utf8 = domains;
    const Text line = "CODE,CL,Channel center line";
    ASSERT_NE(utf8.find(line), Text::npos);
    utf8.replace(utf8.find(line), line.size(), "CODE,CL,Centre line \xE2\x80\x93 owner\xE2\x80\x99s canal");
    const std::vector<Text> lines = Shown(utf8, coordinateSystems);
    EXPECT_TRUE(Has(lines, "CodeDef=\"CENTRE LINE \xE2\x80\x93 OWNER\xE2\x80\x99S CANAL\""));
    EXPECT_TRUE(Has(lines, "Class: 1 \"sample.pro ProfilePoints\" Geometry: POINT Z: T M: T SR: EPSG:3452"));
    EXPECT_EQ(Reports(lines), std::vector<Text>{"Reports: 0"});
}

// A table saved as UTF-16, in either byte order, is reported once, naming the table and its
// byte-order mark, the way the table reports a file it cannot read; it is then read as empty.
TEST_F(ReferenceTablesShown, ATableSavedAsUtf16IsReportedOnce) {
    for (const bool littleEndian : {true, false}) {
        const Text mark = littleEndian ? "FF FE" : "FE FF";
        SCOPED_TRACE(mark);
        const std::vector<Text> domainsShown = Shown(AsUtf16(domains, littleEndian), coordinateSystems);
        EXPECT_EQ(Reports(domainsShown),
                  (std::vector<Text>{"Reports: 1", "MessageBox \"\": \"Invalid Text Encoding : DOMAINS.csv is UTF-16, "
                                                   "byte-order mark " + mark + ". Its value domains are not read. Save "
                                                   "the file as 8-bit text. : \""}));
        EXPECT_TRUE(Has(domainsShown, "CodeDef=\"\""));

        const std::vector<Text> coordinateSystemsShown = Shown(domains, AsUtf16(coordinateSystems, littleEndian));
        const std::vector<Text> reports = Reports(coordinateSystemsShown);
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0], "Reports: 1");
        EXPECT_NE(reports[1].find("Invalid Text Encoding : COORDSYS.csv is UTF-16, byte-order mark " + mark +
                                  ". Its coordinate systems are not read. Save the file as 8-bit text. : ()"),
                  Text::npos)
            << reports[1];
        EXPECT_TRUE(Has(coordinateSystemsShown,
                        "Class: 1 \"sample.pro ProfilePoints\" Geometry: POINT Z: T M: T SR: UNKNOWN"));
        EXPECT_TRUE(Has(coordinateSystemsShown, "CodeDef=\"CHANNEL CENTER LINE\""));
    }
}

}  // namespace
}  // namespace tesl
