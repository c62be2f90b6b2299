/*
 * Checks an iterator over at most one profile, which InitProfile supplies. GetNext hands it out
 * once and then gives null until Initialize rewinds.
 */
#include <gtest/gtest.h>

#include <tessaline/readers/pro/ProProfileCenterline.h>
#include <tessaline/readers/pro/ProProfileCenterlineIterator.h>

namespace tesl {
namespace {

TEST(ProProfileCenterlineIteratorTest, AnUnfilledIteratorIsEmpty) {
    auto profiles = ProProfileCenterlineIterator::Create();
    // A null profile leaves the iterator empty, with size 0, instead of counting as one null item.
    profiles->InitProfile(nullptr);
    EXPECT_EQ(profiles->Size(), 0);
    EXPECT_FALSE(profiles->GetNext());
    profiles->Initialize();
    EXPECT_FALSE(profiles->GetNext());
    EXPECT_FALSE(profiles->GetItem(0));
}

TEST(ProProfileCenterlineIteratorTest, HandsOutTheProfileOnceUntilInitialize) {
    const Ref<IProfileCenterline> profile = ProProfileCenterline::Create();
    auto profiles = ProProfileCenterlineIterator::Create();
    profiles->InitProfile(profile);
    EXPECT_TRUE(profiles->GetNext().Is(profile));
    EXPECT_FALSE(profiles->GetNext());
    EXPECT_FALSE(profiles->GetNext());
    EXPECT_EQ(profiles->Size(), 1);
    // The index is ignored, so -1 and 7 give the profile too, even after GetNext has run out.
    for (const Long index : {-1, 0, 1, 7}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(profiles->GetItem(index).Is(profile));
    }
    profiles->Initialize();
    EXPECT_TRUE(profiles->GetNext().Is(profile));
}

}  // namespace
}  // namespace tesl
