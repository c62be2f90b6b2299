#include <tessaline/host/TypedText.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

// A typed text takes the encoding of the text it meets: UTF-8 only where that one prints as
// UTF-8, Windows-1252 elsewhere, ASCII and mixed texts included.
TEST(TypedText, MeetsTheLibrarysTextInItsEncoding) {
    const struct {
        const char* name;
        Text typed;
        Text met;
        Text text;
        const char* refusal;
    } cases[] = {
        {"a Windows-1252 text", "caf\xC3\xA9", "CAF\xC9", "caf\xE9", nullptr},
        {"an ASCII text", "caf\xC3\xA9", "CAFE", "caf\xE9", nullptr},
        {"a UTF-8 text", "caf\xC3\xA9", "CAF\xC3\x89", "caf\xC3\xA9", nullptr},
        {"a text of both", "caf\xC3\xA9", "CAF\xC3\x89 CAF\xC9", "caf\xE9", nullptr},
        {"a letter Windows-1252 lacks", "J\xC5\x90" "B", "CAF\xC9", "", "\"\xC5\x90\" (U+0150) has no place in Windows-1252"},
        {"the same in a UTF-8 text", "J\xC5\x90" "B", "CAF\xC3\x89", "J\xC5\x90" "B", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MetText met = TextMeeting(c.typed, c.met);
        EXPECT_EQ(met.refusal, c.refusal ? std::optional<Text>(c.refusal) : std::nullopt);
        if (!c.refusal) {
            EXPECT_EQ(met.text, c.text);
        }
    }
}

// A name's own bytes come first; its printed form finds it otherwise.
TEST(TypedText, FindsANameByItsBytesOrByHowItIsPrinted) {
    const std::vector<Text> windows1252{"a.qj", "caf\xE9.qj"};
    const std::vector<Text> both{"caf\xE9.qj", "caf\xC3\xA9.qj"};
    EXPECT_EQ(NameTypedAs("caf\xC3\xA9.qj", windows1252), "caf\xE9.qj");
    EXPECT_EQ(NameTypedAs("caf\xE9.qj", windows1252), "caf\xE9.qj");
    EXPECT_EQ(NameTypedAs("caf\xC3\xA9.qj", both), "caf\xC3\xA9.qj");
    EXPECT_EQ(NameTypedAs("cafe.qj", windows1252), std::nullopt);
    EXPECT_EQ(NameTypedAs("A.QJ", windows1252), std::nullopt);
}

// Every part of a path, folders and file name alike, is found by its bytes or by how it is
// printed; a part found neither way stays as typed, and so do the parts after it.
TEST(TypedText, FindsEveryPartOfAPathByItsBytesOrByHowItIsPrinted) {
    ScratchFolder scratch;
    std::filesystem::create_directories(scratch.Path("caf\xE9/r\xC3\xA9sum\xC3\xA9"));
    scratch.Write("caf\xE9/caf\xE9.qj", "#H00 QJ09\r\n");
    const Text root = scratch.Path();
    const struct {
        Text typed;
        Text found;
    } cases[] = {
        {root + "/caf\xC3\xA9", root + "/caf\xE9"},
        {root + "/caf\xC3\xA9/", root + "/caf\xE9/"},
        {root + "/caf\xC3\xA9/caf\xC3\xA9.qj", root + "/caf\xE9/caf\xE9.qj"},
        {root + "/caf\xE9/caf\xC3\xA9.qj", root + "/caf\xE9/caf\xE9.qj"},
        {root + "/caf\xC3\xA9/./r\xC3\xA9sum\xC3\xA9/../caf\xC3\xA9.qj",
         root + "/caf\xE9/./r\xC3\xA9sum\xC3\xA9/../caf\xE9.qj"},
        {root + "/caf\xC3\xA9/new.qj", root + "/caf\xE9/new.qj"},
        {root + "/caf\xE9/caf\xE9.qj", root + "/caf\xE9/caf\xE9.qj"},
        {root + "/cafe/caf\xC3\xA9.qj", root + "/cafe/caf\xC3\xA9.qj"},
        {root + "/CAF\xC3\x89", root + "/CAF\xC3\x89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(PathTypedAs(c.typed), c.found);
    }
}

}  // namespace
}  // namespace tesl
