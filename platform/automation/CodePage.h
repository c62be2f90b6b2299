#pragma once
#include <tessaline/platform/automation/Export.h>

namespace tesl TESL_API {

// Letters of the Windows-1252 code page, in which every Text is held.

// The capital of a small letter; any other byte unchanged.
unsigned char UpperCase1252(unsigned char c);

// True for a letter: A to Z, a to z, and the accented and other letters of the code page.
bool IsLetter1252(unsigned char c);

}  // namespace tesl
