#include <tessaline/readers/traverse/ZKVTraverse.h>

#include <string_view>
#include <vector>

#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/files/LineReader.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/traverse/ZKVTraversePoint.h>

namespace tesl {
namespace {

// A line of blanks alone, or of dashes with blanks at most around them: the spacing and rules
// a report puts between point groups, which cost no point wherever they fall.
bool SeparatesTraverseGroups(std::string_view line) {
    const std::string_view text = TrimBlanks(line);
    return text.find_first_not_of('-') == std::string_view::npos;
}

// A line of text where a point group should start, as its report would quote it.
struct HeldTraverseLine {
    Long number;
    Text quoted;
};

}  // namespace

// Whether a line of text where a group should start is a note or the start of the summary is
// known only at the next group start or the end of the file, so such lines are held until then:
// each line is read once.
void ZKVTraverse::ReadPointGroups(LineReader& file) {
    const Ref<IMonitor> self(shared_from_this());
    std::vector<HeldTraverseLine> held;
    TextLine line;
    while (file.NextLine(line)) {
        if (SeparatesTraverseGroups(line.text)) continue;
        if (!ZKVTraversePoint::IsPointHeader(line.text)) {
            held.push_back({line.number, QuoteLine(TrimBlanks(line.text))});
            continue;
        }
        for (const HeldTraverseLine& note : held) {
            put_LineNumber(note.number);
            AppendError("Unrecognized line between traverse point groups : " + note.quoted);
        }
        held.clear();
        auto point = ZKVTraversePoint::Create();
        if (point->InitFromFileHandle(self, line, file)) points_->push_back(point);
    }
}

}  // namespace tesl
