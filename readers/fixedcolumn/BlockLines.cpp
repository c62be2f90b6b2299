/*
 * Cuts a block of text into its lines.
 */
#include <tessaline/readers/fixedcolumn/BlockLines.h>

namespace tesl {

std::vector<Text> SplitBlockLines(const Text& block) {
    std::vector<Text> lines;
    std::size_t start = 0;
    for (std::size_t end = block.find(kBlockLineEnd); end != Text::npos; end = block.find(kBlockLineEnd, start)) {
        lines.push_back(block.substr(start, end - start));
        // Steps over both characters of the line end; two line ends in a row therefore give an
        // empty line.
        start = end + kBlockLineEnd.size();
    }
    return lines;
}

}  // namespace tesl
