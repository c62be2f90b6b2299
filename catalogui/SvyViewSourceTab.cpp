#include <tessaline/catalogui/SvyViewSourceTab.h>

#include <exception>

#include <tessaline/catalogui/CatalogUIGuids.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/SupportsInterface.h>
#include <tessaline/platform/catalog/MouseCursor.h>
#include <tessaline/platform/system/Services.h>
#include <tessaline/platform/system/UID.h>

namespace tesl {
namespace {

constexpr const char* kSourceTabModule = "SvyViewSourceTab";

const ClassRegistration sourceTabRegistration({
    Text(guids::ProgID_SvyViewSourceTab),
    Guid::Parse(guids::CLSID_SvyViewSourceTab),
    true,
    [] { return Ref<IObject>(SvyViewSourceTab::Create()); },
});

// The members the catalog calls report in a message box; the tab's own in the error dialog.
Procedure ViewMember(const char* name) { return {name, kSourceTabModule, TopLevel, DisplayMessageBox}; }
Procedure TopLevelProcedure(const char* name) { return {name, kSourceTabModule, TopLevel, DisplayErrorDialog}; }
Procedure RaisingProcedure(const char* name) { return {name, kSourceTabModule, RaiseAgain, DisplayErrorDialog}; }

// The survey file an object stands for: itself, or the survey file holding a feature class.
Ref<IGxObject> SurveyFileObject(const Ref<IGxObject>& object) {
    if (IsValidSurveyFile(object->FullName())) return object;
    const Ref<IGxObject> parent = object->Parent();
    if (IsValidSurveyFile(parent->FullName())) return parent;
    return nullptr;
}

// A text that does not end its last line gets a line break, so the file ends as the text
// box showed it; one that does is written as it stands and never gains an empty line.
Text FileBytes(const Text& text) {
    if (text.empty() || text.back() == '\n' || text.back() == '\r') return text;
    return text + "\r\n";
}

}  // namespace

Ref<SvyViewSourceTab> SvyViewSourceTab::Create() { return MakeRef<SvyViewSourceTab>(); }

Ref<RichTextBox> SvyViewSourceTab::GetRichTextBox() {
    const Ref<frmTextView>& form = LoadedForm();
    // The box is part of the form: whoever holds the box holds the form.
    return Ref<RichTextBox>(std::shared_ptr<RichTextBox>(form.shared(), &form->rtbContents()));
}

void SvyViewSourceTab::RefreshViewSourceTab() {
    guarded(RaisingProcedure("RefreshViewSourceTab"), [&] { LoadSurveyFileIntoTextViewer(); });
}

Boolean SvyViewSourceTab::SaveEdits() {
    const Ref<MouseCursor> busy = MouseCursor::Create();
    busy->SetCursor(esriSystemMouseCursorHourglass);
    try {
        const Ref<RichTextBox> box = GetRichTextBox();
        // Without a loaded file there is nothing the text could be saved over.
        if (shownPath_.empty()) RaiseRuntimeError(BadFileName);
        CurrentServices().WriteTextFile(shownPath_, FileBytes(box->Text()));
        loadedText_ = box->Text();
        saveFailure_.clear();
        return true;
    } catch (const std::exception& failure) {
        saveFailure_ = failure.what();
        CurrentServices().MessageBox("Save was unsuccessful.  Your changes will be discarded.", vbOKOnly, "");
    }
    return false;
}

void SvyViewSourceTab::PromptToSaveEdits() {
    guarded(TopLevelProcedure("PromptToSaveEdits"), [&] {
        if (GetRichTextBox()->Text() == loadedText_ || !inEditingMode_) return;
        Services& services = CurrentServices();
        if (services.MessageBox("Do you wish to save your edits?", vbYesNo, "Stop Editing") == vbYes) {
            SaveEdits();
        } else {
            services.MessageBox("Your changes will be discarded.", vbOKOnly, "");
            RefreshViewSourceTab();
        }
    });
}

// A refresh that fails changes nothing the user must know of.
void SvyViewSourceTab::RefreshSurvey() {
    try {
        const Ref<IGxObject> location = selection_->Location();
        if (!location) return;
        if (const Ref<IGxObject> file = SurveyFileObject(location)) file->Refresh();
    } catch (const std::exception&) {
    }
}

Text SvyViewSourceTab::Name() {
    return guarded(ViewMember("IGxView_Name"), Text(), [] { return Text("Text"); });
}

Ref<IUID> SvyViewSourceTab::ClassID() {
    return guarded(ViewMember("IGxView_ClassID"), Ref<IUID>(),
                   [] { return Ref<IUID>(UID::Create(Text(guids::ProgID_SvyViewSourceTab))); });
}

Long SvyViewSourceTab::hWnd() {
    return guarded(ViewMember("IGxView_hWnd"), Long{0}, [&] { return LoadedForm()->Picture1().hWnd(); });
}

Ref<IUID> SvyViewSourceTab::DefaultToolbarCLSID() { return nullptr; }

Boolean SvyViewSourceTab::SupportsTools() { return false; }

Boolean SvyViewSourceTab::Applies(const Ref<IGxObject>& selection) {
    return guarded(ViewMember("IGxView_Applies"), false, [&] {
        return SupportsInterface(Ref<IObject>(selection), Guid::Parse(guids::IID_ViewSourceTarget));
    });
}

void SvyViewSourceTab::Activate(const Ref<IGxApplication>& application, const Ref<IGxCatalog>&) {
    guarded(ViewMember("IGxView_Activate"), [&] {
        const Ref<frmTextView>& form = LoadedForm();
        form->put_Tab(Ref<SvyViewSourceTab>(shared_from_this()));
        ReleaseSelection();
        selection_ = application->Selection();
        selectionCookie_ = query<IGxSelectionEventSource>(selection_)->Advise(Ref<IGxSelectionEvents>(shared_from_this()));
        form->put_Application(query<IApplication>(application));
        LoadSurveyFileIntoTextViewer();
    });
}

void SvyViewSourceTab::Deactivate() {
    guarded(ViewMember("IGxView_Deactivate"), [&] {
        PromptToSaveEdits();
        inEditingMode_ = false;
        if (form_) {
            form_->Unload();
            form_.reset();
        }
        ReleaseSelection();
    });
}

void SvyViewSourceTab::Refresh() {
    guarded(ViewMember("IGxView_Refresh"), [&] { LoadSurveyFileIntoTextViewer(); });
}

void SvyViewSourceTab::SystemSettingChanged(Long, const Text&) {}

void SvyViewSourceTab::OnSelectionChanged(const Ref<IGxSelection>&, const Ref<IObject>&) {
    guarded(RaisingProcedure("OnSelectionChanged"), [&] {
        PromptToSaveEdits();
        inEditingMode_ = false;
        LoadedForm()->UpdateGUI_StopEditing();
        LoadSurveyFileIntoTextViewer();
    });
}

const Ref<frmTextView>& SvyViewSourceTab::LoadedForm() {
    if (!form_) form_ = frmTextView::Load();
    return form_;
}

// The box, the shown path and the loaded text are cleared together, so that a selection
// that is no survey file, or a file that cannot be read, leaves nothing a save could write
// over another file.
void SvyViewSourceTab::LoadSurveyFileIntoTextViewer() {
    guarded(RaisingProcedure("LoadSurveyFileIntoTextViewer"), [&] {
        if (!selection_) return;
        const Ref<IGxObject> location = selection_->Location();
        RichTextBox& box = LoadedForm()->rtbContents();
        box.put_Text("");
        shownPath_.clear();
        loadedText_.clear();
        if (!location || !location->Parent()) return;
        const Ref<IGxObject> file = SurveyFileObject(location);
        if (!file) return;
        const Text path = file->FullName();
        box.put_Text(CurrentServices().ReadTextFile(path));
        shownPath_ = path;
        loadedText_ = box.Text();
    });
}

void SvyViewSourceTab::ReleaseSelection() {
    if (!selection_) return;
    if (const Ref<IGxSelectionEventSource> source = query<IGxSelectionEventSource>(selection_)) {
        source->Unadvise(selectionCookie_);
    }
    selection_.reset();
    selectionCookie_ = 0;
}

}  // namespace tesl
