#pragma once
#include <memory>

#include <tessaline/catalogui/frmTextView.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IGxApplication.h>
#include <tessaline/platform/catalog/IGxSelectionEvents.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/controls/RichTextBox.h>

namespace tesl TESL_API {

// The catalog's view tab "Text": shows the selected survey file (or the survey file of a
// selected feature class) as text in its form's rich-text box, lets the user edit it in an
// explicit edit session and writes it back on request.
//
// The box holds the file's own bytes, so a file loaded and saved without an edit stays byte
// for byte the same. The tab saves only to the file it loaded: a selection that is no survey
// file, or a load that fails, leaves no file to save to.
class TESL_API SvyViewSourceTab final : public IGxView,
                               public IGxSelectionEvents,
                               public std::enable_shared_from_this<SvyViewSourceTab> {
public:
    // The tab's own members, called by name by other programs.
    static constexpr Slot kSlots[] = {
        {"m_InEditingMode", SlotKind::Get},      {"m_InEditingMode", SlotKind::Put},
        {"GetRichTextBox", SlotKind::Method},    {"RefreshViewSourceTab", SlotKind::Method},
        {"SaveEdits", SlotKind::Method},         {"PromptToSaveEdits", SlotKind::Method},
        {"RefreshSurvey", SlotKind::Method},
    };

    static Ref<SvyViewSourceTab> Create();

    // True while an edit session is open.
    Boolean m_InEditingMode() const { return inEditingMode_; }
    void put_m_InEditingMode(Boolean value) { inEditingMode_ = value; }

    // The form's text box, the form created if needed; the box keeps the form alive.
    Ref<RichTextBox> GetRichTextBox();
    // Reloads the text from the selected file.
    void RefreshViewSourceTab();
    // Writes the text to the loaded file; true on success. A failure leaves the file as it
    // was and says so.
    Boolean SaveEdits();
    // Why the last save did not succeed, as the system gave it ("Permission denied"): the
    // message box keeps its fixed text, and a host that reports the failure can add this.
    // Empty after a save that succeeded.
    const Text& SaveFailure() const noexcept { return saveFailure_; }
    // Offers to save text changed in an edit session; No reloads the file.
    void PromptToSaveEdits();
    // Asks the catalog to read the selected survey file's object again.
    void RefreshSurvey();

    // The form, while the tab has one.
    const Ref<frmTextView>& Form() const { return form_; }

    Text Name() override;
    Ref<IUID> ClassID() override;
    Long hWnd() override;
    Ref<IUID> DefaultToolbarCLSID() override;
    Boolean SupportsTools() override;
    Boolean Applies(const Ref<IGxObject>& selection) override;
    void Activate(const Ref<IGxApplication>& application, const Ref<IGxCatalog>& catalog) override;
    void Deactivate() override;
    void Refresh() override;
    void SystemSettingChanged(Long flag, const Text& section) override;

    void OnSelectionChanged(const Ref<IGxSelection>& selection, const Ref<IObject>& initiator) override;

private:
    const Ref<frmTextView>& LoadedForm();
    void LoadSurveyFileIntoTextViewer();
    void ReleaseSelection();

    Boolean inEditingMode_ = false;
    Text loadedText_;
    Text shownPath_;
    Text saveFailure_;
    Ref<frmTextView> form_;
    Ref<IGxSelection> selection_;
    Long selectionCookie_ = 0;
};

}  // namespace tesl
