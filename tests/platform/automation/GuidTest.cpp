/*
 * Parses GUID text with Guid::Parse and checks the bytes, the equality and the text that ToString
 * gives back. Malformed text is run through ErrorNumberOf, which turns the raised error into a
 * number to compare.
 */
#include <tessaline/platform/automation/Guid.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

TEST(Guid, BytesFollowTheTextOrder) {
    const Guid guid = Guid::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}");
    // The text is chosen so that byte i is i * 0x11: byte 10 is 0xAA. A layout that swaps the
    // first three groups, as a little-endian GUID structure does, would put 0x33 at byte 0 and
    // fail.
    for (std::size_t i = 0; i < guid.bytes.size(); ++i) {
        EXPECT_EQ(guid.bytes[i], i * 0x11) << "byte " << i;
    }
}

TEST(Guid, ParsesEitherFormAndCaseToOneBracedUpperCaseText) {
    const char* const forms[] = {
        "{5A2E2286-0367-4DFD-8257-E97211C4341D}",
        "{5a2e2286-0367-4dfd-8257-e97211c4341d}",
        "5A2E2286-0367-4DFD-8257-E97211C4341D",
        "5a2E2286-0367-4dFd-8257-e97211C4341d",
    };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        const Guid guid = Guid::Parse(form);
        EXPECT_EQ(guid.ToString(), "{5A2E2286-0367-4DFD-8257-E97211C4341D}");
        EXPECT_EQ(guid, Guid::Parse(guid.ToString()));
    }
    // Only the last digit differs, D against E, so equality has to reach the final byte.
    EXPECT_NE(Guid::Parse(forms[0]), Guid::Parse("{5A2E2286-0367-4DFD-8257-E97211C4341E}"));
}

TEST(Guid, MalformedTextRaisesInvalidProcedureCall) {
    const char* const malformed[] = {
        "",
        "{}",
        "{5A2E2286-0367-4DFD-8257-E97211C4341D",
        "5A2E2286-0367-4DFD-8257-E97211C4341D}",
        "(5A2E2286-0367-4DFD-8257-E97211C4341D)",
        "{5A2E2286-0367-4DFD-8257-E97211C4341}",
        "{5A2E2286-0367-4DFD-8257-E97211C4341DA}",
        "{5A2E22860-367-4DFD-8257-E97211C4341D}",
        "{5A2E2286+0367-4DFD-8257-E97211C4341D}",
        "{5A2E2286-0367-4DFD-8257-E97211C4341G}",
        "{ A2E2286-0367-4DFD-8257-E97211C4341D}",
        "5A2E228603674DFD8257E97211C4341D",
    };
    // Some entries have the right length and fail on one character alone, such as the dash one
    // place late in "5A2E22860-367" or the G that is no hex digit.
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ErrorNumberOf([&] { Guid::Parse(text); }), 5);
    }
}

}  // namespace
}  // namespace tesl
