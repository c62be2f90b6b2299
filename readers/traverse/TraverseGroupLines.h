#pragma once
#include <string_view>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A line of blanks alone, or of dashes with blanks at most around them: the spacing and rules
// a report puts after a point group, which cost no point wherever they fall.
bool IsTraverseGroupSeparator(std::string_view line);

// Whether the line opens, after any blanks, with a point id (digits, blanks around them
// allowed) in parentheses: a point group's first line, whether or not it is written in the
// columns a point header takes.
bool OpensWithTraversePointId(std::string_view line);

// The point a group's first line names (its id in parentheses and its other name), as a
// message quotes it.
Text QuotedTraversePointName(std::string_view line);

}  // namespace tesl
