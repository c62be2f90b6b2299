#pragma once
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// The survey areas of a QJ file: #A01 declares an area, #A02 opens a hole in it and #A03 an
// island in that hole; the points of the data blocks that follow go to the ring opened last.

// #A: survey areas, their holes (#A02) and islands (#A03). A hole, island or description
// record with no open area is refused, and leaves no feature open.
void DispatchArea(const QJRecordContext& context, const Text& code, const Text& text);

// Gives a data line's point to the open area's current ring: its island, its hole or its
// exterior. A point outside the ring that must hold it is reported with its line, and the
// rest of that ring is skipped.
void AddAreaPoint(const QJRecordContext& context, QJSurveyArea& area, const Ref<QJSurveyPoint>& point,
                  std::string_view line);

}  // namespace tesl
