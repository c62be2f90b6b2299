/*
 * Checks that copies of a SharedText refer to one text object until one is assigned anew, and that
 * it reads as a plain Text.
 */
#include <tessaline/core/text/SharedText.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(SharedText, CopiesShareOneTextAndANewValueReplacesIt) {
    SharedText stamp = Text(5000, 'x');
    const SharedText copy = stamp;
    // Equal addresses, not just equal contents, show that nothing was duplicated.
    EXPECT_EQ(&copy.str(), &stamp.str());
    stamp = "FB 2";
    EXPECT_EQ(stamp.str(), "FB 2");
    EXPECT_EQ(copy.str(), Text(5000, 'x'));
}

TEST(SharedText, ReadsAsATextAndANewOneIsEmpty) {
    const SharedText none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.str(), "");
    const SharedText book = Text("FB 1");
    const Text& asText = book;
    EXPECT_EQ(asText, "FB 1");
    EXPECT_TRUE(book == "FB 1");
    EXPECT_FALSE(book == Text("FB 10"));
    EXPECT_FALSE(book.empty());
}

}  // namespace
}  // namespace tesl
