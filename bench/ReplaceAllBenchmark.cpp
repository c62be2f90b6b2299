// Replace All in the catalog's text tab, as a user runs it from the find and replace window
// in an edit session: n replacements in a survey text of n lines (",GS" once a line), and
// 10^5 in one line of 1 MB. Each run replaces every ",GS" by ",GX" or back, so the text keeps
// its size. Time must grow with the text and the replacements, not with their product.
// Reported per case: replacements per second and the size of the text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/SurveyFiles.h"
#include "bench/SurveyText.h"
#include <tessaline/catalogui/CatalogUIGuids.h>
#include <tessaline/catalogui/SvyViewSourceTab.h>
#include <tessaline/catalogui/frmSearchReplace.h>
#include <tessaline/catalogui/frmTextView.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/catalog/GxApplication.h>
#include <tessaline/platform/catalog/GxObject.h>
#include <tessaline/platform/catalog/RunningApplications.h>
#include <tessaline/platform/system/RecordingServices.h>
#include <tessaline/platform/system/UID.h>

namespace tesl {
namespace {

constexpr Long kCtrlF = 6;

struct ReplaceText {
    Text path;
    Long replacements;
    std::size_t bytes;
};

using ReplaceTextWriter = SurveyFiles<ReplaceText>::Writer;

// A shot a line, each with the code GS.
ReplaceText WriteShotLines(const Text& folder, Long lines) {
    SurveyText out;
    for (Long p = 1; p <= lines; ++p) out.Add("%d,%.2f,%.2f,%.2f,GS", p, 3000000.0 + 10.0 * p, 500000.0, 11.5);
    const Text path = folder + "/LINES" + std::to_string(lines) + ".qj";
    out.WriteTo(path);
    return {path, lines, out.Size()};
}

// One line of ten bytes an occurrence.
ReplaceText WriteOneLine(const Text& folder, Long occurrences) {
    Text line;
    for (Long i = 0; i < occurrences; ++i) line += Formatted("%07d,GS", i);
    SurveyText out;
    out.AddLine(line);
    const Text path = folder + "/LINE" + std::to_string(occurrences) + ".qj";
    out.WriteTo(path);
    return {path, occurrences, out.Size()};
}

// The catalog with the file selected and shown in the text tab, an edit session open and the
// find and replace window opened with Ctrl+F. Message boxes are answered No, so the edits are
// not saved when the catalog closes.
class TextTab {
public:
    explicit TextTab(const Text& path) {
        services_->AnswerWith(vbNo);
        InstallServices(services_);
        const std::filesystem::path full(path);
        const Ref<GxObject> root = GxObject::Create("Catalog");
        const Ref<GxObject> folder = GxObject::Create(full.parent_path().string(), root);
        const Ref<GxObject> file = GxObject::Create(path, folder, {Guid::Parse(guids::IID_ViewSourceTarget)});
        for (const Ref<GxObject>& object : {root, folder, file}) application_->Objects()->Add(object);
        tab_ = SvyViewSourceTab::Create();
        application_->AddView(tab_);
        CurrentRunningApplications().Add(application_);
        application_->Selection()->SetLocation(file, nullptr);
        application_->put_ViewClassID(UID::Create(Text(guids::ProgID_SvyViewSourceTab)));
        frmTextView& form = *tab_->Form();
        form.cmdStartEditing().Click();
        form.rtbContents().KeyPress(kCtrlF);
        window_ = form.SearchReplace();
    }
    ~TextTab() {
        application_->Shutdown();
        InstallServices(nullptr);
    }
    TextTab(const TextTab&) = delete;
    TextTab& operator=(const TextTab&) = delete;

    // The message that ends Replace All.
    Text ReplaceAll(const Text& findText, const Text& replaceText) {
        window_->SurveyTextReplaceAll(findText, replaceText);
        return services_->MessageBoxes().empty() ? Text() : services_->MessageBoxes().back().prompt;
    }

private:
    std::shared_ptr<RecordingServices> services_ = std::make_shared<RecordingServices>();
    Ref<GxApplication> application_ = GxApplication::Create();
    Ref<SvyViewSourceTab> tab_;
    Ref<frmSearchReplace> window_;
};

void BM_ReplaceAll(benchmark::State& state, ReplaceTextWriter writer) {
    const ReplaceText& text = Files<ReplaceText>().Get(writer, static_cast<Long>(state.range(0)));
    TextTab tab(text.path);
    const Text expected =
        "Tessaline has finished its search of the document and has made " + FormatLong(text.replacements) +
        " replacements.";
    if (tab.ReplaceAll(",GS", ",GX") != expected) {
        state.SkipWithError("Replace All made the wrong number of replacements");
        return;
    }
    bool back = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(back ? tab.ReplaceAll(",GX", ",GS") : tab.ReplaceAll(",GS", ",GX"));
        back = !back;
    }
    using benchmark::Counter;
    state.counters["replacements/s"] = Counter(text.replacements, Counter::kIsIterationInvariantRate);
    state.counters["text_MB"] = Counter(static_cast<double>(text.bytes) / 1e6);
}

BENCHMARK_CAPTURE(BM_ReplaceAll, lines, WriteShotLines)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceAll, one_line, WriteOneLine)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesl
