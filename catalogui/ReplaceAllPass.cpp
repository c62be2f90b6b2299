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

// Replaces the occurrences lying in text[from, to), left to right, each searched for after
// the one before was replaced: whole word sees the byte that the text then has before it.
Replaced ReplaceRange(std::string_view text, std::size_t from, std::size_t to, const Text& findText,
                      const Text& replaceText, Long options) {
    const bool wholeWord = (options & rtfWholeWord) != 0;
    TextOccurrences occurrences(text, findText, (options & rtfMatchCase) != 0, from, to);
    Replaced replaced;
    Text& out = replaced.text;
    // How much of the text stands in out, once a replacement is made.
    std::size_t copied = 0;
    while (const auto at = occurrences.Next()) {
        const bool afterReplacement = replaced.count > 0 && *at == copied;
        // An occurrence overlapping the one replaced last is gone.
        if (replaced.count > 0 && *at < copied) continue;
        const std::size_t end = *at + findText.size();
        if (wholeWord) {
            const bool wordBefore = afterReplacement ? !out.empty() && IsWordCharacter(out.back())
                                                     : *at > 0 && IsWordCharacter(text[*at - 1]);
            const bool wordAfter = end < text.size() && IsWordCharacter(text[end]);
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
