#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The host's command lines are UTF-8. Inside the library a text or a file name is the bytes it
// was read or listed as, which the host prints as UTF-8 where they form valid UTF-8 and as
// Windows-1252 elsewhere (PrintableText). So a typed text becomes, where it meets one of the
// library's, the bytes that print as it: what the host prints can be typed back.

// Whether the host prints a text of the library as UTF-8: it goes beyond ASCII, and only in
// valid UTF-8 sequences.
bool PrintsAsUtf8(std::string_view text);

// A typed text as the library is given it where it meets `met` (a file's text, a dataset's
// name): as typed when `met` prints as UTF-8, else in Windows-1252. `refusal` says which
// character Windows-1252 cannot hold, and `text` is then not to be used.
struct MetText {
    Text text;
    std::optional<Text> refusal;
};
MetText TextMeeting(std::string_view typed, std::string_view met);

// The name among `names` that a typed name stands for: the one of the very same bytes, else
// the one printed as the typed text; none when no name is either.
std::optional<Text> NameTypedAs(std::string_view typed, const std::vector<Text>& names);

// A typed path whose every part, folders and file name alike, is the entry of its folder that
// it stands for (NameTypedAs); a part that no entry stands for stays as typed, and a path that
// is there by its own bytes is taken as it is.
Text PathTypedAs(const Text& typed);

}  // namespace tesl
