/*
 * Checks that CompactText gives back the text it was built from, copied from or assigned, even
 * when the source is its own content.
 */
#include <tessaline/core/text/CompactText.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(CompactText, KeepsEveryTextWhateverItsLengthAndSurvivesCopiesAndReassignment) {
    // The explicit length keeps the zero byte and the b after it.
    const Text texts[] = {"", "7", Text(15, 'a'), Text(16, 'b'), Text(300, 'c'), Text("a\0b", 3)};
    for (const Text& text : texts) {
        SCOPED_TRACE(text.size());
        CompactText kept(text);
        EXPECT_EQ(kept.view(), text);
        CompactText copy(kept);
        EXPECT_EQ(copy.str(), text);
        for (const Text& other : texts) {
            copy = other;
            ASSERT_EQ(copy.view(), other);
        }
        copy = kept;
        EXPECT_EQ(copy.view(), text);
        // From a view into its own text.
        copy = copy.view().substr(copy.view().size() / 2);
        // Integer division picks the start: 15 characters are cut at 7 and leave 8.
        EXPECT_EQ(copy.view(), text.substr(text.size() / 2));
        const CompactText& same = copy;
        copy = same;
        EXPECT_EQ(copy.view(), text.substr(text.size() / 2));
    }
    EXPECT_EQ(sizeof(CompactText), 16u);
}

}  // namespace
}  // namespace tesl
