#include <tessaline/host/TextViewCommand.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <tessaline/catalogui/ArcCatalogNavigator.h>
#include <tessaline/catalogui/CatalogUIGuids.h>
#include <tessaline/catalogui/SvyViewSourceTab.h>
#include <tessaline/catalogui/frmSearchReplace.h>
#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/host/PrintedValues.h>
#include <tessaline/host/TypedText.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/catalog/GxApplication.h>
#include <tessaline/platform/catalog/GxObject.h>
#include <tessaline/platform/catalog/RunningApplications.h>
#include <tessaline/platform/system/UID.h>

namespace tesl {
namespace {

constexpr Long kCtrlF = 6;
// Lines shown before the selection's first line and after its last.
constexpr Long kContextLines = 2;

// Where each line of a text starts, the breaks counted as the text box counts them (CR LF one
// break, a lone CR or LF one each); the last entry is the text's length.
std::vector<std::size_t> LineStarts(const Text& text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\r' || text[i] == '\n') starts.push_back(i + 1);
    }
    if (starts.back() != text.size()) starts.push_back(text.size());
    return starts;
}

// The catalog the host plays: the file's folder and the file itself, which the view tab
// applies to, and the view tab, in the running applications so the navigator finds it.
class HostCatalog {
public:
    explicit HostCatalog(const Text& path) {
        const std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path)).lexically_normal();
        const Ref<GxObject> root = GxObject::Create("Catalog");
        const Ref<GxObject> folder = GxObject::Create(full.parent_path().string(), root);
        file_ = GxObject::Create(full.string(), folder, {Guid::Parse(guids::IID_ViewSourceTarget)});
        for (const Ref<GxObject>& object : {root, folder, file_}) application_->Objects()->Add(object);
        application_->AddView(query<IGxView>(CreateObject(guids::ProgID_SvyViewSourceTab)));
        CurrentRunningApplications().Add(application_);
    }
    // The catalog closes: the tab is deactivated and the catalog leaves the running ones.
    ~HostCatalog() { application_->Shutdown(); }
    HostCatalog(const HostCatalog&) = delete;
    HostCatalog& operator=(const HostCatalog&) = delete;

    const Ref<GxApplication>& Application() const { return application_; }
    Text FullName() const { return file_->FullName(); }

    // As the user would: select the file, then choose the tab "Text".
    void Open() {
        application_->Selection()->SetLocation(file_, nullptr);
        application_->put_ViewClassID(UID::Create(Text(guids::ProgID_SvyViewSourceTab)));
    }

private:
    Ref<GxApplication> application_ = GxApplication::Create();
    Ref<GxObject> file_;
};

void StartEditing(frmTextView& form) {
    if (form.cmdStartEditing().Enabled()) form.cmdStartEditing().Click();
}

// As the user would: a click on a box that is not checked yet.
void Check(CheckBox& box) {
    if (box.Value() != vbChecked) box.Click();
}

// What the find window says when a find, a Replace or a Replace All finds nothing.
constexpr std::string_view kNotFound = "Tessaline has finished searching the document.  The search item was not found";

// The find and the replacement as the file's text holds them (TypedText).
struct SearchTexts {
    Text find;
    std::optional<Text> replace;
};

// Find Next, Replace or Replace All through the find window, typed and clicked as the user
// would; what was asked for happened unless the window said it found nothing.
void FindAndReplace(SvyViewSourceTab& tab, const ViewRequest& request, const SearchTexts& texts, Outcome& outcome) {
    const std::size_t mark = outcome.ReportMark();
    frmTextView& form = *tab.Form();
    // Replacing needs the edit session; the user opens it before asking.
    if (texts.replace) StartEditing(form);
    form.rtbContents().KeyPress(kCtrlF);
    const Ref<frmSearchReplace> window = form.SearchReplace();
    if (!window) return;
    if (request.matchCase) Check(window->chkMatchCase());
    if (request.wholeWord) Check(window->chkWholeWord());
    if (!texts.replace) {
        window->txtFindWhat().Type(texts.find);
        window->cmdFindNext().Click();
    } else {
        window->tbSearch().Click(2);
        window->txtFindWhat().Type(texts.find);
        window->txtReplaceWith().Type(*texts.replace);
        if (request.all) {
            window->cmdReplaceAll().Click();
        } else {
            // Replace takes the occurrence selected: find it first.
            window->cmdFindNext().Click();
            window->cmdReplace().Click();
        }
    }
    for (const FiledReport& report : outcome.ReportsSince(mark)) {
        if (report.text != kNotFound) continue;
        outcome.Fail(QuotedText(*request.find) + " was not found" + (texts.replace ? ", nothing was replaced" : ""));
        return;
    }
}

