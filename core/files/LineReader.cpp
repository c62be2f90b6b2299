#include <tessaline/core/files/LineReader.h>

#include <tessaline/core/files/OpenForReading.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

LineReader::LineReader(const Text& path) : file_(OpenForReading(path)) {}

std::optional<TextLine> LineReader::NextLine() {
    if (AtEndOfFile()) return std::nullopt;
    Text line;
    std::getline(file_, line);
    if (file_.bad()) RaiseRuntimeError(PathFileAccessError);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return TextLine{std::move(line), ++lineNumber_};
}

bool LineReader::AtEndOfFile() {
    const bool atEnd = file_.peek() == std::ifstream::traits_type::eof();
    if (file_.bad()) RaiseRuntimeError(PathFileAccessError);
    return atEnd;
}

}  // namespace tesl
