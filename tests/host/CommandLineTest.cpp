/*
 * Turns argument lists into requests for show, metadata, view, copy, rename and delete, and checks
 * both the values taken and the exact wording of refusals. A test writes the arguments as one
 * string without the command word; Split cuts it into words kept in a vector the test owns, and
 * the result goes straight to a parser. Accepted lines are checked field by field on the returned
 * request. Refused lines stand in one table, whose parsers are wrapped to a common signature and
 * must throw CommandLineError.
 */
#include <tessaline/host/CommandLine.h>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace tesl {
namespace {

// Words are appended to storage, which is not emptied first: a test that uses one vector for
// several lines has to clear it in between, or the earlier words come first in the next result.
Arguments Split(const Text& line, std::vector<Text>& storage) {
    // Extraction skips whole runs of whitespace and so never yields an empty word, which is why an
    // empty argument needs a written form. Quotes do not group words, so an argument holding a
    // space cannot be written here.
    std::istringstream in(line);
    // "" stands for an empty argument.
    for (Text word; in >> word;) storage.push_back(word == "\"\"" ? Text() : word);
    // Taken only after the loop, because push_back may move the elements and invalidate earlier
    // iterators.
    return Arguments(storage.begin(), storage.end());
}

TEST(ParseShow, TakesTheFolderAndEachOptionOnceInAnyOrder) {
    std::vector<Text> words;
    const ShowRequest request = ParseShow(Split("svy --envelope 1,-2.5,3e2,4 --class CrossSections", words));
    EXPECT_EQ(request.folder, "svy");
    EXPECT_EQ(request.className, "CrossSections");
    EXPECT_FALSE(request.oid);
    // Fatal on failure, since the next check dereferences the envelope.
    ASSERT_TRUE(request.envelope);
    // The order is XMIN, YMIN, XMAX, YMAX. The exponent form 3e2 reads as 300, and the four values
    // have exact binary forms, so plain equality holds.
    EXPECT_EQ(*request.envelope, (std::array<Double, 4>{1, -2.5, 300, 4}));

    // Without this, the words of the first line would stand before "svy".
    words.clear();
    // The largest id taken, 2^31 - 1; the table below refuses 2147483648. The id comes before the
    // class it needs, so that need can be judged only once the whole line is read.
    EXPECT_EQ(ParseShow(Split("svy --oid 2147483647 --class Gages", words)).oid, 2147483647);
}

// Each refusal names the argument and what was expected.
TEST(ParseCommands, RefuseEveryOtherFormNamingTheArgument) {
    using Parse = std::function<void(const Arguments&)>;
    // The lambdas drop the returned requests, so parsers with different results fit one type in
    // the table.
    const Parse show = [](const Arguments& a) { ParseShow(a); };
    const Parse metadata = [](const Arguments& a) { ParseMetadata(a); };
    const Parse view = [](const Arguments& a) { ParseView(a); };
    // Binds the command name that ParseFileOperation takes first. The capture is by copy because
    // the returned function outlives this call.
    const auto files = [](const char* command) { return Parse([=](const Arguments& a) { ParseFileOperation(command, a); }); };
    // The common tail of three messages: "--oid 1.5", "--oid -1" and "--oid 2147483648" are each
    // followed by it. As a string_view it has to become a Text before it can be joined.
    const std::string_view oid = ": expected an object id, a whole number from 0 to 2147483647";
    struct Case {
        Parse parse;
        const char* line;
        Text message;
    };
    // The order of options matters to the message: of --oid and --envelope, the one that comes
    // second is named. A repeated --oid is reported as such even though --class is missing too.
    // The word after an option is its value even with a leading dash, as in "--oid -1". A trailing
    // comma makes a list of four numbers wrong, and "inf" does not count as a number.
    const Case cases[] = {
        {show, "", "show: expected FOLDER"},
        {show, "a b", "b: unexpected; expected show FOLDER"},
        {show, "a --oid", "--oid: expected an object id after it"},
        {show, "a --oid 1.5", "--oid 1.5" + Text(oid)},
        {show, "a --oid -1", "--oid -1" + Text(oid)},
        {show, "a --oid 2147483648", "--oid 2147483648" + Text(oid)},
        {show, "a --oid 1 --oid 2", "--oid: given twice"},
        {show, "a --oid 1", "--oid: needs --class: an object id names a row of one class"},
        {show, "a --oid 1 --envelope 0,0,1,1", "--envelope: not with --oid: one fetch at a time"},
        {show, "a --envelope 0,0,1,1 --oid 1", "--oid: not with --envelope: one fetch at a time"},
        {show, "a --envelope 0,0,1", "--envelope 0,0,1: expected four numbers XMIN,YMIN,XMAX,YMAX"},
        {show, "a --envelope 0,0,1,1,", "--envelope 0,0,1,1,: expected four numbers XMIN,YMIN,XMAX,YMAX"},
        {show, "a --envelope 0,0,1,x", "--envelope 0,0,1,x: expected four numbers XMIN,YMIN,XMAX,YMAX"},
        {show, "a --envelope 0,0,1,inf", "--envelope 0,0,1,inf: expected four numbers XMIN,YMIN,XMAX,YMAX"},
        {show, "a --name x", "--name: not an option of show"},
        {show, "a --class", "--class: expected a class name after it"},
        {metadata, "a", "metadata: expected FOLDER NAME [--save]"},
        {metadata, "a b c", "c: unexpected; expected metadata FOLDER NAME [--save]"},
        {metadata, "a b --save --save", "--save: given twice"},
        {metadata, "a b --safe", "--safe: not an option of metadata"},
        {view, "", "view: expected FILE"},
        {view, "a b", "b: unexpected; expected view FILE"},
        {view, "a --line", "--line: expected a line number after it"},
        {view, "a --line x", "--line x: expected a line number, a whole number"},
        {view, "a --replace x", "--replace: needs --find"},
        {view, "a --find x --all", "--all: needs --replace"},
        {view, "a --match-case", "--match-case: needs --find"},
        {view, "a --whole-word --save", "--whole-word: needs --find"},
        {view, "a --find x --whole-word --whole-word", "--whole-word: given twice"},
        {view, "a --find x --find y", "--find: given twice"},
        {view, "a --find \"\" --replace X --all --save", "--find: expected the text to find, not an empty text"},
        {view, "a --undo", "--undo: not an option of view"},
        {files("copy"), "a b", "copy: expected FOLDER NAME TARGETFOLDER [COPYNAME]"},
        {files("copy"), "a b c d e", "e: unexpected; expected copy FOLDER NAME TARGETFOLDER [COPYNAME]"},
        {files("copy"), "a b c --x", "--x: not an option of copy"},
        {files("rename"), "a b", "rename: expected FOLDER NAME NEWNAME"},
        {files("rename"), "a b c d", "d: unexpected; expected rename FOLDER NAME NEWNAME"},
        {files("delete"), "a", "delete: expected FOLDER NAME"},
        {files("delete"), "a b c", "c: unexpected; expected delete FOLDER NAME"},
    };
    for (const Case& c : cases) {
        // All cases fail at the same source lines, so the trace tells which one it was.
        SCOPED_TRACE(c.line);
        std::vector<Text> words;
        try {
            c.parse(Split(c.line, words));
            // Reached only if the parser returned without throwing. The failure is recorded
            // without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "taken";
        } catch (const CommandLineError& error) {
            // The Text on the right makes this a comparison of contents, and of the whole message,
            // not a part of it.
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(ParseView, TakesTheLineTheSearchAndTheSave) {
    std::vector<Text> words;
    // Here --all comes before the --replace it needs, and "--x" is taken as the replacement
    // although it looks like an option.
    const ViewRequest request = ParseView(Split("s.qj --save --find TB --all --replace --x --line 12", words));
    EXPECT_EQ(request.file, "s.qj");
    EXPECT_EQ(request.line, 12);
    EXPECT_EQ(request.find, "TB");
    EXPECT_EQ(request.replace, "--x");
    EXPECT_TRUE(request.all);
    EXPECT_TRUE(request.save);
    EXPECT_FALSE(request.matchCase);
    EXPECT_FALSE(request.wholeWord);

    words.clear();
    // One flag stands before --find and one after it; both need --find, wherever it is on the
    // line.
    const ViewRequest options = ParseView(Split("s.qj --whole-word --find TB --match-case", words));
    EXPECT_TRUE(options.matchCase);
    EXPECT_TRUE(options.wholeWord);
}

TEST(ParseFileOperation, ACopyIsNamedAfterItsDatasetUnlessGivenAName) {
    std::vector<Text> words;
    const FileOperationRequest copy = ParseFileOperation("copy", Split("svy a.qj out", words));
    EXPECT_EQ(copy.operation, FileOperation::Copy);
    EXPECT_EQ(copy.targetFolder, "out");
    // With three arguments the new name is filled in from the dataset's name, so the request holds
    // a target name whether or not a fourth was given.
    EXPECT_EQ(copy.newName, "a.qj");
    words.clear();
    EXPECT_EQ(ParseFileOperation("copy", Split("svy a.qj out b.qj", words)).newName, "b.qj");
    words.clear();
    const FileOperationRequest rename = ParseFileOperation("rename", Split("svy a.qj b.qj", words));
    EXPECT_EQ(rename.operation, FileOperation::Rename);
    EXPECT_EQ(rename.newName, "b.qj");
    words.clear();
    const FileOperationRequest remove = ParseFileOperation("delete", Split("svy a.qj", words));
    EXPECT_EQ(remove.operation, FileOperation::Delete);
    EXPECT_EQ(remove.name, "a.qj");
}

}  // namespace
}  // namespace tesl
