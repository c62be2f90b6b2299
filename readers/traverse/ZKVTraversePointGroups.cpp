#include <tessaline/readers/traverse/ZKVTraverse.h>

#include <optional>
#include <utility>
#include <vector>

#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/files/LineReader.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/traverse/TraverseGroupLines.h>
#include <tessaline/readers/traverse/ZKVTraversePoint.h>

namespace tesl {
namespace {

// A line of text where a point group should start, as its report would quote it.
struct HeldTraverseLine {
    Long number;
    Text quoted;
    // A point group's first line out of its columns or unclosed: the point it names, quoted;
    // empty for any other text.
    Text unreadPoint;
};

HeldTraverseLine HoldTraverseLine(const TextLine& line) {
    return {line.number, QuoteLine(TrimBlanks(line.text)),
            OpensWithTraversePointId(line.text) ? QuotedTraversePointName(line.text) : Text{}};
}

}  // namespace

// Whether a line of text where a group should start is a note or the start of the summary is
// known only at the next group start or the end of the file, so such lines are held until then:
// each line is read once.
void ZKVTraverse::ReadPointGroups(LineReader& file) {
    const Ref<IMonitor> self(shared_from_this());
    std::vector<HeldTraverseLine> held;
    TextLine line;
    while (file.NextLine(line)) {
        if (IsTraverseGroupSeparator(line.text)) continue;
        if (!ZKVTraversePoint::IsPointHeader(line.text)) {
            held.push_back(HoldTraverseLine(line));
            continue;
        }
        for (const HeldTraverseLine& note : held) {
            put_LineNumber(note.number);
            AppendError("Unrecognized line between traverse point groups : " + note.quoted);
        }
        held.clear();
        // A group whose separator is missing gives back the next group's first line.
        for (std::optional<TextLine> header = std::move(line); header;) {
            const TextLine first = std::move(*header);
            header.reset();
            auto point = ZKVTraversePoint::Create();
            if (point->InitFromFileHandle(self, first, file, header)) points_->push_back(point);
        }
    }
    // After the last group stands the report's summary, read without a word; but a point group
    // whose first line is out of its columns or unclosed is no summary, and its point is missing.
    for (const HeldTraverseLine& text : held) {
        if (text.unreadPoint.empty()) continue;
        put_LineNumber(text.number);
        AppendError("Traverse point group not read, its first line is no point header : " + text.unreadPoint);
    }
}

}  // namespace tesl
