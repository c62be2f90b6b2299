#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// How the rich-text box's Find compares a text with the box's: byte for byte under match
// case, else both folded by FoldCase, so a letter matches its other case and a UTF-8
// character only itself or its other case.
//
// Walks the occurrences of a pattern that lie wholly inside a range of a text, left to right,
// overlapping ones too, in one scan: the whole walk takes time linear in the range and the
// pattern, however the two overlap themselves. Ignoring case, the text is folded a piece at a
// time just ahead of the scan, the pieces growing as it goes on, so a walk stopped at an
// early occurrence folds little more than it scanned. An empty pattern has no occurrence. The
// text must outlive the walk.
class TESL_API TextOccurrences {
public:
    TextOccurrences(std::string_view text, std::string_view pattern, bool matchCase, std::size_t from,
                    std::size_t to);

    // Where the next occurrence starts; none once the range is walked.
    std::optional<std::size_t> Next();

private:
    // The bytes compared from at_ on are in compared_; false when none is left in it.
    bool Reach();
    // Moves at_ to the next byte of compared_ that compares as the pattern's first; false, at_
    // past compared_, when it holds none.
    bool SkipToFirst();

    std::string_view text_;
    // The pattern as the text's bytes are compared with it.
    Text pattern_;
    std::size_t at_;
    std::size_t to_;
    // The text's bytes as compared, from comparedFrom_ on: the text itself under match case,
    // else a folded piece of it, held in folded_.
    std::string_view compared_;
    std::size_t comparedFrom_ = 0;
    Text folded_;
    // How much of the text the next folded piece covers.
    std::size_t pieceSize_;
    // How much of the pattern the text before at_ ends with.
    std::size_t matched_ = 0;
    // For each prefix of the pattern, its longest proper prefix that is also its suffix.
    std::vector<std::size_t> borders_;
};

// A letter, a digit or the underscore: what Find's whole word may not have right before or
// after a match.
bool IsWordCharacter(char c);

// Whether the character that holds text[position] is a word character: a valid UTF-8 sequence
// is taken as its character's byte in the code page (CharacterIn1252), so é is a letter in
// either encoding and a UTF-8 dash or quote is none.
bool IsWordCharacterAt(std::string_view text, std::size_t position);

}  // namespace tesl
