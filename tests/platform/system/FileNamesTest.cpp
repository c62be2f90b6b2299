/*
 * Walks a list of file names with a cursor, checking what Next, IsDirectory, Remove and Reset
 * answer before the first name, between names and past the end.
 */
#include <tessaline/platform/system/FileNames.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

Ref<FileNames> Listing() {
    Ref<FileNames> names = FileNames::Create();
    names->Add("A.qj", false);
    names->Add("A.qj.xml", false);
    names->Add("readme.txt", false);
    names->Add("Sub", true);
    return names;
}

TEST(FileNames, NextWalksTheNamesThenAnswersEmpty) {
    const Ref<FileNames> names = Listing();
    // IsDirectory speaks of the name returned last, so it is false before the first Next and again
    // once the names run out.
    EXPECT_FALSE(names->IsDirectory());
    EXPECT_EQ(names->Next(), "A.qj");
    EXPECT_FALSE(names->IsDirectory());
    EXPECT_EQ(names->Next(), "A.qj.xml");
    EXPECT_EQ(names->Next(), "readme.txt");
    EXPECT_EQ(names->Next(), "Sub");
    EXPECT_TRUE(names->IsDirectory());
    EXPECT_EQ(names->Next(), "");
    EXPECT_FALSE(names->IsDirectory());
    EXPECT_EQ(names->Next(), "");
    names->Reset();
    EXPECT_EQ(names->Next(), "A.qj");
}

TEST(FileNames, RemoveTakesOutTheNameReturnedLast) {
    const Ref<FileNames> names = Listing();
    // Nothing has been returned yet, so there is nothing to remove.
    names->Remove();
    names->Next();
    names->Remove();
    // The name returned last is already gone; a second call must not take its neighbour, and the
    // next name is still A.qj.xml.
    names->Remove();
    EXPECT_EQ(names->Next(), "A.qj.xml");
    names->Remove();
    EXPECT_EQ(names->Next(), "readme.txt");
    EXPECT_EQ(names->Next(), "Sub");
    names->Reset();
    // Reset rewinds the cursor but does not bring removed names back.
    EXPECT_EQ(names->Next(), "readme.txt");
    EXPECT_EQ(names->Names(), (std::vector<Text>{"readme.txt", "Sub"}));
}

}  // namespace
}  // namespace tesl
