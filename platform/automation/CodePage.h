#pragma once
#include <cstddef>
#include <string_view>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Characters and letters of the Windows-1252 code page, in which every Text is held, and of
// texts that join it with UTF-8 (a file saved so): a valid UTF-8 multi-byte sequence is its
// character, and every other byte the code page's.

// The capital of a small letter; any other byte unchanged.
unsigned char UpperCase1252(unsigned char c);

// True for a letter: A to Z, a to z, and the accented and other letters of the code page.
bool IsLetter1252(unsigned char c);

// The character of a byte; the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) are the C1 control characters of the same number.
char32_t CodePoint1252(unsigned char byte);

// The code page's byte for a character; '?' when it has none.
char Byte1252Of(char32_t code);

// The text with its small letters in capitals, as keys and finds that ignore case compare it,
// byte for byte as long as the text: every byte of no valid UTF-8 sequence by UpperCase1252,
// and a valid sequence kept whole, the capital of its character taken for it where the code
// page has both (é, in UTF-8 or in the code page, becomes É in the same encoding). So a letter
// folds the same in a file of either encoding, and no UTF-8 character becomes another.
Text FoldCase(std::string_view text);

// The same for text[from, to) alone, as it folds within the whole text (a sequence may begin
// before from or end after to), written over `folded`: a long text is folded a piece at a time.
void FoldCase(std::string_view text, std::size_t from, std::size_t to, Text& folded);

// The code page's byte for the character that holds text[position]: the byte itself when no
// valid UTF-8 sequence holds it, else Byte1252Of the sequence's character.
unsigned char CharacterIn1252(std::string_view text, std::size_t position);

}  // namespace tesl
