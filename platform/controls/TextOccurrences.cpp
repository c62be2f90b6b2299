#include <tessaline/platform/controls/TextOccurrences.h>

#include <algorithm>
#include <cstring>

#include <tessaline/platform/automation/CodePage.h>

namespace tesl {
namespace {

// The first folded piece is small, since a find usually stops at an occurrence soon after its
// start; each next one is twice as large, up to a size that keeps the piece in the cache.
constexpr std::size_t kFirstPiece = 256;
constexpr std::size_t kLargestPiece = std::size_t{64} << 10;

}  // namespace

TextOccurrences::TextOccurrences(std::string_view text, std::string_view pattern, bool matchCase,
                                 std::size_t from, std::size_t to)
    : text_(text),
      pattern_(matchCase ? Text(pattern) : FoldCase(pattern)),
      at_(from),
      to_(std::min(to, text.size())),
      pieceSize_(kFirstPiece) {
    if (pattern_.empty()) {
        at_ = to_;
        return;
    }
    if (matchCase) compared_ = text_.substr(0, to_);
    borders_.assign(pattern_.size(), 0);
    for (std::size_t i = 1, border = 0; i < pattern_.size(); ++i) {
        while (border > 0 && pattern_[i] != pattern_[border]) border = borders_[border - 1];
        if (pattern_[i] == pattern_[border]) ++border;
        borders_[i] = border;
    }
}

std::optional<std::size_t> TextOccurrences::Next() {
    while (Reach()) {
        if (matched_ == 0 && !SkipToFirst()) continue;
        const char c = compared_[at_++ - comparedFrom_];
        while (matched_ > 0 && c != pattern_[matched_]) matched_ = borders_[matched_ - 1];
        if (c == pattern_[matched_]) ++matched_;
        if (matched_ == pattern_.size()) {
            matched_ = borders_[matched_ - 1];
            return at_ - pattern_.size();
        }
    }
    return std::nullopt;
}

bool TextOccurrences::Reach() {
    if (at_ >= to_) return false;
    if (at_ < comparedFrom_ + compared_.size()) return true;
    const std::size_t end = at_ + std::min(pieceSize_, to_ - at_);
    FoldCase(text_, at_, end, folded_);
    compared_ = folded_;
    comparedFrom_ = at_;
    pieceSize_ = std::min(pieceSize_ * 2, kLargestPiece);
    return true;
}

// Nothing is matched yet: only a byte that compares as the pattern's first can start a match,
// and memchr finds it far quicker than a byte at a time.
bool TextOccurrences::SkipToFirst() {
    const char* const start = compared_.data() + (at_ - comparedFrom_);
    const std::size_t left = compared_.size() - (at_ - comparedFrom_);
    const void* found = std::memchr(start, pattern_[0], left);
    at_ += found ? static_cast<std::size_t>(static_cast<const char*>(found) - start) : left;
    return found != nullptr;
}

bool IsWordCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return IsLetter1252(byte) || (byte >= '0' && byte <= '9') || byte == '_';
}

bool IsWordCharacterAt(std::string_view text, std::size_t position) {
    return IsWordCharacter(static_cast<char>(CharacterIn1252(text, position)));
}

}  // namespace tesl
