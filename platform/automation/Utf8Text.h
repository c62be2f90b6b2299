#pragma once
#include <string_view>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Inside the library a text keeps its file's own bytes: Windows-1252, or UTF-8 where the file
// was saved so (Notepad's default). Texts leave it as UTF-8 through MixedTextToUtf8.

// Plain ASCII, which most texts are, reads the same in UTF-8 and in the code page.
bool IsAscii(std::string_view text);

// A UTF-8 text that enters the library (through the C entry point) in the code page: each
// character of the code page becomes its byte, every other character and every byte of an
// invalid sequence '?'.
Text Utf8ToWindows1252(std::string_view text);

// A text typed in UTF-8 (a command line) in the code page, for a text or name the library
// holds: each character becomes its byte, and a byte of no valid UTF-8 sequence is kept as it
// is, taken for the code page's own. `unheld` is the first character the code page has no
// byte for (its UTF-8 sequence and its code point), empty when there is none; `text` then
// stops before it.
struct TESL_API TypedWindows1252 {
    Text text;
    Text unheld;
    char32_t unheldCode = 0;
};
TypedWindows1252 TypedToWindows1252(std::string_view text);

// A text as it leaves the library, which may join UTF-8 (a file saved so, a folder named by the
// user) and Windows-1252 (a file saved in the code page): every valid UTF-8 multi-byte sequence
// is that character, kept as it is; every other byte is read as Windows-1252, the five bytes
// the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) becoming the C1 control
// characters of the same number (U+0081 ...), so no byte is lost. A Windows-1252 text reads as
// its code page's characters unless its bytes happen to form UTF-8 (such as "Ã©", read "é").
Text MixedTextToUtf8(std::string_view text);

}  // namespace tesl
