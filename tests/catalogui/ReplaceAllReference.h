#pragma once
#include <functional>

#include <tessaline/platform/controls/RichTextBox.h>

namespace tesl {

// How a Replace All ended: with the count reached, or at the edit-session question answered No.
struct ReferenceReplaceAll {
    Long count = 0;
    bool refused = false;
};

// Replace All as the box's own Find and SelText do it, one occurrence at a time: slow (each
// replacement moves the text after it), plainly right, and the yardstick of the one-scan pass.
// equal is the window's comparison of the selection with the find text; agree answers the
// edit-session question, asked before each replacement while outside an edit session.
ReferenceReplaceAll ReplaceAllOneByOne(RichTextBox& box, const Text& findText, const Text& replaceText,
                                       Long options, const std::function<bool(const Text&)>& equal,
                                       const std::function<bool()>& agree);

}  // namespace tesl
