#include <tessaline/core/files/LineReader.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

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
// A search answer that no buffer position can be: the piece is new.
constexpr std::size_t kNotSearched = std::numeric_limits<std::size_t>::max();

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
        const char* const bytes = buffer_.get();
        const std::size_t lf = NextOf('\n', nextLF_);
        const std::size_t cr = NextOf('\r', nextCR_);
        const std::size_t lineEnd = std::min(lf, cr);
        if (lineEnd < end_) {
            line.text.append(bytes + begin_, bytes + lineEnd);
            begin_ = lineEnd + 1;
            if (lineEnd == cr) {
                if (begin_ == end_) {
                    lineEndOpen_ = true;
                } else if (bytes[begin_] == '\n') {
                    ++begin_;
                }
            }
            break;
        }
        // The line goes on in the next piece, or is the file's last, without a line end.
        line.text.append(bytes + begin_, bytes + end_);
        if (!Fill()) break;
    }
    if (lineNumber_ < std::numeric_limits<Long>::max()) ++lineNumber_;
    line.number = lineNumber_;
    return true;
}

bool LineReader::AtEndOfFile() { return begin_ == end_ && !Fill(); }

bool LineReader::Fill() {
    do {
        begin_ = 0;
        end_ = 0;
        nextLF_ = kNotSearched;
        nextCR_ = kNotSearched;
        const std::streamsize read = Reading(
            [&] { return file_.rdbuf()->sgetn(buffer_.get(), static_cast<std::streamsize>(kBufferBytes)); });
        end_ = static_cast<std::size_t>(std::max<std::streamsize>(read, 0));
        if (end_ == 0) return false;
        if (std::exchange(lineEndOpen_, false) && buffer_[0] == '\n') begin_ = 1;
    } while (begin_ == end_);
    return true;
}

std::size_t LineReader::NextOf(char c, std::size_t& found) {
    if (found >= begin_ && found <= end_) return found;
    const char* const start = buffer_.get() + begin_;
    const void* const at = std::memchr(start, c, end_ - begin_);
    found = at ? static_cast<std::size_t>(static_cast<const char*>(at) - buffer_.get()) : end_;
    return found;
}

}  // namespace tesl
