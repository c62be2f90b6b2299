#include <tessaline/platform/controls/TextOccurrences.h>

#include <algorithm>
#include <array>
#include <cstring>

#include <tessaline/platform/automation/CodePage.h>

namespace tesl {
namespace {

using FoldTable = std::array<unsigned char, 256>;

FoldTable MakeFoldTable(bool matchCase) {
    FoldTable table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        const auto byte = static_cast<unsigned char>(c);
        table[c] = matchCase ? byte : UpperCase1252(byte);
    }
    return table;
}

const unsigned char* FoldFor(bool matchCase) {
    static const FoldTable exact = MakeFoldTable(true);
    static const FoldTable capitals = MakeFoldTable(false);
    return matchCase ? exact.data() : capitals.data();
}

}  // namespace

TextOccurrences::TextOccurrences(std::string_view text, std::string_view pattern, bool matchCase,
                                 std::size_t from, std::size_t to)
    : text_(text), pattern_(pattern), fold_(FoldFor(matchCase)), at_(from), to_(std::min(to, text.size())) {
    if (pattern_.empty()) {
        at_ = to_;
        return;
    }
    const unsigned char first = Fold(pattern_[0]);
    firstAlone_ = std::count(fold_, fold_ + 256, first) == 1;
    borders_.assign(pattern_.size(), 0);
    for (std::size_t i = 1, border = 0; i < pattern_.size(); ++i) {
        while (border > 0 && Fold(pattern_[i]) != Fold(pattern_[border])) border = borders_[border - 1];
        if (Fold(pattern_[i]) == Fold(pattern_[border])) ++border;
        borders_[i] = border;
    }
}

std::optional<std::size_t> TextOccurrences::Next() {
    while (at_ < to_) {
        if (matched_ == 0) SkipToFirst();
        if (at_ == to_) break;
        const unsigned char c = Fold(text_[at_++]);
        while (matched_ > 0 && c != Fold(pattern_[matched_])) matched_ = borders_[matched_ - 1];
        if (c == Fold(pattern_[matched_])) ++matched_;
        if (matched_ == pattern_.size()) {
            matched_ = borders_[matched_ - 1];
            return at_ - pattern_.size();
        }
    }
    return std::nullopt;
}

// Nothing is matched yet: only a byte that compares as the pattern's first can start a match.
// One that has no other case is found with memchr, which is far quicker than a byte at a time.
void TextOccurrences::SkipToFirst() {
    const unsigned char first = Fold(pattern_[0]);
    if (firstAlone_) {
        const void* found = std::memchr(text_.data() + at_, static_cast<char>(pattern_[0]), to_ - at_);
        at_ = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : to_;
        return;
    }
    while (at_ < to_ && Fold(text_[at_]) != first) ++at_;
}

bool IsWordCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return IsLetter1252(byte) || (byte >= '0' && byte <= '9') || byte == '_';
}

}  // namespace tesl
