#include <tessaline/readers/entities/PointCode.h>

#include <gtest/gtest.h>

#include <utility>

namespace tesl {
namespace {

// The code lives while any holder does, whichever goes last; the sanitizers catch an early or
// a missing release.
TEST(SharedPointCode, LivesWhileAnyHolderDoes) {
    SharedPointCode first = SharedPointCode::Make(PointCode{"GS", SharedText("Ground shot")});
    SharedPointCode copy = first;
    EXPECT_EQ(copy, first);
    EXPECT_EQ(copy->description.str(), "Ground shot");

    SharedPointCode moved = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(moved.get(), copy.get());

    copy = SharedPointCode::Make(PointCode{"TB", SharedText("Top of bank")});
    EXPECT_EQ(moved->code, "GS");
    const SharedPointCode& same = copy;
    copy = same;
    EXPECT_EQ(copy->code, "TB");
    moved = nullptr;
    EXPECT_FALSE(moved);
    EXPECT_EQ(copy->code, "TB");
}

}  // namespace
}  // namespace tesl
