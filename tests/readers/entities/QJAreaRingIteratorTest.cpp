/*
 * Tests the ring iterator: it copies the list it is given, walks it with GetNext, and answers
 * GetItem by zero-based index. An index outside the list is reported through the error dialog and
 * gives an empty reference instead of raising to the caller.
 */
#include <tessaline/readers/entities/QJAreaRingIterator.h>

#include <gtest/gtest.h>

#include <vector>

#include <tessaline/readers/entities/QJAreaRing.h>
#include "tests/core/errors/RecordingFixture.h"
#include "tests/readers/entities/AreaDialog.h"

namespace tesl {
namespace {

using QJAreaRingIteratorTest = RecordingFixture;

TEST_F(QJAreaRingIteratorTest, HoldsItsOwnCopyOfTheRingsInOrder) {
    std::vector<Ref<IAreaRing>> rings{QJAreaRing::Create(), QJAreaRing::Create()};
    auto it = QJAreaRingIterator::Create();
    it->InitRings(rings);
    // Added after the fill, so the iterator must still count two rings.
    rings.push_back(QJAreaRing::Create());

    ASSERT_EQ(it->Size(), 2);
    EXPECT_TRUE(it->GetNext().Is(rings[0]));
    // GetItem leaves the position alone: the GetNext that follows still returns the second ring.
    EXPECT_TRUE(it->GetItem(1).Is(rings[1]));
    EXPECT_TRUE(it->GetNext().Is(rings[1]));
    EXPECT_TRUE(it->GetNext().IsNothing());
    it->Initialize();
    EXPECT_TRUE(it->GetNext().Is(rings[0]));
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(QJAreaRingIteratorTest, IndexOutOfRangeIsReportedAndGivesNoObject) {
    auto it = QJAreaRingIterator::Create();
    // Without a fill the list is empty, so even index 0 is out of range.
    EXPECT_EQ(it->Size(), 0);
    EXPECT_TRUE(it->GetItem(0).IsNothing());

    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_EQ(services->DialogTexts()[0],
              TopLevelReport("IAreaRingIterator_GetItem QJAreaRingIterator ", "9", "Subscript out of range"));
}

}  // namespace
}  // namespace tesl
