/*
 * Splits a file's lines into records and turns each into header values or a section. OpenSurvey
 * loops: ReadNextRecord returns one header line or, through ReadBlock, a whole section block, and
 * DispatchRecord parses it before the next is read, so point ids run on in file order. When
 * another section's A01 record ends a block early, nextBlockStart_ carries that line to the next
 * ReadNextRecord. CrossSections, VerticalControls and Gages then answer from sections_.
 */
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
#include <tessaline/readers/txb830/TXB830RecordType.h>
#include <tessaline/readers/txb830/TXB830VerticalControlIterator.h>

namespace tesl {
namespace {

// The line that holds it closes a section block.
const Text kEndOfBlock = "9999999";

}  // namespace

Ref<TXB830Survey> TXB830Survey::Create() { return MakeRef<TXB830Survey>(); }

void TXB830Survey::OpenSurvey(const Text& Filename) {
    RunReading([&] {
        // The same object can open another file: without these resets point ids would run on from
        // the last file, and benchmarks and gages gathered earlier would be returned for the new
        // one.
        currentPID_ = 0;
        sections_.clear();
        benchmarks_.reset();
        gages_.reset();
        nextBlockStart_.reset();
        unclosedSection_.reset();
        BeginReading(Filename, "Tesl.TXB830Survey.OpenSurvey");
        // A blank line cannot end the loop early: ReadBlock adds kBlockLineEnd to every line, so a
        // block it returns is not empty.
        for (Text record = ReadNextRecord(); !record.empty(); record = ReadNextRecord()) {
            DispatchRecord(record);
            if (unclosedSection_) ReportUnclosedBlock();
        }
    });
}

Text TXB830Survey::ReadNextRecord() {
    // This line has already been taken from the file, so it must go first or its section would
    // lose its A01 record.
    if (nextBlockStart_) {
        TextLine first = std::move(*nextBlockStart_);
        nextBlockStart_.reset();
        return ReadBlock(std::move(first));
    }
    std::optional<TextLine> line = File().NextLine();
    if (!line) return {};
    if (line->text.starts_with('T')) {
        // Only header lines are counted here; a block's lines are counted while its section parses
        // them.
        put_LineNumber(LineNumber() + 1);
        return line->text;
    }
    return ReadBlock(std::move(*line));
}

Text TXB830Survey::ReadBlock(TextLine first) {
    // A block of blank lines only (a file ending in an empty line) loses nothing when dropped.
    bool onlyBlanks = TrimBlanks(first.text).empty();
    // The section of the block's first A01 record; a later one of the same section reads in it.
    std::optional<Text> section;
    if (IsSectionLineRecord(first.text)) section = SectionIdOf(first.text);
    StringBuilder block;
    block.Append(first.text, kBlockLineEnd);
    for (;;) {
        std::optional<TextLine> line = File().NextLine();
        if (!line) {
            if (onlyBlanks) return {};
            // LineNumber has not counted this block's lines, so the number comes from the line
            // itself.
            PropogateError(Errors(), Filename(), kErrInvalidDataRecord, SeverityError,
                           "Tesl.TXB830Survey.ReadNextRecord", first.number,
                           "Section block not read: the file ends before the line holding 9999999 that closes it.");
            return {};
        }
        if (IsSectionLineRecord(line->text)) {
            Text id = SectionIdOf(line->text);
            // A block with no A01 record so far takes the id of this one. With "12" set, another
            // A01 record of "12" is appended, while one of "13" ends the block and is held back
            // for the next.
            if (section && id != *section) {
                unclosedSection_ = std::move(*section);
                nextBlockStart_ = std::move(line);
                return block.ToString();
            }
            section = std::move(id);
        }
        onlyBlanks = onlyBlanks && TrimBlanks(line->text).empty();
        block.Append(line->text, kBlockLineEnd);
        if (line->text.find(kEndOfBlock) != Text::npos) return block.ToString();
    }
}

// Needs nextBlockStart_ still set, so it must run before the next ReadNextRecord moves it out.
void TXB830Survey::ReportUnclosedBlock() {
    PropogateError(Errors(), Filename(), kErrInvalidDataRecord, SeverityError, "Tesl.TXB830Survey.ReadNextRecord",
                   nextBlockStart_->number,
                   "Section block not closed: the A01 record of section \"" + SectionIdOf(nextBlockStart_->text) +
                       "\" comes before the line holding 9999999 that closes section \"" + *unclosedSection_ + "\".");
    unclosedSection_.reset();
}

void TXB830Survey::DispatchRecord(const Text& record) {
    const Text trimmed = WithoutTrailingBlanks(record);
    const bool oneLine = trimmed.find(kBlockLineEnd) == Text::npos;
    // A T04 line that ReadHeaderRecord does not take is passed over here and makes no section.
    if (oneLine && (ReadHeaderRecord(trimmed, "Tesl.TXB830Survey.DispatchRecord") || trimmed.starts_with("T04"))) {
        return;
    }
    auto section = TXB830CrossSection::Create();
    section->InitCrossSection(trimmed, Ref<TXB830Survey>(std::static_pointer_cast<TXB830Survey>(shared_from_this())));
    // Kept even when it has no points, since its benchmark and gage still count; CrossSections
    // leaves such sections out.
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
    // Iterators from repeated calls walk this one cached list, so it must stay unchanged once
    // handed out.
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
