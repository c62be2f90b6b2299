/*
 * Checks that a property that can be read and written takes two adjacent slots, getter first,
 * using LineNumber of IMonitor.
 */
#include "core/model/IMonitor.h"

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(MonitorInterface, LineNumberTakesTwoSlotsReadFirst) {
    auto slots = SlotsOf<IMonitor>();
    // Asserted first because the indexes below need at least three slots.
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[1].name, "LineNumber");
    EXPECT_EQ(slots[1].kind, SlotKind::Get);
    EXPECT_EQ(slots[2].name, "LineNumber");
    EXPECT_EQ(slots[2].kind, SlotKind::Put);
}

}  // namespace
}  // namespace tesl
