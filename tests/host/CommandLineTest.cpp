#include <tessaline/host/CommandLine.h>

#include <gtest/gtest.h>

#include <sstream>

namespace tesl {
namespace {

Arguments Split(const Text& line, std::vector<Text>& storage) {
    std::istringstream in(line);
    for (Text word; in >> word;) storage.push_back(word);
    return Arguments(storage.begin(), storage.end());
}

TEST(ParseShow, TakesTheFolderAndEachOptionOnceInAnyOrder) {
    std::vector<Text> words;
    const auto request = ParseShow(Split("svy --envelope 1,-2.5,3e2,4 --class CrossSections", words));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->folder, "svy");
    EXPECT_EQ(request->className, "CrossSections");
    EXPECT_FALSE(request->oid);
    ASSERT_TRUE(request->envelope);
    EXPECT_EQ(*request->envelope, (std::array<Double, 4>{1, -2.5, 300, 4}));

    words.clear();
    const auto byId = ParseShow(Split("svy --oid -3", words));
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->oid, -3);
}

TEST(ParseCommands, RefuseEveryOtherForm) {
    const char* const show[] = {"", "a b", "a --oid", "a --oid 1.5", "a --oid 1 --oid 2", "a --oid 1 --envelope 0,0,1,1",
                                "a --envelope 0,0,1", "a --envelope 0,0,1,1,", "a --envelope 0,0,1,x", "a --envelope 0,0,1,inf",
                                "a --name x", "a --class"};
    for (const char* line : show) {
        std::vector<Text> words;
        EXPECT_FALSE(ParseShow(Split(line, words))) << "show " << line;
    }
    const char* const metadata[] = {"a", "a b c", "a b --save --save", "a b --safe"};
    for (const char* line : metadata) {
        std::vector<Text> words;
        EXPECT_FALSE(ParseMetadata(Split(line, words))) << "metadata " << line;
    }
    const char* const view[] = {"",          "a b",          "a --line",      "a --line x",     "a --replace x",
                                "a --find x --all", "a --find x --find y", "a --save --save", "a --undo"};
    for (const char* line : view) {
        std::vector<Text> words;
        EXPECT_FALSE(ParseView(Split(line, words))) << "view " << line;
    }
    const std::pair<const char*, const char*> files[] = {
        {"copy", "a b"}, {"copy", "a b c d e"}, {"copy", "a b c --x"}, {"rename", "a b"}, {"rename", "a b c d"},
        {"delete", "a"}, {"delete", "a b c"},   {"move", "a b c"},
    };
    for (const auto& [command, line] : files) {
        std::vector<Text> words;
        EXPECT_FALSE(ParseFileOperation(command, Split(line, words))) << command << ' ' << line;
    }
}

TEST(ParseView, TakesTheLineTheSearchAndTheSave) {
    std::vector<Text> words;
    const auto request = ParseView(Split("s.qj --save --find TB --all --replace --x --line 12", words));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->file, "s.qj");
    EXPECT_EQ(request->line, 12);
    EXPECT_EQ(request->find, "TB");
    EXPECT_EQ(request->replace, "--x");
    EXPECT_TRUE(request->all);
    EXPECT_TRUE(request->save);
}

TEST(ParseFileOperation, ACopyIsNamedAfterItsDatasetUnlessGivenAName) {
    std::vector<Text> words;
    const auto copy = ParseFileOperation("copy", Split("svy a.qj out", words));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->operation, FileOperation::Copy);
    EXPECT_EQ(copy->targetFolder, "out");
    EXPECT_EQ(copy->newName, "a.qj");
    words.clear();
    const auto named = ParseFileOperation("copy", Split("svy a.qj out b.qj", words));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->newName, "b.qj");
    words.clear();
    const auto rename = ParseFileOperation("rename", Split("svy a.qj b.qj", words));
    ASSERT_TRUE(rename);
    EXPECT_EQ(rename->operation, FileOperation::Rename);
    EXPECT_EQ(rename->newName, "b.qj");
    words.clear();
    const auto remove = ParseFileOperation("delete", Split("svy a.qj", words));
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->operation, FileOperation::Delete);
    EXPECT_EQ(remove->name, "a.qj");
}

}  // namespace
}  // namespace tesl
