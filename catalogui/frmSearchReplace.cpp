/*
 * Searches and edits the rich-text box of the survey text tab on behalf of the Find and Replace
 * window. The button handlers pass the two text fields to the SurveyText methods, which get the
 * box through TextBoxOfTab and work from its selection. That selection is the only search position
 * kept between clicks, so moving the caret in the text moves the search too. The check boxes feed
 * options_, which both the box's Find and EqualString read. A replacement goes through
 * InEditSession before the text changes.
 */
#include <tessaline/catalogui/frmSearchReplace.h>

#include <cstddef>
#include <optional>
#include <utility>

#include <tessaline/catalogui/ArcCatalogNavigator.h>
#include <tessaline/catalogui/ReplaceAllPass.h>
#include <tessaline/catalogui/SvyViewSourceTab.h>
#include <tessaline/catalogui/frmTextView.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/KeyCompare.h>
#include <tessaline/platform/catalog/ModelessFrame.h>
#include <tessaline/platform/system/Services.h>

namespace tesl {
namespace {

constexpr const char* kSearchReplaceModule = "frmSearchReplace";
constexpr const char* kTitle = "PELUX Tessaline";

// The window's own steps report "frmSearchReplace:<step> " in a message box; the search
// itself reports in the error dialog.
ProcedureWithText Step(const char* name) {
    return {Text(kSearchReplaceModule) + ":" + name + " ", TopLevel, DisplayMessageBox};
}
Procedure SearchReplaceHandler(const char* name) { return {name, kSearchReplaceModule, TopLevel, DisplayErrorDialog}; }

// Design sizes, in twips.
constexpr Double kSearchReplaceWidth = 6120;
constexpr Double kSearchReplaceHeight = 1890;
// Tabs are numbered from 1, in the order in which the constructor names them.
constexpr Long kSearchTab = 1;
constexpr Long kReplaceTab = 2;

}  // namespace

Ref<frmSearchReplace> frmSearchReplace::Load() {
    Ref<frmSearchReplace> form = MakeRef<frmSearchReplace>();
    form->Form_Load();
    return form;
}

// Control positions are left, top, width and height in twips. The button row starts at 1800 with
// buttons 975 wide and gaps of 105, giving 1800, 2880, 3960 and 5040; it ends at 6015, inside the
// window's 6120.
frmSearchReplace::frmSearchReplace()
    : window_(HostedWindow::Create("Find and Replace", kSearchReplaceWidth, kSearchReplaceHeight)),
      tbSearch_({"Search", "Replace"}, 0, 0, 1815, 375),
      lblFindWhat_("Find What:", 120, 480, 975, 255),
      txtFindWhat_(1200, 480, 4815, 285),
      lblReplaceWith_("Replace with:", 120, 840, 1095, 255),
      txtReplaceWith_(1200, 840, 4815, 285),
      chkMatchCase_(120, 1200, 255, 195),
      lblMatchCase_("Match Case", 360, 1200, 1095, 255),
      chkWholeWord_(120, 1440, 195, 195),
      lblWholeWord_("Whole Word Only", 360, 1440, 1335, 255),
      cmdFindNext_("Find Next", 3960, 1200, 975, 495),
      cmdReplace_("Replace", 1800, 1200, 975, 495),
      cmdReplaceAll_("Replace All", 2880, 1200, 975, 495),
      cmdCancel_("Cancel", 5040, 1200, 975, 495) {
    // The find text starts empty, so nothing can be searched for yet.
    cmdFindNext_.put_Enabled(false);
    cmdReplace_.put_Enabled(false);
    cmdReplaceAll_.put_Enabled(false);
    tbSearch_.OnClick([this] { tbSearch_Click(); });
    txtFindWhat_.OnChange([this] { txtFindWhat_Change(); });
    chkMatchCase_.OnClick([this] { chkMatchCase_Click(); });
    chkWholeWord_.OnClick([this] { chkWholeWord_Click(); });
    cmdFindNext_.OnClick([this] { cmdFindNext_Click(); });
    cmdReplace_.OnClick([this] { cmdReplace_Click(); });
    cmdReplaceAll_.OnClick([this] { cmdReplaceAll_Click(); });
    cmdCancel_.OnClick([this] { cmdCancel_Click(); });
}

frmSearchReplace::~frmSearchReplace() = default;

// The frame goes into frame_ only after it has been created and given its caption, so a failure on
// the way leaves frame_ empty and the next call starts over.
Ref<IModelessFrame> frmSearchReplace::Frame() {
    return guarded(Step("Frame"), Ref<IModelessFrame>(), [&] {
        if (!frame_) {
            Ref<ModelessFrame> frame = ModelessFrame::Create();
            frame->Create(window_);
            frame->put_Caption(window_->Caption());
            frame_ = frame;
        }
        return frame_;
    });
}

void frmSearchReplace::SurveyTextSearch(const Text& findText) {
    guarded(SearchReplaceHandler("SurveyTextSearch"), [&] {
        const Ref<RichTextBox> box = TextBoxOfTab();
        // Moves past the current selection, or the search would find the same occurrence again.
        // With a selection at 10 of length 3 the search starts at 13.
        if (box->SelLength() >= 1) box->put_SelStart(box->SelStart() + box->SelLength());
        const auto end = static_cast<Long>(box->Text().size());
        // Find selects what it finds and returns its position, or -1 when there is no match, so 0
        // is a hit at the very start of the text.
        if (box->Find(findText, box->SelStart(), end, options_) >= 0) return;
        // The second search runs over the whole text and not just up to the caret, so it also
        // finds an occurrence that straddles the caret.
        if (box->Find(findText, 0, end, options_) >= 0) return;
        ShowNotFound();
    });
}

// The selection decides what a click does. Without one it only searches, so the user sees an
// occurrence before it is changed; a selected occurrence is replaced; any other selection is
// skipped and the search goes on behind it.
void frmSearchReplace::SurveyTextReplace(const Text& findText, const Text& replaceText) {
    guarded(SearchReplaceHandler("SurveyTextReplace"), [&] {
        const Ref<RichTextBox> box = TextBoxOfTab();
        if (box->SelLength() == 0) {
            SurveyTextSearch(findText);
            return;
        }
        if (EqualString(box->SelText(), findText, options_)) {
            if (!InEditSession(*box)) return;
            box->put_SelText(replaceText);
            return;
        }
        box->put_SelStart(box->SelStart() + box->SelLength());
        box->Find(findText, box->SelStart(), static_cast<Long>(box->Text().size()), options_);
    });
}

// A selection that is an occurrence is replaced first, after the edit-session question. The
// rest of the pass is worked out in one scan and the new text set at once, so the time grows
// with the text and the replacements, not with their product. While the user is asked, the
// first occurrence it replaces is selected, as a search for it would leave it.
void frmSearchReplace::SurveyTextReplaceAll(const Text& findText, const Text& replaceText) {
    guarded(SearchReplaceHandler("SurveyTextReplaceAll"), [&] {
        const Ref<RichTextBox> box = TextBoxOfTab();
        Long count = 0;
        // Holds where the selected occurrence began if it was replaced here; stays empty
        // otherwise.
        std::optional<Long> replacedAt;
        if (box->SelLength() >= 1) {
            if (EqualString(box->SelText(), findText, options_)) {
                if (!InEditSession(*box)) return;
                replacedAt = box->SelStart();
                box->put_SelText(replaceText);
                count = 1;
            } else {
                // A selection that is no occurrence stays untouched, and the pass begins behind
                // it.
                box->put_SelStart(box->SelStart() + box->SelLength());
            }
        }

        // Read after the selection was replaced, because that can move the caret. The start falls
        // back to this same position when nothing was replaced, so the two differ only after a
        // replacement.
        const auto caret = static_cast<std::size_t>(box->SelStart());
        const auto start = static_cast<std::size_t>(replacedAt.value_or(box->SelStart()));
        // The pass works on the text as a value and the box changes only further down, so a
        // refused edit session leaves the text as it is.
        ReplaceAllOutcome outcome = ReplaceAllPass(box->Text(), caret, start, findText, replaceText, options_);
        if (outcome.count > 0) {
            box->put_SelStart(static_cast<Long>(outcome.first));
            box->put_SelLength(static_cast<Long>(findText.size()));
            // Asks only if no session is open yet. A user who agreed above, for the selected
            // occurrence, is not asked again.
            if (!InEditSession(*box)) return;
            box->put_Text(std::move(outcome.text));
            // Must follow put_Text, since setting the whole text does not keep the caret.
            box->put_SelStart(static_cast<Long>(outcome.caret));
            // Adds to the occurrence replaced up front: one there and four in the pass are
            // reported as 5.
            count += outcome.count;
        }

        if (count == 0) {
            ShowNotFound();
        } else {
            CurrentServices().MessageBox("Tessaline has finished its search of the document and has made " +
                                             FormatLong(count) + " replacements.",
                                         vbInformation, kTitle);
        }
    });
}

Boolean frmSearchReplace::EqualString(const Text& first, const Text& second, Long options) {
    // A comparison that fails counts as unequal, so the callers then replace nothing on its
    // account.
    return guarded(SearchReplaceHandler("EqualString"), false, [&] {
        if ((options & rtfMatchCase) != 0) return first == second;
        // Both texts are turned into keys of the same text-compare kind, which makes "Station" and
        // "STATION" equal.
        return CompareKey(first, vbTextCompare) == CompareKey(second, vbTextCompare);
    });
}

void frmSearchReplace::Form_Load() {
    guarded(Step("Form_Load"), [&] {
        options_ = 0;
        chkMatchCase_.put_Value(vbUnchecked);
        chkWholeWord_.put_Value(vbUnchecked);
        tbSearch_.put_SelectedIndex(kSearchTab);
        txtFindWhat_.put_Text("");
        txtReplaceWith_.put_Text("");
    });
}

void frmSearchReplace::setSvyViewSourceTab() {
    guarded(Step("setSvyViewSourceTab"), [&] {
        const Ref<IGxApplication> application = ArcCatalogNavigator::Create()->GetGxApplication();
        // Takes the view that is current at this moment. TextBoxOfTab comes here only when no
        // living tab is held, so a later change of view does not redirect the window while its
        // first tab lives.
        tab_ = query<SvyViewSourceTab>(application->View()).weak();
    });
}

void frmSearchReplace::setOptions() {
    guarded(Step("setOptions"), [&] {
        // The two options are separate flag bits, so adding them combines them, and EqualString
        // can test one with a mask.
        options_ = (chkMatchCase_.Value() == vbChecked ? rtfMatchCase : 0) +
                   (chkWholeWord_.Value() == vbChecked ? rtfWholeWord : 0);
    });
}

void frmSearchReplace::tbSearch_Click() {
    guarded(SearchReplaceHandler("tbSearch_Click"), [&] {
        const Long index = tbSearch_.SelectedIndex();
        // Any other index leaves the layout as it is.
        if (index == kSearchTab || index == kReplaceTab) ShowSearchLayout(index == kReplaceTab);
    });
}

void frmSearchReplace::txtFindWhat_Change() {
    guarded(SearchReplaceHandler("txtFindWhat_Change"), [&] {
        const Boolean any = !txtFindWhat_.Text().empty();
        cmdFindNext_.put_Enabled(any);
        cmdReplace_.put_Enabled(any);
        cmdReplaceAll_.put_Enabled(any);
    });
}

void frmSearchReplace::chkMatchCase_Click() {
    guarded(Step("chkMatchCase"), [&] { setOptions(); });
}

void frmSearchReplace::chkWholeWord_Click() {
    guarded(Step("chkWholeWord"), [&] { setOptions(); });
}

void frmSearchReplace::cmdFindNext_Click() {
    guarded(Step("cmdFindNext_Click"), [&] { SurveyTextSearch(txtFindWhat_.Text()); });
}

void frmSearchReplace::cmdReplace_Click() {
    guarded(Step("cmdReplace_Click"), [&] { SurveyTextReplace(txtFindWhat_.Text(), txtReplaceWith_.Text()); });
}

void frmSearchReplace::cmdReplaceAll_Click() {
    guarded(Step("cmdReplaceAll_Click"), [&] { SurveyTextReplaceAll(txtFindWhat_.Text(), txtReplaceWith_.Text()); });
}

// Resets the fields and options and hides the frame without destroying it, so the text view can
// show the same window again on the next Ctrl+F.
void frmSearchReplace::cmdCancel_Click() {
    guarded(Step("cmdCancel_Click"), [&] {
        options_ = 0;
        ShowSearchLayout(false);
        txtFindWhat_.put_Text("");
        txtReplaceWith_.put_Text("");
        chkMatchCase_.put_Value(vbUnchecked);
        chkWholeWord_.put_Value(vbUnchecked);
        Frame()->put_Visible(false);
        tbSearch_.put_SelectedIndex(kSearchTab);
    });
}

// The find controls show on both tabs; the replace field, its label and the two replace buttons
// follow the argument.
void frmSearchReplace::ShowSearchLayout(Boolean replace) {
    lblFindWhat_.put_Visible(true);
    txtFindWhat_.put_Visible(true);
    cmdCancel_.put_Visible(true);
    cmdFindNext_.put_Visible(true);
    lblReplaceWith_.put_Visible(replace);
    txtReplaceWith_.put_Visible(replace);
    cmdReplace_.put_Visible(replace);
    cmdReplaceAll_.put_Visible(replace);
}

Ref<RichTextBox> frmSearchReplace::TextBoxOfTab() {
    if (tab_.expired()) setSvyViewSourceTab();
    return Tab()->GetRichTextBox();
}

// Turns the weak reference into a strong one, which keeps the tab alive while the caller uses it.
// Without a tab it raises, and the handler of the calling SurveyText method reports the error.
Ref<SvyViewSourceTab> frmSearchReplace::Tab() const {
    Ref<SvyViewSourceTab> tab(tab_.lock());
    if (!tab) RaiseRuntimeError(ObjectNotSet);
    return tab;
}

// Call this before changing the text. On false the callers return at once, with no replacement and
// no closing message.
Boolean frmSearchReplace::InEditSession(RichTextBox& box) {
    if (Tab()->m_InEditingMode()) return true;
    const MsgBoxResult answer = CurrentServices().MessageBox(
        "Replace functionality requires you to be in an edit session.Do you want to start an Edit Session?", vbYesNo,
        "Start Edit Session?");
    if (answer != vbYes) return false;
    // The box's parent is the text view form, set in frmTextView::Load; the form opens the session
    // so that its buttons and colour change along with the tab's flag.
    query<frmTextView>(box.Parent())->UpdateGUI_StartEditing();
    return true;
}

void frmSearchReplace::ShowNotFound() {
    CurrentServices().MessageBox("Tessaline has finished searching the document.  The search item was not found",
                                 vbInformation, kTitle);
}

}  // namespace tesl
