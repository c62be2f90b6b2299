#include <tessaline/catalogui/ReplaceAllPass.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include <tessaline/platform/controls/RichTextBox.h>
#include <tessaline/platform/controls/TextOccurrences.h>

namespace tesl {
namespace {

struct Replaced {
    Long count = 0;
    std::size_t first = 0;
    std::size_t caret = 0;
    // The text so changed; made at the first replacement, so a range without one copies nothing.
    Text text;
};

// Whether the character that holds byte `position` of the text as the replacements so far
// have left it (out, then the text from `copied` on) is a word character. A UTF-8 character
// reaches at most three bytes either way, so those are all it takes.
bool IsWordCharacterInReplaced(const Text& out, std::string_view text, std::size_t copied, std::size_t position) {
    const std::size_t first = position < 3 ? 0 : position - 3;
    Text around;
    for (std::size_t i = first; i <= position + 3; ++i) {
        if (i < out.size()) {
            around += out[i];
        } else if (copied + (i - out.size()) < text.size()) {
            around += text[copied + (i - out.size())];
        }
    }
    return IsWordCharacterAt(around, position - first);
}

// Replaces the occurrences lying in text[from, to), left to right, each searched for after
// the one before was replaced: whole word sees the characters that the text then has around it.
Replaced ReplaceRange(std::string_view text, std::size_t from, std::size_t to, const Text& findText,
                      const Text& replaceText, Long options) {
    const bool wholeWord = (options & rtfWholeWord) != 0;
    TextOccurrences occurrences(text, findText, (options & rtfMatchCase) != 0, from, to);
    Replaced replaced;
    Text& out = replaced.text;
    // How much of the text stands in out, once a replacement is made.
    std::size_t copied = 0;
    while (const auto at = occurrences.Next()) {
        // An occurrence overlapping the one replaced last is gone.
        if (replaced.count > 0 && *at < copied) continue;
        const std::size_t end = *at + findText.size();
        if (wholeWord) {
            // Where the occurrence stands in the text as replaced so far.
            const std::size_t start = out.size() + (*at - copied);
            const bool wordBefore = start > 0 && IsWordCharacterInReplaced(out, text, copied, start - 1);
            const bool wordAfter =
                end < text.size() && IsWordCharacterInReplaced(out, text, copied, start + findText.size());
            if (wordBefore || wordAfter) continue;
        }
        if (replaced.count++ == 0) {
            replaced.first = *at;
            out.reserve(text.size());
        }
        out.append(text.substr(copied, *at - copied));
        out += replaceText;
        copied = end;
        replaced.caret = out.size();
    }
    if (replaced.count > 0) out.append(text.substr(copied));
    return replaced;
}

}  // namespace

ReplaceAllOutcome ReplaceAllPass(const Text& text, std::size_t caret, std::size_t start, const Text& findText,
                                 const Text& replaceText, Long options) {
    if (findText.empty()) return {};
    Replaced toEnd = ReplaceRange(text, caret, text.size(), findText, replaceText, options);
    const std::string_view afterToEnd = toEnd.count > 0 ? std::string_view(toEnd.text) : std::string_view(text);
    // From the start, the occurrences that begin before where the pass began: they end within
    // the find text's length, less one, past it.
    const std::size_t bound = std::min(start + findText.size() - 1, afterToEnd.size());
    Replaced fromStart = ReplaceRange(afterToEnd, 0, bound, findText, replaceText, options);

    ReplaceAllOutcome outcome;
    outcome.count = toEnd.count + fromStart.count;
    outcome.first = toEnd.count > 0 ? toEnd.first : fromStart.first;
    outcome.caret = fromStart.count > 0 ? fromStart.caret : toEnd.caret;
    outcome.text = fromStart.count > 0 ? std::move(fromStart.text) : std::move(toEnd.text);
    return outcome;
}

}  // namespace tesl