// The typed find and replacement in the encoding of the text they meet; none, and a failure
// naming the character, when one has no place in it.
std::optional<SearchTexts> TextsMeeting(const ViewRequest& request, const Text& met, Outcome& outcome) {
    const auto meet = [&](const char* option, const Text& typed) -> std::optional<Text> {
        MetText text = TextMeeting(typed, met);
        if (!text.refusal) return std::move(text.text);
        outcome.Fail(Text(option) + " " + QuotedText(typed) + ": " + *text.refusal +
                     ", the file's encoding; nothing was found, replaced or saved");
        return std::nullopt;
    };
    std::optional<Text> find = meet("--find", *request.find);
    if (!find) return std::nullopt;
    SearchTexts texts{std::move(*find), std::nullopt};
    if (request.replace) {
        texts.replace = meet("--replace", *request.replace);
        if (!texts.replace) return std::nullopt;
    }
    return texts;
}

// Save Edits; the tab reports a save that did not succeed and returns normally.
void Save(SvyViewSourceTab& tab, Outcome& outcome) {
    const std::size_t mark = outcome.ReportMark();
    StartEditing(*tab.Form());
    tab.Form()->cmdSaveEdits().Click();
    if (const std::optional<Text> reported = outcome.ReportedSince(mark)) {
        // The tab's message box keeps its fixed text; the reason is the system's.
        outcome.Fail("the text was not saved: " +
                     (tab.SaveFailure().empty() ? *reported : PrintableText(tab.SaveFailure())));
    }
}

void PrintBox(std::ostream& out, SvyViewSourceTab& tab, GxApplication& application) {
    RichTextBox& box = *tab.GetRichTextBox();
    const Text& text = box.Text();
    const std::vector<std::size_t> starts = LineStarts(text);
    const Long lineCount = static_cast<Long>(starts.size()) - 1;
    const Long selStart = box.SelStart();
    const Long selLength = box.SelLength();
    const Long first = text.empty() ? 0 : box.GetLineFromChar(selStart) + 1;
    const Long last = text.empty() ? 0 : box.GetLineFromChar(selStart + std::max(selLength, Long{1}) - 1) + 1;
    out << "Editing: " << BooleanText(tab.m_InEditingMode()) << '\n';
    out << "Lines: " << lineCount << '\n';
    out << "Selection: " << selStart << ' ' << selLength << " Line: " << first << '\n';
    out << "Selected: " << QuotedText(box.SelText()) << '\n';
    out << "StatusBar: " << QuotedText(application.StatusBar()->Message(0)) << '\n';
    for (Long line = std::max(Long{1}, first - kContextLines); line <= std::min(lineCount, last + kContextLines);
         ++line) {
        const std::size_t begin = starts[static_cast<std::size_t>(line - 1)];
        const std::size_t end = starts[static_cast<std::size_t>(line)];
        out << (line >= first && line <= last ? "> " : "  ") << line << ' '
            << QuotedText(std::string_view(text).substr(begin, end - begin)) << '\n';
    }
}

}  // namespace

void ShowTextView(std::ostream& out, const ViewRequest& request, Outcome& outcome) {
    const std::size_t opening = outcome.ReportMark();
    HostCatalog catalog(PathTypedAs(request.file));
    const bool survey = IsValidSurveyFile(catalog.FullName());
    // Only a survey file has error-log entries whose line the navigator is asked to show.
    if (request.line && survey) {
        query<ArcCatalogNavigator>(CreateObject("Tesl.ArcCatalogNavigator"))->JumpToError(*request.line, catalog.FullName());
    } else {
        catalog.Open();
    }
    out << "File: " << QuotedText(catalog.FullName()) << '\n';
    const Ref<IGxView> view = catalog.Application()->View();
    out << "View: " << (view ? QuotedText(view->Name()) : Text("NONE")) << '\n';
    const Ref<SvyViewSourceTab> tab = query<SvyViewSourceTab>(view);
    const Text notShown = QuotedText(catalog.FullName()) + " is not shown" +
                          (request.line ? " at line " + FormatLong(*request.line) : Text());
    if (!tab) {
        outcome.Fail(notShown + ": the view tab \"Text\" did not open");
        return;
    }
    const Ref<RichTextBox> box = tab->GetRichTextBox();
    if (!survey) {
        outcome.Fail(notShown + ": the view tab shows survey files only");
    } else if (const std::optional<Text> reported = outcome.ReportedSince(opening)) {
        outcome.Fail(notShown + ": " + *reported);
    }
    // The user may go on in the tab whatever it shows; each action tells its own outcome.
    // A text that cannot be found as typed leaves the file as it is: nothing is saved either.
    const std::optional<SearchTexts> texts = request.find ? TextsMeeting(request, box->Text(), outcome) : std::nullopt;
    const bool refused = request.find && !texts;
    if (texts) FindAndReplace(*tab, request, *texts, outcome);
    if (request.save && !refused) Save(*tab, outcome);
    PrintBox(out, *tab, *catalog.Application());
}

}  // namespace tesl
