/*
 * Cuts by bytes: with limit 200, 201 bytes become 200 plus three dots.
 */
#include <tessaline/core/errors/Quoted.h>

namespace tesl {

Text Quoted(std::string_view content, std::size_t limit) {
    if (content.size() <= limit) return Text(content);
    Text quoted(content.substr(0, limit));
    quoted += "...";
    return quoted;
}

}  // namespace tesl
