#pragma once
#include <memory>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/HostedWindow.h>
#include <tessaline/platform/catalog/IModelessFrame.h>
#include <tessaline/platform/controls/CheckBox.h>
#include <tessaline/platform/controls/CommandButton.h>
#include <tessaline/platform/controls/Label.h>
#include <tessaline/platform/controls/RichTextBox.h>
#include <tessaline/platform/controls/TabStrip.h>
#include <tessaline/platform/controls/TextBox.h>

namespace tesl TESL_API {

class SvyViewSourceTab;

// The "Find and Replace" window over the text of the catalog's current view tab "Text".
// Find Next wraps once to the start; Replace needs the tab's edit session and offers to open
// one; Replace All replaces every occurrence there was when it started, once.
class TESL_API frmSearchReplace final : public IObject {
public:
    // Creates the window and runs its load step.
    static Ref<frmSearchReplace> Load();
    frmSearchReplace();
    ~frmSearchReplace() override;

    // Created on first request, with the caption "Find and Replace".
    Ref<IModelessFrame> Frame();
    // Selects the next occurrence after the caret or the selection, wrapping once.
    void SurveyTextSearch(const Text& findText);
    // Replaces the selection when it is an occurrence; otherwise finds the next one.
    void SurveyTextReplace(const Text& findText, const Text& replaceText);
    // Replaces every occurrence from the caret to the end, then those before the caret.
    void SurveyTextReplaceAll(const Text& findText, const Text& replaceText);
    // Equal texts: exactly under match case, else ignoring case; whole word plays no part.
    Boolean EqualString(const Text& first, const Text& second, Long options);

    TabStrip& tbSearch() { return tbSearch_; }
    Label& lblFindWhat() { return lblFindWhat_; }
    TextBox& txtFindWhat() { return txtFindWhat_; }
    Label& lblReplaceWith() { return lblReplaceWith_; }
    TextBox& txtReplaceWith() { return txtReplaceWith_; }
    CheckBox& chkMatchCase() { return chkMatchCase_; }
    Label& lblMatchCase() { return lblMatchCase_; }
    CheckBox& chkWholeWord() { return chkWholeWord_; }
    Label& lblWholeWord() { return lblWholeWord_; }
    CommandButton& cmdFindNext() { return cmdFindNext_; }
    CommandButton& cmdReplace() { return cmdReplace_; }
    CommandButton& cmdReplaceAll() { return cmdReplaceAll_; }
    CommandButton& cmdCancel() { return cmdCancel_; }
    // The options of the rich-text box's Find that the check boxes give.
    Long Options() const { return options_; }

private:
    void Form_Load();
    void setSvyViewSourceTab();
    void setOptions();
    void tbSearch_Click();
    void txtFindWhat_Change();
    void chkMatchCase_Click();
    void chkWholeWord_Click();
    void cmdFindNext_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    void cmdCancel_Click();
    void ShowSearchLayout(Boolean replace);
    // The tab's text box, the tab found first when none is held.
    Ref<RichTextBox> TextBoxOfTab();
    Ref<SvyViewSourceTab> Tab() const;
    // Answers whether the tab is in an edit session, offering to open one when it is not.
    Boolean InEditSession(RichTextBox& box);
    void ShowNotFound();

    Ref<HostedWindow> window_;
    TabStrip tbSearch_;
    Label lblFindWhat_;
    TextBox txtFindWhat_;
    Label lblReplaceWith_;
    TextBox txtReplaceWith_;
    CheckBox chkMatchCase_;
    Label lblMatchCase_;
    CheckBox chkWholeWord_;
    Label lblWholeWord_;
    CommandButton cmdFindNext_;
    CommandButton cmdReplace_;
    CommandButton cmdReplaceAll_;
    CommandButton cmdCancel_;
    Ref<IModelessFrame> frame_;
    Long options_ = 0;
    // The tab owns the text view form, which owns this window: the tab is not kept alive here.
    std::weak_ptr<SvyViewSourceTab> tab_;
};

}  // namespace tesl
