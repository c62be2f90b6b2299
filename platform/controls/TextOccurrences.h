#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include <tessaline/platform/automation/Export.h>

namespace tesl TESL_API {

// How the rich-text box's Find compares a text with the box's: byte for byte under match
// case, else ignoring the case of the Windows-1252 letters.
//
// Walks the occurrences of a pattern that lie wholly inside a range of a text, left to right,
// overlapping ones too, in one scan: the whole walk takes time linear in the range and the
// pattern, however the two overlap themselves. An empty pattern has no occurrence. The text
// and the pattern must outlive the walk.
class TESL_API TextOccurrences {
public:
    TextOccurrences(std::string_view text, std::string_view pattern, bool matchCase, std::size_t from,
                    std::size_t to);

    // Where the next occurrence starts; none once the range is walked.
    std::optional<std::size_t> Next();

private:
    unsigned char Fold(char c) const { return fold_[static_cast<unsigned char>(c)]; }
    void SkipToFirst();

    std::string_view text_;
    std::string_view pattern_;
    // What each byte is compared as: itself, or its capital.
    const unsigned char* fold_;
    std::size_t at_;
    std::size_t to_;
    // Whether the pattern's first byte is the only one that compares as it does.
    bool firstAlone_ = false;
    // How much of the pattern the text before at_ ends with.
    std::size_t matched_ = 0;
    // For each prefix of the pattern, its longest proper prefix that is also its suffix.
    std::vector<std::size_t> borders_;
};

// A letter, a digit or the underscore: what Find's whole word may not have right before or
// after a match.
bool IsWordCharacter(char c);

}  // namespace tesl
