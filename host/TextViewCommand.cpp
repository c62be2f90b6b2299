#include <tessaline/host/TextViewCommand.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include <tessaline/catalogui/ArcCatalogNavigator.h>
#include <tessaline/catalogui/CatalogUIGuids.h>
#include <tessaline/catalogui/SvyViewSourceTab.h>
#include <tessaline/catalogui/frmSearchReplace.h>
#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/host/PrintedValues.h>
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

void Search(SvyViewSourceTab& tab, const ViewRequest& request) {
    frmTextView& form = *tab.Form();
    // Replacing needs the edit session; the user opens it before asking.
    if (request.replace) StartEditing(form);
    form.rtbContents().KeyPress(kCtrlF);
    const Ref<frmSearchReplace> window = form.SearchReplace();
    if (!window) return;
    if (!request.replace) {
        window->txtFindWhat().Type(*request.find);
        window->cmdFindNext().Click();
        return;
    }
    window->tbSearch().Click(2);
    window->txtFindWhat().Type(*request.find);
    window->txtReplaceWith().Type(*request.replace);
    if (request.all) {
        window->cmdReplaceAll().Click();
    } else {
        // Replace takes the occurrence selected: find it first.
        window->cmdFindNext().Click();
        window->cmdReplace().Click();
    }
}

// What the find window says when a find, a Replace or a Replace All finds nothing.
constexpr std::string_view kNotFound = "Tessaline has finished searching the document.  The search item was not found";

// What the user asked for happened unless the find window said it found nothing.
void FindAndReplace(SvyViewSourceTab& tab, const ViewRequest& request, Outcome& outcome) {
    const std::size_t mark = outcome.ReportMark();
    Search(tab, request);
    for (const FiledReport& report : outcome.ReportsSince(mark)) {
        if (report.text != kNotFound) continue;
        outcome.Fail(QuotedText(*request.find) + " was not found" + (request.replace ? ", nothing was replaced" : ""));
        return;
    }
}

// Save Edits; the tab reports a save that did not succeed and returns normally.
void Save(SvyViewSourceTab& tab, Outcome& outcome) {
    const std::size_t mark = outcome.ReportMark();
    StartEditing(*tab.Form());
    tab.Form()->cmdSaveEdits().Click();
    if (const std::optional<Text> reported = outcome.ReportedSince(mark)) {
        outcome.Fail("the text was not saved: " + *reported);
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
    HostCatalog catalog(request.file);
    if (request.line) {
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
    tab->GetRichTextBox();
    if (const std::optional<Text> reported = outcome.ReportedSince(opening)) {
        outcome.Fail(notShown + ": " + *reported);
    } else if (!IsValidSurveyFile(catalog.FullName())) {
        outcome.Fail(notShown + ": the view tab shows survey files only");
    }
    // The user may go on in the tab whatever it shows; each action tells its own outcome.
    if (request.find) FindAndReplace(*tab, request, outcome);
    if (request.save) Save(*tab, outcome);
    PrintBox(out, *tab, *catalog.Application());
}

}  // namespace tesl
