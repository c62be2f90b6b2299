#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include <tessaline/platform/automation/Utf8Text.h>
#include "tests/host/ExampleReportFixture.h"
#include "tests/host/HostProgramFixture.h"

namespace tesl {
namespace {

// A text of an example file written anew: every `find` becomes `written` (given in UTF-8, saved
// in the file's encoding). A fixed-column field keeps the width of `find` in bytes, blanks
// after the text: a UTF-8 character takes more bytes than its code page one.
struct WrittenText {
    const char* file;
    const char* find;
    const char* written;
    bool fixedWidth = false;
};

// An example of one format with texts written beside a character beyond Latin-1 (the en dash)
// and one within it (É), and what the host shows of them: lines of `show` and of the metadata.
struct Utf8Example {
    const char* format;
    std::vector<const char*> files;
    std::vector<WrittenText> texts;
    const char* codes;  // the custom point codes (CODES.DAT), or none
    std::vector<Text> shown;
    std::vector<Text> metadata;
};

void PrintTo(const Utf8Example& example, std::ostream* out) { *out << example.format; }

const Utf8Example kUtf8Examples[] = {
    {"QJ",
     {"AMT2107.qj", "AMT2107.bl"},
     {{"AMT2107.qj", "PUMP STATION OUTFALL", "PUMP STATION OUTFALL \xE2\x80\x93 \xC3\x89" "CLUSE"},
      {"AMT2107.qj", "T. LANDRY", "T. LANDR\xC3\x89"},
      {"AMT2107.qj", "CROSS SECTIONS", "CROSS SECTIONS \xE2\x80\x93 \xC3\x89" "CLUSE"}},
     nullptr,
     {"Description=\"DOWNSTREAM OF PUMP STATION OUTFALL \xE2\x80\x93 \xC3\x89" "CLUSE\""},
     {"<name>T. LANDR\xC3\x89</name>",
      "<sername>AMITE RIVER LEVEE REACH 3 PRE-CONSTRUCTION CROSS SECTIONS \xE2\x80\x93 \xC3\x89" "CLUSE</sername>"}},
    {"Baseline",
     {"AMT2107.bl"},
     {{"AMT2107.bl", "BL PI 1", "BL PI 1\xE2\x80\x93\xC3\x89" "CLUSE"},
      {"AMT2107.bl", "CONSTRUCTION BASELINE", "CONSTRUCTION BASELINE \xE2\x80\x93 \xC3\x89" "CLUSE"}},
     nullptr,
     {"AltName=\"BL PI 1\xE2\x80\x93\xC3\x89" "CLUSE\"",
      "Title=\"AMITE RIVER LEVEE REACH 3 CONSTRUCTION BASELINE \xE2\x80\x93 \xC3\x89" "CLUSE\""},
     {"<sername>AMITE RIVER LEVEE REACH 3 CONSTRUCTION BASELINE \xE2\x80\x93 \xC3\x89" "CLUSE</sername>"}},
    {"TXB830",
     {"sample.830"},
     {{"sample.830", "BM TB-17            ", "BM TB-17 \xE2\x80\x93 \xC3\x89" "CLUSE", true},
      {"sample.830", "STA 120+00 TO 144+00", "STA 120+00 \xE2\x80\x93 144+00 \xC3\x89" "CLUSE"}},
     "TB;TOP OF BANK \xE2\x80\x93 \xC3\x89" "CLUSE\r\n",
     {"Name=\"BM TB-17 \xE2\x80\x93 \xC3\x89" "CLUSE\"", "CodeDef=\"TOP OF BANK \xE2\x80\x93 \xC3\x89" "CLUSE\""},
     {"<name>BM TB-17 \xE2\x80\x93 \xC3\x89" "CLUSE</name>",
      "<sername>TERREBONNE BAYOU CROSS SECTIONS STA 120+00 \xE2\x80\x93 144+00 \xC3\x89" "CLUSE</sername>"}},
    {"PRO",
     {"sample.pro"},
     {{"sample.pro", "STA 120+00 TO 144+00", "STA 120+00 \xE2\x80\x93 144+00 \xC3\x89" "CLUSE"}},
     "CL;CHANNEL CENTER LINE \xE2\x80\x93 \xC3\x89" "CLUSE\r\n",
     {"CodeDef=\"CHANNEL CENTER LINE \xE2\x80\x93 \xC3\x89" "CLUSE\""},
     {"<sername>TERREBONNE BAYOU CENTERLINE PROFILE STA 120+00 \xE2\x80\x93 144+00 \xC3\x89" "CLUSE</sername>"}},
    {"Traverse",
     {"AMT2107.83"},
     {{"AMT2107.83", "TRAV 1 IRON ROD            ", "TRAV 1 IRON ROD \xE2\x80\x93 \xC3\x89" "CLUSE", true},
      {"AMT2107.83", "BASELINE CONTROL TRAVERSE", "BASELINE CONTROL TRAVERSE \xE2\x80\x93 \xC3\x89" "CLUSE"}},
     nullptr,
     {"AltName=\"TRAV 1 IRON ROD \xE2\x80\x93 \xC3\x89" "CLUSE\"",
      "Title=\"AMITE RIVER REACH 3 BASELINE CONTROL TRAVERSE \xE2\x80\x93 \xC3\x89" "CLUSE\""},
     {"<sername>AMITE RIVER REACH 3 BASELINE CONTROL TRAVERSE \xE2\x80\x93 \xC3\x89" "CLUSE</sername>"}},
};

// The text in the encoding a file is saved in.
Text SavedAs(bool utf8, const Text& text) { return utf8 ? text : Utf8ToWindows1252(text); }

// What the host prints of a folder: `show` and the metadata of the example's first file.
struct ShownFolder {
    HostRun show;
    HostRun metadata;
};

// The lines of a text trimmed of the blanks before them, as the metadata indents its elements.
std::vector<Text> UnindentedLines(const Text& text) {
    std::vector<Text> lines = Lines(text);
    for (Text& line : lines) line.erase(0, line.find_first_not_of(' '));
    return lines;
}

bool HoldsLine(const std::vector<Text>& lines, const Text& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class Utf8TextShown : public DataSourceProgram, public testing::WithParamInterface<Utf8Example> {
protected:
    // The example's files with its texts written, all saved in UTF-8 or in Windows-1252.
    ShownFolder ShownWith(bool utf8) {
        ScratchFolder folder;
        for (const char* name : GetParam().files) {
            Text bytes = ExampleBytes(name);
            for (const WrittenText& text : GetParam().texts) {
                if (Text(text.file) == name) WriteText(bytes, text, utf8);
            }
            folder.Write(name, bytes);
        }
        if (GetParam().codes) folder.Write("CODES.DAT", SavedAs(utf8, GetParam().codes));
        return {Host("show .", folder.Path()), Host("metadata . " + Text(GetParam().files.front()), folder.Path())};
    }

private:
    static void WriteText(Text& bytes, const WrittenText& text, bool utf8) {
        const Text find = text.find;
        Text written = SavedAs(utf8, text.written);
        if (text.fixedWidth) {
            ASSERT_LE(written.size(), find.size()) << text.written;
            written.resize(find.size(), ' ');
        }
        std::size_t count = 0;
        for (std::size_t at = 0; (at = bytes.find(find, at)) != Text::npos; at += written.size(), ++count) {
            bytes.replace(at, find.size(), written);
        }
        ASSERT_GT(count, 0u) << text.file << " holds no \"" << text.find << "\"";
    }
};

// A file saved as UTF-8 (as Notepad saves) reaches the host as written: each valid UTF-8
// sequence is its character. The same texts saved in Windows-1252 show as they always have,
// so the host prints the same for both.
TEST_P(Utf8TextShown, RowsAndMetadataHoldTheTextsAsWrittenInUtf8OrWindows1252) {
    const ShownFolder utf8 = ShownWith(true);
    const ShownFolder windows1252 = ShownWith(false);
    for (const ShownFolder* shown : {&utf8, &windows1252}) {
        SCOPED_TRACE(shown == &utf8 ? "saved as UTF-8" : "saved in Windows-1252");
        ASSERT_EQ(shown->show.status, 0) << shown->show.output;
        ASSERT_EQ(shown->metadata.status, 0) << shown->metadata.output;
        const std::vector<Text> rows = Lines(shown->show.output);
        for (const Text& line : GetParam().shown) EXPECT_TRUE(HoldsLine(rows, line)) << line;
        const std::vector<Text> elements = UnindentedLines(shown->metadata.output);
        for (const Text& line : GetParam().metadata) EXPECT_TRUE(HoldsLine(elements, line)) << line;
    }
    EXPECT_EQ(Lines(utf8.show.output), Lines(windows1252.show.output));
    EXPECT_EQ(Lines(utf8.metadata.output), Lines(windows1252.metadata.output));
}

INSTANTIATE_TEST_SUITE_P(EveryReader, Utf8TextShown, testing::ValuesIn(kUtf8Examples),
                         [](const testing::TestParamInfo<Utf8Example>& info) { return Text(info.param.format); });

}  // namespace
}  // namespace tesl
