#include <tessaline/core/files/LineReader.h>

#include <new>

#include <tessaline/core/files/OpenForReading.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

namespace {

// Runs a read of the stream. The stream raises instead of only marking itself bad, since it
// marks running out of memory on the way just like a failed read: that one passes on as it
// is, and any other failure is the file's.
template <class Read>
auto Reading(Read&& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        RaiseRuntimeError(PathFileAccessError);
    }
}

}  // namespace

LineReader::LineReader(const Text& path) : file_(OpenForReading(path)) { file_.exceptions(std::ios::badbit); }

std::optional<TextLine> LineReader::NextLine() {
    TextLine line;
    if (!NextLine(line)) return std::nullopt;
    return line;
}

bool LineReader::NextLine(TextLine& line) {
    if (AtEndOfFile()) return false;
    Reading([&] { std::getline(file_, line.text); });
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    line.number = ++lineNumber_;
    return true;
}

bool LineReader::AtEndOfFile() {
    return Reading([&] { return file_.peek() == std::ifstream::traits_type::eof(); });
}

}  // namespace tesl
