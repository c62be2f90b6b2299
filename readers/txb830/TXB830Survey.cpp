#include <tessaline/readers/txb830/TXB830Survey.h>

#include <memory>
#include <optional>
#include <utility>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/PropogateError.h>
#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/text/StringBuilder.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/entities/QJGageIterator.h>
#include <tessaline/readers/entities/QJProfileCenterlineIterator.h>
#include <tessaline/readers/fixedcolumn/BlockLines.h>
#include <tessaline/readers/txb830/TXB830CrossSectionIterator.h>
#include <tessaline/readers/txb830/TXB830VerticalControlIterator.h>

namespace tesl {
namespace {

// The line that holds it closes a section block.
const Text kEndOfBlock = "9999999";

}  // namespace

Ref<TXB830Survey> TXB830Survey::Create() { return MakeRef<TXB830Survey>(); }

void TXB830Survey::OpenSurvey(const Text& Filename) {
    RunReading([&] {
        currentPID_ = 0;
        sections_.clear();
        benchmarks_.reset();
        gages_.reset();
        BeginReading(Filename, "Tesl.TXB830Survey.OpenSurvey");
        for (Text record = ReadNextRecord(); !record.empty(); record = ReadNextRecord()) DispatchRecord(record);
    });
}

Text TXB830Survey::ReadNextRecord() {
    std::optional<TextLine> line = File().NextLine();
    if (!line) return {};
    if (line->text.starts_with('T')) {
        put_LineNumber(LineNumber() + 1);
        return line->text;
    }
    const Long firstLine = line->number;
    // A block of blank lines only (a file ending in an empty line) loses nothing when dropped.
    bool onlyBlanks = TrimBlanks(line->text).empty();
    StringBuilder block;
    block.Append(line->text, kBlockLineEnd);
    do {
        line = File().NextLine();
        if (!line) {
            if (onlyBlanks) return {};
            PropogateError(Errors(), Filename(), kErrInvalidDataRecord, SeverityError,
                           "Tesl.TXB830Survey.ReadNextRecord", firstLine,
                           "Section block not read: the file ends before the line holding 9999999 that closes it.");
            return {};
        }
        onlyBlanks = onlyBlanks && TrimBlanks(line->text).empty();
        block.Append(line->text, kBlockLineEnd);
    } while (line->text.find(kEndOfBlock) == Text::npos);
    return block.ToString();
}

void TXB830Survey::DispatchRecord(const Text& record) {
    const Text trimmed = WithoutTrailingBlanks(record);
    if (ReadHeaderRecord(trimmed, "Tesl.TXB830Survey.DispatchRecord") || trimmed.starts_with("T04")) return;
    auto section = TXB830CrossSection::Create();
    section->InitCrossSection(trimmed, Ref<TXB830Survey>(std::static_pointer_cast<TXB830Survey>(shared_from_this())));
    sections_.push_back(section);
}

Ref<ICrossSectionIterator> TXB830Survey::CrossSections() {
    auto sections = TXB830CrossSectionIterator::Create();
    sections->InitCrossSections(sections_);
    return sections;
}

Ref<IProfileCenterlineIterator> TXB830Survey::ProfileCenterlines() { return QJProfileCenterlineIterator::Create(); }

Ref<IVerticalControlIterator> TXB830Survey::VerticalControls() {
    if (!benchmarks_) {
        benchmarks_ = GatherDistinct<IVerticalControl, QJVerticalControl>(
            sections_,
            [](const Ref<TXB830CrossSection>& section) { return query<QJVerticalControl>(section->Benchmark()); });
    }
    WarnOfDuplicates(benchmarks_->duplicates, "Duplicate Benchmark");
    auto benchmarks = TXB830VerticalControlIterator::Create();
    benchmarks->InitVerticalControls2(benchmarks_->items);
    return benchmarks;
}

Ref<IGageIterator> TXB830Survey::Gages() {
    if (!gages_) {
        gages_ = GatherDistinct<QJGage, QJGage>(
            sections_, [](const Ref<TXB830CrossSection>& section) { return section->SectionGage(); });
    }
    WarnOfDuplicates(gages_->duplicates, "Duplicate Gage");
    auto gages = QJGageIterator::Create();
    gages->InitGages(*gages_->items);
    return gages;
}

void TXB830Survey::WarnOfDuplicates(Long duplicates, const Text& message) {
    for (Long k = 0; k < duplicates; ++k) {
        ReportError(kErrInvalidDataRecord, SeverityWarning, "Tesl.QJSurvey.AddNoDuplicate", message);
    }
}

}  // namespace tesl
