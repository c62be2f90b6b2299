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
    if (AtEndOfFile()) return std::nullopt;
    Text line;
    Reading([&] { std::getline(file_, line); });
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return TextLine{std::move(line), ++lineNumber_};
}

bool LineReader::AtEndOfFile() {
    return Reading([&] { return file_.peek() == std::ifstream::traits_type::eof(); });
}

}  // namespace tesl
