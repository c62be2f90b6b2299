#include <tessaline/platform/controls/RichTextBox.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

struct LineCase {
    const char* text;
    Long position;
    Long line;
};

// A line's break belongs to it; CR LF is one break, a lone CR or LF another.
const LineCase kLineCases[] = {
    {"", 0, 0},
    {"ab", 1, 0},
    {"ab", 2, 0},
    {"ab\r\ncd", 2, 0},  // the CR
    {"ab\r\ncd", 3, 0},  // its LF
    {"ab\r\ncd", 4, 1},
    {"ab\r\ncd", 6, 1},
    {"ab\r\n", 4, 1},      // after a last break: the empty last line
    {"ab\r\n", 400, 1},    // past the end counts as the end
    {"a\nb", 1, 0},
    {"a\nb", 2, 1},
    {"a\rb", 2, 1},
    {"\r\n\r\nx", 1, 0},   // an empty first line
    {"\r\n\r\nx", 2, 1},
    {"\r\n\r\nx", 4, 2},
    {"a\n\rb", 2, 1},      // LF then CR: two breaks
    {"a\n\rb", 3, 2},
    {"a\r\r\nb", 2, 1},    // a lone CR, then CR LF
    {"a\r\r\nb", 3, 1},
    {"a\r\r\nb", 4, 2},
};

TEST(RichTextBoxLines, GetLineFromCharCountsTheBreaksBeforeThePosition) {
    RichTextBox box(0, 0, 10, 10);
    for (const LineCase& c : kLineCases) {
        box.put_Text(c.text);
        EXPECT_EQ(box.GetLineFromChar(c.position), c.line) << testing::PrintToString(std::string(c.text)) << " at "
                                                           << c.position;
    }
}

TEST(RichTextBoxLines, EditsMoveTheLines) {
    RichTextBox box(0, 0, 10, 10);
    box.put_Text("one\r\ntwo\r\nthree");
    EXPECT_EQ(box.GetLineFromChar(10), 2);

    box.put_SelStart(0);
    box.put_SelText("zero\n");
    EXPECT_EQ(box.GetLineFromChar(15), 3);

    box.put_SelStart(3);
    box.put_SelLength(7);  // "o\none\r\n"
    box.put_SelText("");
    EXPECT_EQ(box.Text(), "zertwo\r\nthree");
    EXPECT_EQ(box.GetLineFromChar(8), 1);

    box.put_SelStart(8);  // CR LF CR, then the first CR goes: LF CR, two breaks
    box.put_SelText("\r");
    box.put_SelStart(6);
    box.put_SelLength(1);
    box.put_SelText("");
    EXPECT_EQ(box.Text(), "zertwo\n\rthree");
    EXPECT_EQ(box.GetLineFromChar(8), 2);
}

TEST(RichTextBoxLines, ANegativePositionIsRefused) {
    RichTextBox box(0, 0, 10, 10);
    box.put_Text("a");
    EXPECT_EQ(ErrorNumberOf([&] { box.GetLineFromChar(-1); }), 380);
}

}  // namespace
}  // namespace tesl
