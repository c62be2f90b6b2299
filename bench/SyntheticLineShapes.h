#pragma once
#include <tessaline/platform/automation/Types.h>

#include "bench/SyntheticSurvey.h"

namespace tesl {

// QJ surveys of about the given number of lines (the survey's and its baseline's together)
// whose geometry is one shape that a line's stationing must handle without slowing down
// more than the file grows. Each reads without problems; the baseline, where there is one,
// lies beside the survey.

// One cross section whose points come in the file with their stations along the range line
// falling to the middle point and rising again, each station twice: the order that makes the
// key sort's middle pivot the smallest key of every range. With a baseline, the baseline
// crosses the section, so the survey's update lists the points once more.
SyntheticSurvey WriteVShapedSection(const Text& folder, Long lines);
SyntheticSurvey WriteVShapedSectionWithBaseline(const Text& folder, Long lines);

// A straight profile of all the lines running past a baseline of one point beside its
// middle: the profile points' distances from that point fall and rise again.
SyntheticSurvey WriteProfilePastOnePointBaseline(const Text& folder, Long lines);

// A straight baseline of all the lines and one cross section crossing it in the middle.
SyntheticSurvey WriteSectionAcrossLongBaseline(const Text& folder, Long lines);

// A straight baseline of half the lines, crossed along its length by short cross sections
// that take the other half.
SyntheticSurvey WriteSectionsAlongLongBaseline(const Text& folder, Long lines);

}  // namespace tesl
