/*
 * Checks how file content is cut for use in messages: QuoteField keeps up to 200 bytes and
 * QuoteLine up to 2000, and longer content is cut there and gets "...". The limit counts the
 * content alone, so a field of 201 bytes comes out as 200 + 3 = 203.
 */
#include <tessaline/core/errors/Quoted.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(Quoted, ShortContentIsWholeAndLongContentEndsInAnEllipsis) {
    struct Case {
        const char* name;
        Text content;
        Text field;
        Text line;
    };
    const Text field200(200, 'f');
    const Text line2000(2000, 'l');
    const Case cases[] = {
        {"empty", "", "", ""},
        {"short", "J-12", "J-12", "J-12"},
        {"a field at the limit", field200, field200, field200},
        {"a field one byte over", field200 + "g", field200 + "...", field200 + "g"},
        {"a line at the limit", line2000, Text(200, 'l') + "...", line2000},
        {"a line one byte over", line2000 + "m", Text(200, 'l') + "...", line2000 + "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuoteField(c.content), c.field);
        EXPECT_EQ(QuoteLine(c.content), c.line);
    }
}

}  // namespace
}  // namespace tesl
