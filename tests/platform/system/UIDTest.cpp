/*
 * Checks that a UID stores its text and subtype unchanged, starting from an empty text and 0, and
 * that SameUID compares the text without regard to case but the subtype exactly.
 */
#include <tessaline/platform/system/UID.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(UID, KeepsItsValueAndSubtype) {
    const Ref<UID> uid = UID::Create();
    EXPECT_EQ(uid->Value(), "");
    EXPECT_EQ(uid->SubType(), 0);
    uid->put_Value("Tesl.SvyViewSourceTab");
    uid->put_SubType(3);
    EXPECT_EQ(uid->Value(), "Tesl.SvyViewSourceTab");
    EXPECT_EQ(uid->SubType(), 3);
}

TEST(UID, SameUIDComparesValuesIgnoringCaseAndSubtypesExactly) {
    struct Case {
        const char* first;
        Long firstSubType;
        const char* second;
        Long secondSubType;
        bool same;
    };
    // Two empty UIDs are equal, a longer text with the same beginning is not, and equal texts with
    // subtypes 3 and 0 differ.
    const Case cases[] = {
        {"Tesl.SvyViewSourceTab", 0, "TESL.svyviewsourcetab", 0, true},
        {"{E1F29C71-4E6B-11D2-AE2C-080009EC732A}", 3, "{e1f29c71-4e6b-11d2-ae2c-080009ec732a}", 3, true},
        {"{E1F29C71-4E6B-11D2-AE2C-080009EC732A}", 3, "{E1F29C71-4E6B-11D2-AE2C-080009EC732A}", 0, false},
        {"Tesl.SvyViewSourceTab", 0, "Tesl.SvyViewSourceTab2", 0, false},
        {"", 0, "", 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameUID(UID::Create(c.first, c.firstSubType), UID::Create(c.second, c.secondSubType)), c.same)
            << c.first << " " << c.firstSubType << " / " << c.second << " " << c.secondSubType;
    }
    // Null equals nothing, not even another null, unlike the pair of empty UIDs above.
    EXPECT_FALSE(SameUID(UID::Create(), nullptr));
    EXPECT_FALSE(SameUID(nullptr, nullptr));
}

}  // namespace
}  // namespace tesl
