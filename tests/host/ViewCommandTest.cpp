#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/host/HostFixture.h"
#include "tests/host/HostProgramFixture.h"

namespace tesl {
namespace {

// The text view on scratch copies of a survey file.
class ViewCommand : public HostProgram {
protected:
    HostRun View(const Text& arguments) const { return Host("view " + arguments, scratch.Path()); }
    Text Bytes(const Text& name) const {
        std::ifstream stream(scratch.Path(name), std::ios::binary);
        return Text(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    static bool Has(const std::vector<Text>& lines, const Text& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    ScratchFolder scratch;
};

TEST_F(ViewCommand, JumpsToTheLineAndShowsItWithItsNeighbours) {
    scratch.Write("a.qj", "#H00 QJ09\r\n#H01 A.QJ\r\n#H20 FIRST\r\n#H21 SECOND\r\n#H22 THIRD\r\n#H23 FOURTH\r\n");
    const HostRun run = View("a.qj --line 4");
    EXPECT_EQ(Lines(run.output), (std::vector<Text>{
                                     "File: \"" + scratch.Path("a.qj") + "\"",
                                     "View: \"Text\"",
                                     "Editing: False",
                                     "Lines: 6",
                                     "Selection: 34 13 Line: 4",
                                     "Selected: \"#H21 SECOND\\r\\n\"",
                                     "StatusBar: \"Line number: 4\"",
                                     "  2 \"#H01 A.QJ\\r\\n\"",
                                     "  3 \"#H20 FIRST\\r\\n\"",
                                     "> 4 \"#H21 SECOND\\r\\n\"",
                                     "  5 \"#H22 THIRD\\r\\n\"",
                                     "  6 \"#H23 FOURTH\\r\\n\"",
                                     "Log: 0",
                                     "Reports: 0",
                                 }));
    EXPECT_EQ(run.status, 0);
}

TEST_F(ViewCommand, ALineThatIsNotThereIsReportedAndNothingIsSelected) {
    scratch.Write("a.qj", "#H00 QJ09\r\n");
    const HostRun run = View("a.qj --line 9");
    const std::vector<Text> lines = Lines(run.output);
    EXPECT_TRUE(Has(lines, "Selection: 0 0 Line: 1"));
    EXPECT_TRUE(Has(lines, "MessageBox \"\": \"Warning, the error line that you are looking for does not exist or is "
                           "past the last line of the file.\""));
    EXPECT_TRUE(Has(lines, "Failed: \"" + scratch.Path("a.qj") +
                               "\" is not shown at line 9: Warning, the error line that you are looking for does not "
                               "exist or is past the last line of the file."));
    EXPECT_EQ(run.status, 1);
}

// What the tab or the find window reported, or what the tab does not show, fails; each
// action asked for tells its own.
TEST_F(ViewCommand, EveryActionThatDidNotHappenFails) {
    scratch.Write("a.qj", "#H00 QJ09\r\n#H20 LEVEE\r\n");
    scratch.Write("notes.txt", "keep me\r\n");
    const Text missing = "Failed: \"" + scratch.Path("missing.qj") + "\" is not shown: File not found";
    // A file the tab does not show was never loaded: there is no file the text came from.
    const Text notSaved = "Failed: the text was not saved: Bad file name or number";
    struct Case {
        const char* arguments;
        std::vector<Text> failed;
    };
    const Case cases[] = {
        {"a.qj --find LEVEE", {}},
        {"a.qj --find levee --replace BANK --all", {}},
        {"a.qj --find ZZZ", {"Failed: \"ZZZ\" was not found"}},
        {"a.qj --find ZZZ --replace BANK", {"Failed: \"ZZZ\" was not found, nothing was replaced"}},
        {"a.qj --find ZZZ --replace BANK --all --save", {"Failed: \"ZZZ\" was not found, nothing was replaced"}},
        {"missing.qj", {missing}},
        {"missing.qj --save", {missing, notSaved}},
        {"notes.txt --save",
         {"Failed: \"" + scratch.Path("notes.txt") + "\" is not shown: the view tab shows survey files only", notSaved}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const HostRun run = View(c.arguments);
        std::vector<Text> failed;
        for (const Text& line : Lines(run.output)) {
            if (line.starts_with("Failed: ")) failed.push_back(line);
        }
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(run.status, c.failed.empty() ? 0 : 1);
    }
}

// LF-only lines and a Windows-1252 letter: only the replacements change the file, and only
// when it is saved; unsaved, the closing catalog asks, is answered No and discards them.
TEST_F(ViewCommand, ReplaceAllChangesTheFileOnlyWhenSaved) {
    const Text original = "#H00 QJ09\n#H08 BAYOU CAF\xC9\n1,10,20,5,TB\n2,10,30,4,CL\n3,10,40,5,TB\n";
    scratch.Write("a.qj", original);

    const HostRun unsavedRun = View("a.qj --find TB --replace LB --all");
    const std::vector<Text> unsaved = Lines(unsavedRun.output);
    EXPECT_EQ(unsavedRun.status, 0);
    EXPECT_EQ(Bytes("a.qj"), original);
    EXPECT_TRUE(Has(unsaved, "Editing: True"));
    EXPECT_TRUE(Has(unsaved, "MessageBox \"PELUX Tessaline\": \"Tessaline has finished its search of the document and "
                             "has made 2 replacements.\""));
    EXPECT_TRUE(Has(unsaved, "MessageBox \"Stop Editing\": \"Do you wish to save your edits?\""));
    EXPECT_TRUE(Has(unsaved, "MessageBox \"\": \"Your changes will be discarded.\""));

    const HostRun saved = View("a.qj --find TB --replace LB --all --save");
    EXPECT_EQ(Bytes("a.qj"), "#H00 QJ09\n#H08 BAYOU CAF\xC9\n1,10,20,5,LB\n2,10,30,4,CL\n3,10,40,5,LB\n");
    EXPECT_FALSE(Has(Lines(saved.output), "MessageBox \"Stop Editing\": \"Do you wish to save your edits?\""));
    EXPECT_EQ(saved.status, 0);
}

TEST_F(ViewCommand, ReplaceTakesTheNextOccurrenceAfterTheLine) {
    scratch.Write("a.qj", "1,10,20,5,TB\r\n2,10,30,4,TB\r\n3,10,40,5,TB\r\n");
    View("a.qj --line 1 --find TB --replace LB --save");
    EXPECT_EQ(Bytes("a.qj"), "1,10,20,5,TB\r\n2,10,30,4,LB\r\n3,10,40,5,TB\r\n");
}

TEST_F(ViewCommand, FindSelectsTheOccurrence) {
    scratch.Write("a.qj", "#H00 QJ09\r\n#H20 LEVEE\r\n");
    const std::vector<Text> lines = Lines(View("a.qj --find LEVEE").output);
    EXPECT_TRUE(Has(lines, "Selection: 16 5 Line: 2"));
    EXPECT_TRUE(Has(lines, "Selected: \"LEVEE\""));
    EXPECT_TRUE(Has(lines, "Editing: False"));
}

// Match Case and Whole Word Only are clear unless asked for, and each narrows what is found
// and replaced as the find window's check box does.
TEST_F(ViewCommand, MatchCaseAndWholeWordNarrowTheFindAndTheReplacements) {
    const Text original = "#H00 QJ09\r\n#H20 caf CAF cafe\r\n#H21 baseline LINE line\r\n";
    const struct {
        const char* options;
        // Replace All of "caf" by "X", saved: line 2 of the file afterwards.
        const char* replaced;
        // Find Next of "line" from the start: where the selection starts (line 3 starts at 30).
        Long found;
    } cases[] = {
        {"", "#H20 X X Xe", 39},
        {"--match-case", "#H20 X CAF Xe", 39},
        {"--whole-word", "#H20 X X cafe", 44},
        {"--match-case --whole-word", "#H20 X CAF cafe", 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        scratch.Write("a.qj", original);
        const HostRun found = View(Text("a.qj --find line ") + c.options);
        EXPECT_TRUE(Has(Lines(found.output), "Selection: " + std::to_string(c.found) + " 4 Line: 3")) << found.output;
        EXPECT_EQ(found.status, 0);

        const HostRun replaced = View(Text("a.qj --find caf --replace X --all --save ") + c.options);
        EXPECT_EQ(Bytes("a.qj"), "#H00 QJ09\r\n" + Text(c.replaced) + "\r\n#H21 baseline LINE line\r\n");
        EXPECT_EQ(replaced.status, 0);
    }

    scratch.Write("a.qj", original);
    const HostRun missed = View("a.qj --find Line --replace X --all --save --match-case");
    EXPECT_TRUE(Has(Lines(missed.output), "Failed: \"Line\" was not found, nothing was replaced"));
    EXPECT_EQ(Bytes("a.qj"), original);
    EXPECT_EQ(missed.status, 1);
}

// A save without an edit gives the file back byte for byte, whatever its line ends.
TEST_F(ViewCommand, SavingWithoutAnEditKeepsTheFileAsItWas) {
    for (const Text& bytes : {Text("#H00 QJ09\n#H08 CAF\xC9\n"), Text("#H00 QJ09\r\n#H20 X\r\n"), Text("#H00 QJ09\r")}) {
        scratch.Write("a.qj", bytes);
        View("a.qj --save");
        EXPECT_EQ(Bytes("a.qj"), bytes);
    }
}

TEST_F(ViewCommand, AFileThatIsNoSurveyIsNeitherShownNorSaved) {
    scratch.Write("notes.txt", "keep me\r\n");
    const std::vector<Text> lines = Lines(View("notes.txt --save").output);
    EXPECT_EQ(Bytes("notes.txt"), "keep me\r\n");
    EXPECT_TRUE(Has(lines, "Lines: 0"));
    EXPECT_TRUE(Has(lines, "MessageBox \"\": \"Save was unsuccessful.  Your changes will be discarded.\""));
}

TEST_F(ViewCommand, AReadOnlyFileIsNotReplaced) {
    scratch.Write("a.qj", "1,10,20,5,TB\r\n");
    chmod(scratch.Path("a.qj").c_str(), 0444);
    const HostRun run = View("a.qj --find TB --replace LB --all --save");
    EXPECT_EQ(Bytes("a.qj"), "1,10,20,5,TB\r\n");
    // The tab's message keeps its text; the failure gives the system's reason.
    EXPECT_TRUE(Has(Lines(run.output), "MessageBox \"\": \"Save was unsuccessful.  Your changes will be discarded.\""));
    EXPECT_TRUE(Has(Lines(run.output), "Failed: the text was not saved: Permission denied"));
    EXPECT_EQ(run.status, 1);
}

// A file that is no survey has no error line to show: the failure says what the tab shows.
TEST_F(ViewCommand, ALineOfAFileThatIsNoSurveyIsNotShown) {
    scratch.Write("DOMAINS.csv", "DOMAIN,KEY,VALUE\r\nCODE,TB,Top of bank\r\n");
    const HostRun run = View("DOMAINS.csv --line 2");
    EXPECT_EQ(Lines(run.output), (std::vector<Text>{
                                     "File: \"" + scratch.Path("DOMAINS.csv") + "\"",
                                     "View: \"Text\"",
                                     "Failed: \"" + scratch.Path("DOMAINS.csv") +
                                         "\" is not shown at line 2: the view tab shows survey files only",
                                     "Editing: False",
                                     "Lines: 0",
                                     "Selection: 0 0 Line: 0",
                                     "Selected: \"\"",
                                     "StatusBar: \"\"",
                                     "Log: 0",
                                     "Reports: 0",
                                 }));
    EXPECT_EQ(run.status, 1);
}

// The find and the replacement are typed in UTF-8 and meet the file's text in its own
// encoding: Windows-1252 bytes in a Windows-1252 file, UTF-8 in a UTF-8 one. A character the
// file's encoding lacks is refused by name, and nothing is replaced or saved.
TEST_F(ViewCommand, FindAndReplaceAreTypedAsTheFileHoldsTheText) {
    const struct {
        const char* name;
        Text bytes;
        Text saved;
    } files[] = {
        {"Windows-1252", "#H00 QJ09\r\n#H08 CAF\xC9\r\n", "#H00 QJ09\r\n#H08 J\xD6" "B\r\n"},
        {"UTF-8", "#H00 QJ09\r\n#H08 CAF\xC3\x89\r\n", "#H00 QJ09\r\n#H08 J\xC3\x96" "B\r\n"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        scratch.Write("a.qj", file.bytes);
        const HostRun found = View("a.qj --find 'CAF\xC3\x89'");
        EXPECT_TRUE(Has(Lines(found.output), "Selected: \"CAF\xC3\x89\""));
        EXPECT_EQ(found.status, 0);

        const HostRun replaced = View("a.qj --find 'CAF\xC3\x89' --replace 'J\xC3\x96" "B' --all --save");
        EXPECT_EQ(Bytes("a.qj"), file.saved);
        EXPECT_EQ(replaced.status, 0);
    }

    const Text windows1252 = "#H00 QJ09\r\n#H08 CAF\xC9\r\n";
    scratch.Write("a.qj", windows1252);
    const HostRun refused = View("a.qj --find 'CAF\xC3\x89' --replace 'J\xC5\x90" "B' --all --save");
    EXPECT_TRUE(Has(Lines(refused.output), "Failed: --replace \"J\xC5\x90" "B\": \"\xC5\x90\" (U+0150) has no place in "
                                           "Windows-1252, the file's encoding; nothing was found, replaced or saved"));
    EXPECT_TRUE(Has(Lines(refused.output), "Selection: 0 0 Line: 1"));
    EXPECT_EQ(Bytes("a.qj"), windows1252);
    EXPECT_EQ(refused.status, 1);
}

// Ignoring case, a letter matches its other case only, in a file saved as UTF-8 as in one in
// the code page: U acute is not E circumflex, whose code page byte its second byte folds to.
TEST_F(ViewCommand, IgnoringCaseALetterMatchesOnlyItsOtherCase) {
    const Text utf8 = "#X10 OUTFALL \xC3\x9AST\xC3\x8D RIVER\r\n";
    const Text windows1252 = "#X10 OUTFALL \xDAST\xCD RIVER\r\n";
    const struct {
        const char* name;
        Text bytes;
        const char* find;  // typed in UTF-8
        Text saved;        // the file after Replace All by XX and a save
    } cases[] = {
        {"UTF-8", utf8, "\xC3\x8AST", utf8},
        {"UTF-8", utf8, "\xC3\xBAst\xC3\xAD", "#X10 OUTFALL XX RIVER\r\n"},
        {"UTF-8", "#X10 outfall \xC3\xBAst\xC3\xAD river\r\n", "\xC3\x9AST\xC3\x8D RIVER", "#X10 outfall XX\r\n"},
        {"Windows-1252", windows1252, "\xC3\x8AST", windows1252},
        {"Windows-1252", windows1252, "\xC3\xBAst\xC3\xAD", "#X10 OUTFALL XX RIVER\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text(c.name) + " " + c.find);
        scratch.Write("a.qj", "#H00 QJ09\r\n" + c.bytes);
        const HostRun run = View(Text("a.qj --find '") + c.find + "' --replace XX --all --save");
        EXPECT_EQ(Bytes("a.qj"), "#H00 QJ09\r\n" + c.saved);
        EXPECT_EQ(run.status, c.saved == c.bytes ? 1 : 0);
    }
}

// A file name holding a Windows-1252 letter is printed in UTF-8, and found when typed so.
TEST_F(ViewCommand, AFileNameIsTypedAsTheHostPrintsIt) {
    scratch.Write("caf\xE9.qj", "#H00 QJ09\r\n");
    const HostRun run = View("'caf\xC3\xA9.qj'");
    EXPECT_EQ(Lines(run.output).front(), "File: \"" + scratch.Path("caf\xC3\xA9.qj") + "\"");
    EXPECT_TRUE(Has(Lines(run.output), "Lines: 1"));
    EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace tesl
