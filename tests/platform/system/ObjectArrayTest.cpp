/*
 * Checks that an object array hands back the very references added to it, at indices counted from
 * zero in the order of adding.
 */
#include <tessaline/platform/system/ObjectArray.h>
#include <tessaline/platform/system/UID.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

TEST(ObjectArray, KeepsItsObjectsInOrderCountedFromZero) {
    const Ref<ObjectArray> array = ObjectArray::Create();
    EXPECT_EQ(array->Count(), 0);
    const Ref<UID> first = UID::Create();
    const Ref<UID> second = UID::Create();
    array->Add(first);
    array->Add(second);
    EXPECT_EQ(array->Count(), 2);
    EXPECT_TRUE(array->Element(0).Is(first));
    EXPECT_TRUE(array->Element(1).Is(second));
    // Both neighbours of the valid range 0..1 are tried: -1 and 2 must each raise error 9.
    for (const Long index : {-1, 2}) EXPECT_EQ(ErrorNumberOf([&] { array->Element(index); }), 9) << index;
}

}  // namespace
}  // namespace tesl
