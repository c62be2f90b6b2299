/*
 * Edits, selects, searches and counts lines over one string of bytes. Text changes go through
 * put_Text or Replace, moves of the selection alone through Select; all three finish updating the
 * state before Changed runs the handlers. A changed text also clears linesKnown_, so LineStarts
 * rebuilds its table at the next GetLineFromChar. The selection stays inside the text: selStart_ +
 * selLength_ never exceeds its size.
 */
#include <tessaline/platform/controls/RichTextBox.h>

#include <algorithm>
#include <limits>
#include <utility>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/controls/ControlErrors.h>
#include <tessaline/platform/controls/TextOccurrences.h>

namespace tesl {
namespace {

constexpr const char* kControl = "RichTextBox";

// Positions are Longs: a longer text cannot be held.
void CheckLength(std::size_t length) {
    if (length > static_cast<std::size_t>(std::numeric_limits<Long>::max())) RaiseRuntimeError(OutOfMemory);
}

Long CheckedPosition(Long value) {
    if (value < 0) RaiseControlError(InvalidPropertyValue, kControl);
    return value;
}

}  // namespace

void RichTextBox::put_Text(const tesl::Text& value) { put_Text(tesl::Text(value)); }

void RichTextBox::put_Text(tesl::Text&& value) {
    CheckLength(value.size());
    // Both flags are taken before the state is overwritten. Setting an equal text still moves the
    // caret to 0, and then at most SelChange fires.
    const bool textChanged = value != text_;
    const bool selectionChanged = selStart_ != 0 || selLength_ != 0;
    if (textChanged) {
        text_ = std::move(value);
        linesKnown_ = false;
    }
    selStart_ = 0;
    selLength_ = 0;
    Changed(textChanged, selectionChanged);
}

void RichTextBox::put_SelStart(Long value) {
    Select(std::min(CheckedPosition(value), static_cast<Long>(text_.size())), 0);
}

void RichTextBox::put_SelLength(Long value) {
    // Limited to the room after selStart_: with 10 bytes and selStart_ 7, a length of 5 becomes 3.
    Select(selStart_, std::min(CheckedPosition(value), static_cast<Long>(text_.size()) - selStart_));
}

tesl::Text RichTextBox::SelText() const {
    return text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void RichTextBox::put_SelText(const tesl::Text& value) {
    Replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), value);
}

Long RichTextBox::GetLineFromChar(Long position) const {
    CheckedPosition(position);
    const std::vector<Long>& starts = LineStarts();
    return static_cast<Long>(std::upper_bound(starts.begin(), starts.end(), position) - starts.begin());
}

Long RichTextBox::Find(const tesl::Text& text, std::optional<Long> start, std::optional<Long> end, Long options) {
    if (start) CheckedPosition(*start);
    if (end) CheckedPosition(*end);
    Long from = 0;
    Long to = static_cast<Long>(text_.size());
    // With 20 bytes, selStart_ 5 and selLength_ 4, a call without start and end searches 5 to 9,
    // an end of 15 alone searches 5 to 15, and a start of 2 alone searches 2 to 20.
    if (start) {
        from = *start;
    } else if (end || selLength_ > 0) {
        from = selStart_;
    }
    if (end) {
        to = std::min(*end, to);
    } else if (!start && selLength_ > 0) {
        to = selStart_ + selLength_;
    }
    if (text.empty() || from > to) return -1;

    const auto found = Search(text, static_cast<std::size_t>(from), static_cast<std::size_t>(to), options);
    if (!found) return -1;
    const auto position = static_cast<Long>(*found);
    // The position is already saved, since the SelChange handler may change the box.
    if ((options & rtfNoHighlight) == 0) Select(position, static_cast<Long>(text.size()));
    return position;
}

Long RichTextBox::KeyPress(Long keyAscii) {
    if (!Usable()) return 0;
    Fire(onKeyPress_, keyAscii);
    // Tested after the handler, which may have changed the code or locked the box.
    const bool printable = keyAscii >= 32 && keyAscii <= 255 && keyAscii != 127;
    if (printable && !locked_) put_SelText(tesl::Text(1, static_cast<char>(keyAscii)));
    return keyAscii;
}

void RichTextBox::Type(const tesl::Text& value) {
    if (Usable() && !locked_) put_SelText(value);
}

void RichTextBox::Replace(std::size_t from, std::size_t count, const tesl::Text& value) {
    CheckLength(text_.size() - count + value.size());
    // Replacing bytes with the same bytes fires no Change, though the caret still moves behind
    // them.
    const bool textChanged = text_.compare(from, count, value) != 0;
    const auto caret = static_cast<Long>(from + value.size());
    const bool selectionChanged = selStart_ != caret || selLength_ != 0;
    if (textChanged) {
        text_.replace(from, count, value);
        linesKnown_ = false;
    }
    selStart_ = caret;
    selLength_ = 0;
    Changed(textChanged, selectionChanged);
}

void RichTextBox::Select(Long start, Long length) {
    const bool selectionChanged = selStart_ != start || selLength_ != length;
    selStart_ = start;
    selLength_ = length;
    Changed(false, selectionChanged);
}

// The handlers run last: they may change the box again.
void RichTextBox::Changed(bool text, bool selection) {
    if (text) Fire(onChange_);
    if (text || selection) Fire(onSelChange_);
}

std::optional<std::size_t> RichTextBox::Search(const tesl::Text& text, std::size_t from, std::size_t to,
                                               Long options) const {
    const bool wholeWord = (options & rtfWholeWord) != 0;
    TextOccurrences occurrences(text_, text, (options & rtfMatchCase) != 0, from, to);
    // A match that fails the whole-word test does not end the search: "cat" in "concat cat" passes
    // over 3 and answers 7.
    while (const auto position = occurrences.Next()) {
        if (!wholeWord || WholeWordAt(*position, text.size())) return position;
    }
    return std::nullopt;
}

bool RichTextBox::WholeWordAt(std::size_t position, std::size_t length) const {
    // Looks at the whole text, not just the searched range, so a letter right outside the range
    // still rules a match out.
    const bool wordBefore = position > 0 && IsWordCharacterAt(text_, position - 1);
    const bool wordAfter = position + length < text_.size() && IsWordCharacterAt(text_, position + length);
    return !wordBefore && !wordAfter;
}

const std::vector<Long>& RichTextBox::LineStarts() const {
    if (linesKnown_) return lineStarts_;
    lineStarts_.clear();
    const std::size_t length = text_.size();
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text_[i];
        // Steps onto the LF while c stays CR, so CR LF adds one start, behind both bytes.
        if (c == '\r' && i + 1 < length && text_[i + 1] == '\n') ++i;
        if (c == '\r' || c == '\n') lineStarts_.push_back(static_cast<Long>(i + 1));
    }
    linesKnown_ = true;
    return lineStarts_;
}

}  // namespace tesl
