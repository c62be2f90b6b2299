#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/controls/Colors.h>
#include <tessaline/platform/controls/Control.h>

namespace tesl TESL_API {

// The options of RichTextBox::Find, added together.
enum RichTextFindOptions : Long {
    rtfWholeWord = 2,
    rtfMatchCase = 4,
    rtfNoHighlight = 8,
};

// A box of many lines of text that keeps the bytes it is given: positions count bytes from
// 0, and CR LF, a lone CR and a lone LF each end a line.
//
// The selection is SelStart and SelLength; with no length, SelStart is the caret. Code may
// change the text even while the box is Locked; the user may not. Change fires after every
// change of the text, then SelChange after every change of the text or the selection.
class TESL_API RichTextBox final : public Control {
public:
    using Control::Control;

    const tesl::Text& Text() const { return text_; }
    // Puts the caret at the start, with nothing selected.
    void put_Text(const tesl::Text& value);
    void put_Text(tesl::Text&& value);

    Long SelStart() const { return selStart_; }
    // Moves the caret, at most to the end of the text, and selects nothing. A negative
    // position raises control error 380.
    void put_SelStart(Long value);
    Long SelLength() const { return selLength_; }
    // At most to the end of the text; a negative length raises control error 380.
    void put_SelLength(Long value);
    tesl::Text SelText() const;
    // Replaces the selection (or inserts at the caret); the caret ends after the new text.
    void put_SelText(const tesl::Text& value);

    Boolean Locked() const { return locked_; }
    void put_Locked(Boolean value) { locked_ = value; }
    Long BackColor() const { return backColor_; }
    void put_BackColor(Long value) { backColor_ = value; }
    // Whether the selection is hidden while the box has no focus.
    Boolean HideSelection() const { return hideSelection_; }
    void put_HideSelection(Boolean value) { hideSelection_ = value; }

    // The line, counted from 0, that holds the position; a line's break belongs to it. A
    // position past the end counts as the end; a negative one raises control error 380.
    Long GetLineFromChar(Long position) const;

    // Searches for the text and answers where the first match starts, or -1. The search
    // runs from start to end, and a match must end by the end; without a start it runs from
    // the caret, without an end to the end of the text, and without either over the
    // selection, or over the whole text when nothing is selected. Match case and whole word
    // (no letter, digit or underscore right before or after the match) follow the options.
    // A match is selected unless the options hold rtfNoHighlight. An empty text is never
    // found; a negative start or end raises control error 380.
    Long Find(const tesl::Text& text, std::optional<Long> start = std::nullopt, std::optional<Long> end = std::nullopt,
              Long options = 0);

    void OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
    void OnSelChange(std::function<void()> handler) { onSelChange_ = std::move(handler); }
    // The handler may change the character code; 0 swallows the key.
    void OnKeyPress(std::function<void(Long& keyAscii)> handler) { onKeyPress_ = std::move(handler); }

    // The user presses a key in the box: KeyPress fires, then a printable character that
    // the handler left replaces the selection unless the box is Locked. The answer is the
    // character code the handler left; 0 on a hidden or disabled box, where nothing happens.
    Long KeyPress(Long keyAscii);
    // The user types or pastes the text over the selection, unless the box is Locked,
    // hidden or disabled.
    void Type(const tesl::Text& value);

private:
    void Replace(std::size_t from, std::size_t count, const tesl::Text& value);
    void Select(Long start, Long length);
    void Changed(bool text, bool selection);
    std::optional<std::size_t> Search(const tesl::Text& text, std::size_t from, std::size_t to, Long options) const;
    bool WholeWordAt(std::size_t position, std::size_t length) const;
    const std::vector<Long>& LineStarts() const;

    tesl::Text text_;
    Long selStart_ = 0;
    Long selLength_ = 0;
    Boolean locked_ = false;
    Long backColor_ = vbWindowBackground;
    Boolean hideSelection_ = true;
    // Where each line after the first starts; built on demand after the text changes.
    mutable std::vector<Long> lineStarts_;
    mutable bool linesKnown_ = true;
    std::function<void()> onChange_;
    std::function<void()> onSelChange_;
    std::function<void(Long&)> onKeyPress_;
};

}  // namespace tesl
