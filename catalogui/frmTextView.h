#pragma once
#include <memory>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/HostedWindow.h>
#include <tessaline/platform/catalog/IApplication.h>
#include <tessaline/platform/catalog/IModelessFrame.h>
#include <tessaline/platform/catalog/IWindowPosition.h>
#include <tessaline/platform/controls/CommandButton.h>
#include <tessaline/platform/controls/PictureBox.h>
#include <tessaline/platform/controls/RichTextBox.h>

namespace tesl TESL_API {

class SvyViewSourceTab;
class frmSearchReplace;

// The window of the view tab "Text": the catalog embeds its picture box, which holds the
// edit-session buttons and the rich-text box with the survey file's text. The form works for
// its tab and shows the caret's line in the host application's status bar; it keeps neither
// alive, as the tab owns the form.
class TESL_API frmTextView final : public IObject, public std::enable_shared_from_this<frmTextView> {
public:
    // Creates the form and runs its load step.
    static Ref<frmTextView> Load();
    frmTextView();
    ~frmTextView() override;

    // Created on first request and never shown: the catalog embeds Picture1 instead.
    Ref<IModelessFrame> Frame();
    Ref<IWindowPosition> Window_Position();

    // Opens the tab's edit session: the box is writable and pale green.
    void UpdateGUI_StartEditing();
    // Back to viewing: the box is read-only, and the catalog reads the survey file again.
    void UpdateGUI_StopEditing();

    void put_Tab(const Ref<SvyViewSourceTab>& tab) { tab_ = tab.weak(); }
    void put_Application(const Ref<IApplication>& application) { application_ = application.weak(); }
    // The form is unloaded: it lets go of its tab and application.
    void Unload();

    PictureBox& Picture1() { return picture1_; }
    CommandButton& cmdStartEditing() { return cmdStartEditing_; }
    CommandButton& cmdStopEditing() { return cmdStopEditing_; }
    CommandButton& cmdSaveEdits() { return cmdSaveEdits_; }
    RichTextBox& rtbContents() { return rtbContents_; }
    HostedWindow& Window() { return *window_; }
    // The find and replace window, once Ctrl+F has made it.
    const Ref<frmSearchReplace>& SearchReplace() const { return searchReplace_; }

private:
    void Form_Load();
    void ShowViewingState();
    void Picture1_Resize();
    void cmdStartEditing_Click();
    void cmdStopEditing_Click();
    void cmdSaveEdits_Click();
    void rtbContents_SelChange();
    void Form_KeyPress(Long& keyAscii);
    void rtbContents_KeyPress(Long& keyAscii);
    void ShowSearchReplace();
    // The tab; raises run-time error 91 when the form has none.
    Ref<SvyViewSourceTab> Tab() const;

    Ref<HostedWindow> window_;
    PictureBox picture1_;
    CommandButton cmdStartEditing_;
    CommandButton cmdStopEditing_;
    CommandButton cmdSaveEdits_;
    RichTextBox rtbContents_;
    std::weak_ptr<SvyViewSourceTab> tab_;
    std::weak_ptr<IApplication> application_;
    Ref<frmSearchReplace> searchReplace_;
    Ref<IModelessFrame> frame_;
    Ref<IWindowPosition> windowPosition_;
    // Picture1's size minus the text box's, measured at load; a resize keeps them.
    Double widthMargin_ = 0;
    Double heightMargin_ = 0;
};

}  // namespace tesl
