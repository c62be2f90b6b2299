#include <tessaline/core/files/LineReader.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <new>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// DOS programs and `copy /b` end a file with Ctrl-Z.
constexpr char kDosEndMark = '\x1A';

bool IsLineEndByte(char c) { return c == '\r' || c == '\n'; }

// Where the first CR or LF of the bytes lies, or their count when they hold neither. One pass
// looks for both, sixteen bytes at a time where the processor has the instructions for it:
// a search for each made the lines of a CR LF file a quarter slower to read.
std::size_t FirstLineEnd(const char* bytes, std::size_t count) {
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; at + 16 <= count; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if (found != 0) return at + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(found)));
    }
#endif
    while (at < count && !IsLineEndByte(bytes[at])) ++at;
    return at;
}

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
        const std::size_t lineEnd = begin_ + FirstLineEnd(bytes + begin_, end_ - begin_);
        if (lineEnd < end_) {
            line.text.append(bytes + begin_, bytes + lineEnd);
            begin_ = lineEnd + 1;
            if (bytes[lineEnd] == '\r') {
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
    if (!line.text.empty() && line.text.back() == kDosEndMark && AtEndOfFile()) {
        line.text.pop_back();
        // A mark on a line of its own was that line's only byte: the file ends before it.
        if (line.text.empty()) return false;
    }
    if (lineNumber_ < std::numeric_limits<Long>::max()) ++lineNumber_;
    line.number = lineNumber_;
    return true;
}

bool LineReader::AtEndOfFile() { return begin_ == end_ && !Fill(); }

Utf16Order LineReader::Utf16ByteOrder() {
    AtEndOfFile();
    return utf16_;
}

bool LineReader::Fill() {
    if (utf16_ != Utf16Order::NotUtf16) return false;
    do {
        begin_ = 0;
        end_ = 0;
        const std::streamsize read = Reading(
            [&] { return file_.rdbuf()->sgetn(buffer_.get(), static_cast<std::streamsize>(kBufferBytes)); });
        end_ = static_cast<std::size_t>(std::max<std::streamsize>(read, 0));
        if (end_ == 0) return false;
        if (std::exchange(lineEndOpen_, false) && buffer_[0] == '\n') begin_ = 1;
        if (std::exchange(atStart_, false) && !ReadStartMark()) return false;
    } while (begin_ == end_);
    return true;
}

bool LineReader::ReadStartMark() {
    // The first piece holds the file's first bytes whole, or the file is shorter than the mark.
    const std::string_view start(buffer_.get(), end_);
    if (start.starts_with("\xEF\xBB\xBF")) {
        begin_ = 3;
    } else if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) {
        utf16_ = start.front() == '\xFF' ? Utf16Order::LittleEndian : Utf16Order::BigEndian;
        end_ = 0;
        return false;
    }
    return true;
}

}  // namespace tesl
