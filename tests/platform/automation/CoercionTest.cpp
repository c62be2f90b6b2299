/*
 * Runs Variants through the coercions to a Long, a Double, a Boolean, text, a date and an array's
 * element type. The first four share one table, where results and raised errors both become text
 * and so compare in the same way. The date and element tests compare typed results directly and
 * take the numbers of raised errors from ErrorNumberOf.
 */
#include <tessaline/platform/automation/Coercion.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

struct CoercedThing : virtual IObject {};

// What each coercion makes of a value: the result's text form, or the error it raises.
struct CoercionCase {
    const char* name;
    Variant value;
    const char* asLong;
    // Holds the double's text as CoerceToText writes it, so this column depends on that coercion
    // too.
    const char* asDouble;
    const char* asBoolean;
    const char* asText;
};

template <class Coerce>
std::string Outcome(Coerce coerce, const Variant& value) {
    // Only a ComError becomes text; another exception leaves the helper and fails the test.
    try {
        return coerce(value);
    } catch (const ComError& error) {
        return "error " + std::to_string(error.Number());
    }
}

TEST(Coercion, FollowsTheLanguagesRulesForEveryKindOfValue) {
    // Halves go to the even neighbour: 2.5 gives 2, and " 12.5 " gives 12. The text "false" is a
    // Boolean but not a number, hence error 13 in the number columns. Date 2.25 is two days and
    // six hours after 12/30/1899.
    const CoercionCase cases[] = {
        {"Empty", Variant(), "0", "0", "False", ""},
        {"Null", Variant::Null(), "error 94", "error 94", "error 94", "error 94"},
        {"True", Variant(true), "-1", "-1", "True", "True"},
        {"Long", Variant(Long{42}), "42", "42", "True", "42"},
        {"half to even", Variant(2.5), "2", "2.5", "True", "2.5"},
        {"beyond a Long", Variant(3e9), "error 6", "3000000000", "True", "3000000000"},
        {"numeric text", Variant(" 12.5 "), "12", "12.5", "True", " 12.5 "},
        {"text false", Variant("false"), "error 13", "error 13", "False", "false"},
        {"plain text", Variant("abc"), "error 13", "error 13", "error 13", "abc"},
        {"date", Variant(Date(2.25)), "2", "2.25", "True", "1/1/1900 6:00:00 AM"},
        {"object", Variant(MakeRef<CoercedThing>()), "error 13", "error 13", "error 13", "error 13"},
        {"array", Variant(VariantArray(vbLong, 0, {})), "error 13", "error 13", "error 13", "error 13"},
    };
    for (const CoercionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Outcome([](const Variant& v) { return std::to_string(CoerceToLong(v)); }, c.value), c.asLong);
        EXPECT_EQ(Outcome([](const Variant& v) { return CoerceToText(Variant(CoerceToDouble(v))); }, c.value),
                  c.asDouble);
        EXPECT_EQ(Outcome([](const Variant& v) { return std::string(CoerceToBoolean(v) ? "True" : "False"); }, c.value),
                  c.asBoolean);
        EXPECT_EQ(Outcome([](const Variant& v) { return CoerceToText(v); }, c.value), c.asText);
    }
}

TEST(Coercion, DatesComeFromDateTextsAndSerials) {
    EXPECT_EQ(CoerceToDate(Variant("12/31/2000")), Date(36891.0));
    EXPECT_EQ(CoerceToDate(Variant(36891.5)), Date(36891.5));
    EXPECT_EQ(ErrorNumberOf([] { CoerceToDate(Variant("no date")); }), 13);
}

TEST(Coercion, ArrayElementsTakeTheirArraysType) {
    EXPECT_EQ(CoerceToElement(Variant("7"), vbDouble).Type(), vbDouble);
    EXPECT_EQ(CoerceToElement(Variant(2.5), vbLong).AsLong(), 2);
    EXPECT_EQ(CoerceToElement(Variant(Long{7}), vbString).AsText(), "7");
    EXPECT_EQ(CoerceToElement(Variant("x"), vbVariant).AsText(), "x");
    // A Byte ends at 255 and an Integer at 32767, so 256 and 40000 overflow instead of wrapping.
    EXPECT_EQ(ErrorNumberOf([] { CoerceToElement(Variant(Long{256}), vbByte); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { CoerceToElement(Variant(Long{40000}), vbInteger); }), 6);
    EXPECT_EQ(ErrorNumberOf([] { CoerceToElement(Variant(Long{1}), vbObject); }), 13);
}

}  // namespace
}  // namespace tesl
