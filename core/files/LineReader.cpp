#include <tessaline/core/files/LineReader.h>

#include <algorithm>
#include <cstring>
#include <limits>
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

constexpr std::size_t kBufferBytes = std::size_t{64} << 10;

}  // namespace

LineReader::LineReader(const Text& path)
    : file_(OpenForReading(path)), buffer_(std::make_unique_for_overwrite<char[]>(kBufferBytes)) {
    file_.exceptions(std::ios::badbit);
}

std::optional<TextLine> LineReader::NextLine() {
    TextLine line;
    if (!NextLine(line)) return std::nullopt;
    return line;
}

bool LineReader::NextLine(TextLine& line) {
    if (AtEndOfFile()) return false;
    line.text.clear();
    for (;;) {
        const char* const start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        if (const void* found = std::memchr(start, '\n', available)) {
            const char* const lineEnd = static_cast<const char*>(found);
            line.text.append(start, lineEnd);
            begin_ += static_cast<std::size_t>(lineEnd - start) + 1;
            break;
        }
        // The line goes on in the next piece, or is the file's last, without a line end.
        line.text.append(start, available);
        if (!Fill()) break;
    }
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    if (lineNumber_ < std::numeric_limits<Long>::max()) ++lineNumber_;
    line.number = lineNumber_;
    return true;
}

bool LineReader::AtEndOfFile() { return begin_ == end_ && !Fill(); }

bool LineReader::Fill() {
    begin_ = 0;
    end_ = 0;
    const std::streamsize read =
        Reading([&] { return file_.rdbuf()->sgetn(buffer_.get(), static_cast<std::streamsize>(kBufferBytes)); });
    end_ = static_cast<std::size_t>(std::max<std::streamsize>(read, 0));
    return end_ > 0;
}

}  // namespace tesl
