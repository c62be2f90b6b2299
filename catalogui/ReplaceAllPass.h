#pragma once
#include <cstddef>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// What Replace All makes of a text, worked out in one scan of it.
struct ReplaceAllOutcome {
    // The text with the replacements made; empty without a replacement.
    Text text;
    Long count = 0;
    // Where the first replacement falls in the text given, and where the caret ends: after
    // the last replacement. Both mean nothing without a replacement.
    std::size_t first = 0;
    std::size_t caret = 0;
};

// Replace All's bounded pass, from the caret to the end and then from the start up to where
// the pass began (start), each occurrence found after the replacements before it (Find's
// options: match case and whole word), so a whole word may be made or broken by an earlier
// replacement while text a replacement inserted is never searched again. Time and memory are
// linear in the text and the replacements.
ReplaceAllOutcome ReplaceAllPass(const Text& text, std::size_t caret, std::size_t start, const Text& findText,
                                 const Text& replaceText, Long options);

}  // namespace tesl
