/*
 * Switches the survey text between read-only viewing and an edit session, and keeps buttons, lock
 * and background colour in step with that state. The session flag itself lives in the tab, which
 * also saves and refreshes; the form reaches it through Tab() and changes its own controls around
 * those calls. Load must finish before use, since it sets the box's parent, measures the margins
 * for resizing and puts the controls in the viewing state. Selection changes go to the host's
 * status bar, and Ctrl+F opens the find window, which can start an edit session through
 * UpdateGUI_StartEditing.
 */
#include <tessaline/catalogui/frmTextView.h>

#include <algorithm>

#include <tessaline/catalogui/SvyViewSourceTab.h>
#include <tessaline/catalogui/frmSearchReplace.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/catalog/ModelessFrame.h>
#include <tessaline/platform/controls/Colors.h>

namespace tesl {
namespace {

constexpr const char* kTextViewModule = "TextView";

Procedure TextViewHandler(const char* name) { return {name, kTextViewModule, TopLevel, DisplayErrorDialog}; }

// Design sizes, in twips.
constexpr Double kTextViewWidth = 7125;
constexpr Double kTextViewHeight = 6870;

constexpr Long kEditingColor = RgbColor(0xC0, 0xFF, 0xC0);
// A Ctrl+letter key press arrives as the letter's place in the alphabet, and F is the sixth.
constexpr Long kCtrlF = 6;

}  // namespace

Ref<frmTextView> frmTextView::Load() {
    Ref<frmTextView> form = MakeRef<frmTextView>();
    // Needs the finished reference to the form, so it cannot be done in the constructor. The find
    // window uses this parent to get from the box back to the form.
    form->rtbContents_.put_Parent(form);
    form->Form_Load();
    return form;
}

frmTextView::frmTextView()
    : window_(HostedWindow::Create("Text", kTextViewWidth, kTextViewHeight)),
      picture1_(120, 120, 6735, 6615),
      cmdStartEditing_("Start Editing", 120, 120, 1335, 495),
      cmdStopEditing_("Stop Editing", 1560, 120, 1335, 495),
      cmdSaveEdits_("Save Edits", 3000, 120, 1335, 495),
      rtbContents_(120, 720, 6495, 5775) {
    cmdStopEditing_.put_Enabled(false);
    cmdSaveEdits_.put_Enabled(false);
    picture1_.OnResize([this] { Picture1_Resize(); });
    cmdStartEditing_.OnClick([this] { cmdStartEditing_Click(); });
    cmdStopEditing_.OnClick([this] { cmdStopEditing_Click(); });
    cmdSaveEdits_.OnClick([this] { cmdSaveEdits_Click(); });
    rtbContents_.OnSelChange([this] { rtbContents_SelChange(); });
    rtbContents_.OnKeyPress([this](Long& keyAscii) { rtbContents_KeyPress(keyAscii); });
    window_->OnKeyPress([this](Long& keyAscii) { Form_KeyPress(keyAscii); });
}

// The frame may outlive the form and still pass keys to the window.
frmTextView::~frmTextView() { window_->OnKeyPress(nullptr); }

Ref<IModelessFrame> frmTextView::Frame() {
    return guarded(TextViewHandler("Frame"), Ref<IModelessFrame>(), [&] {
        if (!frame_) {
            Ref<ModelessFrame> frame = ModelessFrame::Create();
            frame->Create(window_);
            frame->put_Caption(window_->Caption());
            frame_ = frame;
        }
        return frame_;
    });
}

Ref<IWindowPosition> frmTextView::Window_Position() {
    return guarded(TextViewHandler("Window_Position"), Ref<IWindowPosition>(), [&] {
        // Asks the form's own frame for its position interface, so both accessors refer to one
        // frame, whichever is called first.
        if (!windowPosition_) windowPosition_ = query<IWindowPosition>(Frame());
        return windowPosition_;
    });
}

void frmTextView::UpdateGUI_StartEditing() {
    guarded(TextViewHandler("UpdateGUI_StartEditing"), [&] {
        // Comes first because Tab() raises when the form has no tab; the box then stays locked and
        // the buttons unchanged.
        Tab()->put_m_InEditingMode(true);
        rtbContents_.put_Locked(false);
        rtbContents_.put_BackColor(kEditingColor);
        cmdStartEditing_.put_Enabled(false);
        cmdStopEditing_.put_Enabled(true);
        cmdSaveEdits_.put_Enabled(true);
    });
}

void frmTextView::UpdateGUI_StopEditing() {
    guarded(TextViewHandler("UpdateGUI_StopEditing"), [&] {
        // Locks the box before the refresh, so the text is read-only even if the refresh raises.
        // The tab's session flag is not touched here; cmdStopEditing_Click clears it beforehand.
        ShowViewingState();
        Tab()->RefreshSurvey();
    });
}

// Afterwards caret moves no longer reach the status bar, and whatever needs the tab raises through
// Tab().
void frmTextView::Unload() {
    tab_.reset();
    application_.reset();
}

void frmTextView::Form_Load() {
    guarded(TextViewHandler("Form_Load"), [&] {
        // With the design sizes the margins are 6735 - 6495 = 240 and 6615 - 5775 = 840.
        widthMargin_ = picture1_.Width() - rtbContents_.Width();
        heightMargin_ = picture1_.Height() - rtbContents_.Height();
        Window_Position()->put_Height(ToLong(window_->ClientHeight()));
        Window_Position()->put_Width(ToLong(window_->ClientWidth()));
        // The text is read-only until an edit session opens.
        ShowViewingState();
    });
}

void frmTextView::ShowViewingState() {
    rtbContents_.put_Locked(true);
    rtbContents_.put_BackColor(vbWindowBackground);
    cmdStopEditing_.put_Enabled(false);
    cmdStartEditing_.put_Enabled(true);
    cmdSaveEdits_.put_Enabled(false);
}

void frmTextView::Picture1_Resize() {
    guarded(TextViewHandler("Picture1_Resize"), [&] {
        // A picture box 8000 wide gives a text box of 7760. One narrower than the margin, say 200,
        // would give -40, so each side is held at 1 or more.
        rtbContents_.Size(std::max(1.0, picture1_.Width() - widthMargin_),
                          std::max(1.0, picture1_.Height() - heightMargin_));
    });
}

void frmTextView::cmdStartEditing_Click() {
    guarded(TextViewHandler("cmdStartEditing_Click"), [&] { UpdateGUI_StartEditing(); });
}

void frmTextView::cmdStopEditing_Click() {
    guarded(TextViewHandler("cmdStopEditing_Click"), [&] {
        // The order matters: the edits are offered for saving while the session is still open,
        // then the flag is cleared, and only then does UpdateGUI_StopEditing have the survey read
        // again. An error in the prompt leaves the session open.
        const Ref<SvyViewSourceTab> tab = Tab();
        tab->PromptToSaveEdits();
        tab->put_m_InEditingMode(false);
        UpdateGUI_StopEditing();
    });
}

// The edit session stays open after a save, whatever its outcome.
void frmTextView::cmdSaveEdits_Click() {
    guarded(TextViewHandler("cmdSaveEdits_Click"), [&] { Tab()->SaveEdits(); });
}

void frmTextView::rtbContents_SelChange() {
    guarded(TextViewHandler("rtbContents_SelChange"), [&] {
        const Ref<IApplication> application(application_.lock());
        // The selection can change before an application is set or after Unload; there is then no
        // status bar to write to.
        if (!application) return;
        const Long line = rtbContents_.GetLineFromChar(rtbContents_.SelStart()) + 1;
        application->StatusBar()->put_Message(0, "Line number: " + FormatLong(line));
    });
}

void frmTextView::Form_KeyPress(Long& keyAscii) {
    guarded(ProcedureWithText{"Form_KeyPress", TopLevel, DisplayErrorDialog}, [&] {
        if (keyAscii == kCtrlF) ShowSearchReplace();
    });
}

// The box and the window each have a key handler, so Ctrl+F works wherever the focus is. Showing a
// window that is already visible changes nothing, so both may run for one key press.
void frmTextView::rtbContents_KeyPress(Long& keyAscii) {
    guarded(ProcedureWithText{"rtbContents_KeyPress", TopLevel, DisplayErrorDialog}, [&] {
        if (keyAscii == kCtrlF) ShowSearchReplace();
    });
}

void frmTextView::ShowSearchReplace() {
    // Made once and kept, so the find window holds on to its tab between uses.
    if (!searchReplace_) searchReplace_ = frmSearchReplace::Load();
    searchReplace_->Frame()->put_Visible(true);
}

Ref<SvyViewSourceTab> frmTextView::Tab() const {
    Ref<SvyViewSourceTab> tab(tab_.lock());
    if (!tab) RaiseRuntimeError(ObjectNotSet);
    return tab;
}

}  // namespace tesl
