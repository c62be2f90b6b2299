/*
 * Drives the Find and Replace window the way a user does: type into its boxes, press its buttons,
 * then read back the selection, the prompts and the state of the controls. SetUp opens a first
 * file and the window, so a test can call the helpers at once. They share the window held by the
 * fixture, and they reset no options between calls.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include <tessaline/catalogui/frmSearchReplace.h>

#include "tests/catalogui/CatalogFixture.h"

namespace tesl {

constexpr const char* kNotFound = "Tessaline has finished searching the document.  The search item was not found";
constexpr const char* kEditQuestion =
    "Replace functionality requires you to be in an edit session.Do you want to start an Edit Session?";

// The text tab shows a survey file, and Ctrl+F in its text opened the window.
class FindAndReplace : public CatalogFixture {
protected:
    // Each call writes and opens a file of its own, s0.qj, then s1.qj, so no file shown earlier is
    // overwritten.
    void Show(const Text& text) {
        Open(AddFile("s" + std::to_string(files++) + ".qj", text));
        // 6 is the character code of Ctrl+F, F being the sixth letter; the window is fetched only
        // afterwards, because the key press creates it.
        Box().KeyPress(6);
        window = Form().SearchReplace();
    }
    void SetUp() override {
        CatalogFixture::SetUp();
        Show("a line b\r\n");
    }

    void FindNext(const Text& text) {
        window->txtFindWhat().Type(text);
        window->cmdFindNext().Click();
    }
    void Replace(const Text& find, const Text& replacement) {
        // The toolbar button comes first here, unlike in FindNext, which needs no replacement
        // text.
        window->tbSearch().Click(2);
        window->txtFindWhat().Type(find);
        window->txtReplaceWith().Type(replacement);
        window->cmdReplace().Click();
    }
    void ReplaceAll(const Text& find, const Text& replacement) {
        window->tbSearch().Click(2);
        window->txtFindWhat().Type(find);
        window->txtReplaceWith().Type(replacement);
        window->cmdReplaceAll().Click();
    }
    void Options(Boolean matchCase, Boolean wholeWord) {
        window->chkMatchCase().put_Value(matchCase ? vbChecked : vbUnchecked);
        window->chkWholeWord().put_Value(wholeWord ? vbChecked : vbUnchecked);
    }
    std::pair<Long, Long> Selection() { return {Box().SelStart(), Box().SelLength()}; }
    std::vector<Text> Prompts() const {
        std::vector<Text> prompts;
        for (const RecordedMessageBox& box : services->MessageBoxes()) prompts.push_back(box.prompt);
        return prompts;
    }
    // Which controls show: the find row, the replace row.
    std::vector<Boolean> Layout() {
        return {window->lblFindWhat().Visible(),    window->txtFindWhat().Visible(),
                window->cmdCancel().Visible(),      window->cmdFindNext().Visible(),
                window->lblReplaceWith().Visible(), window->txtReplaceWith().Visible(),
                window->cmdReplace().Visible(),     window->cmdReplaceAll().Visible()};
    }
    std::vector<Boolean> Enabled() {
        return {window->cmdFindNext().Enabled(), window->cmdReplace().Enabled(), window->cmdReplaceAll().Enabled()};
    }

    int files = 0;
    Ref<frmSearchReplace> window;
};

}  // namespace tesl
