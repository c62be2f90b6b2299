#include <tessaline/readers/traverse/TraverseGroupLines.h>

#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/platform/automation/Conversions.h>

namespace tesl {
namespace {

// The columns of a group's first line that name its point: the id in parentheses and the
// point's other name.
constexpr Long kTraversePointNameColumns = 45;

std::string_view WithoutLeadingBlanks(std::string_view line) {
    const std::size_t start = line.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view{} : line.substr(start);
}

}  // namespace

bool IsTraverseGroupSeparator(std::string_view line) {
    return TrimBlanks(line).find_first_not_of('-') == std::string_view::npos;
}

bool OpensWithTraversePointId(std::string_view line) {
    const std::string_view text = WithoutLeadingBlanks(line);
    const std::size_t close = text.find(')');
    if (text.empty() || text.front() != '(' || close == std::string_view::npos) return false;
    const std::string_view id = TrimBlanks(text.substr(1, close - 1));
    return !id.empty() && id.find_first_not_of("0123456789") == std::string_view::npos;
}

Text QuotedTraversePointName(std::string_view line) {
    return QuoteField(GetFixedField(Text(WithoutLeadingBlanks(line)), 1, kTraversePointNameColumns));
}

}  // namespace tesl
