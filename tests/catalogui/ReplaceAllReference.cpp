#include "tests/catalogui/ReplaceAllReference.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace tesl {

// One pass over the text as it stood at the start: from the caret to the end, then from the
// start only the matches that begin before the first text the pass replaced or searched.
// That place moves by each replacement made before it, so text that a replacement inserted is
// never searched again.
ReferenceReplaceAll ReplaceAllOneByOne(RichTextBox& box, const Text& findText, const Text& replaceText,
                                       Long options, const std::function<bool(const Text&)>& equal,
                                       const std::function<bool()>& agree) {
    ReferenceReplaceAll result;
    const auto replaceSelection = [&] {
        if (!agree()) {
            result.refused = true;
            return false;
        }
        box.put_SelText(replaceText);
        ++result.count;
        return true;
    };

    std::optional<Long> replacedAt;
    if (box.SelLength() >= 1) {
        if (equal(box.SelText())) {
            replacedAt = box.SelStart();
            if (!replaceSelection()) return result;
        } else {
            box.put_SelStart(box.SelStart() + box.SelLength());
        }
    }

    Long start = replacedAt.value_or(box.SelStart());
    while (box.Find(findText, box.SelStart(), static_cast<Long>(box.Text().size()), options) >= 0) {
        if (!replaceSelection()) return result;
    }
    // A match that begins before the start ends at most this far in.
    const auto beforeStart = [&] {
        const auto end = static_cast<std::int64_t>(start) + static_cast<std::int64_t>(findText.size()) - 1;
        return static_cast<Long>(std::clamp<std::int64_t>(end, 0, static_cast<std::int64_t>(box.Text().size())));
    };
    const auto shift = static_cast<Long>(replaceText.size()) - static_cast<Long>(findText.size());
    Long from = 0;
    while (box.Find(findText, from, beforeStart(), options) >= 0) {
        if (!replaceSelection()) return result;
        start += shift;
        from = box.SelStart();
    }
    return result;
}

}  // namespace tesl
