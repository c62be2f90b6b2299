#pragma once
#include <string_view>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A line of blanks alone, or of dashes with blanks at most around them: the spacing and rules
// a report puts after a point group, which cost no point wherever they fall.
bool IsTraverseGroupSeparator(std::string_view line);

// Whether the line opens, after anything that shows as blank (spaces, tabs, no-break spaces),
// with a point id in parentheses: a point group's first line, whether or not it is written in
// the columns a point header takes, and whether or not its parenthesis is closed. A point id is
// digits, as many as written, or three letters and digits, the width of a header's id; blanks
// may stand around it. Without its closing parenthesis, a blank or the line's end follows the
// id and no parenthesis later on the line closes the one that opens it, so words in
// parentheses, as a summary writes them, open no group.
bool OpensWithTraversePointId(std::string_view line);

// The point a group's first line names (its id in parentheses and its other name), as a
// message quotes it.
Text QuotedTraversePointName(std::string_view line);

}  // namespace tesl
