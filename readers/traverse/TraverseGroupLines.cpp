#include <tessaline/readers/traverse/TraverseGroupLines.h>

#include <algorithm>

#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/platform/automation/Conversions.h>

namespace tesl {
namespace {

// The columns of a group's first line that name its point: the id in parentheses and the
// point's other name.
constexpr Long kTraversePointNameColumns = 45;

constexpr std::string_view kDigits = "0123456789";
// The characters of a point id: digits, and letters as a header's id may hold them.
constexpr std::string_view kIdCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kHeaderIdWidth = 3;

// The bytes of the character that opens the text when it shows as a blank: the space, the tab
// and the other spacing controls, the code page's no-break space and, in a file saved as UTF-8,
// the no-break space and Unicode's other spaces; 0 for any other character.
std::size_t BlankLength(std::string_view text) {
    static constexpr std::string_view kBlanks[] = {" ", "\t", "\v", "\f", "\xA0", "\xC2\xA0",
                                                   "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
    for (const std::string_view blank : kBlanks) {
        if (text.starts_with(blank)) return blank.size();
    }
    // U+2000 to U+200A, the typographic spaces from the en quad to the hair space.
    const bool typographic = text.size() >= 3 && text.starts_with("\xE2\x80") &&
                             static_cast<unsigned char>(text[2]) <= 0x8A;
    return typographic ? 3 : 0;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    for (std::size_t length; (length = BlankLength(text)) > 0;) text.remove_prefix(length);
    return text;
}

bool IsPointId(std::string_view id) {
    if (id.empty()) return false;
    return id.find_first_not_of(kDigits) == std::string_view::npos || id.size() == kHeaderIdWidth;
}

// Whether a parenthesis later in the text closes the one before it.
bool ClosedLater(std::string_view text) {
    const std::size_t parenthesis = text.find_first_of("()");
    return parenthesis != std::string_view::npos && text[parenthesis] == ')';
}

}  // namespace

bool IsTraverseGroupSeparator(std::string_view line) {
    return TrimBlanks(line).find_first_not_of('-') == std::string_view::npos;
}

bool OpensWithTraversePointId(std::string_view line) {
    const std::string_view text = WithoutLeadingBlanks(line);
    if (!text.starts_with('(')) return false;
    const std::string_view inside = WithoutLeadingBlanks(text.substr(1));
    const std::size_t idLength = std::min(inside.find_first_not_of(kIdCharacters), inside.size());
    if (!IsPointId(inside.substr(0, idLength))) return false;
    const std::string_view afterId = inside.substr(idLength);
    const std::string_view rest = WithoutLeadingBlanks(afterId);
    if (rest.starts_with(')')) return true;
    const bool idEnds = rest.empty() || rest.size() < afterId.size();
    return idEnds && !ClosedLater(rest);
}

Text QuotedTraversePointName(std::string_view line) {
    return QuoteField(GetFixedField(Text(WithoutLeadingBlanks(line)), 1, kTraversePointNameColumns));
}

}  // namespace tesl
