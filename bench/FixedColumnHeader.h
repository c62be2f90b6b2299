#pragma once
#include "bench/SurveyText.h"

namespace tesl {

// The T01 to T07 header records that TXB830 and PRO files share, naming the file and giving
// the title; the survey date is the first working day's.
void WriteFixedColumnHeader(SurveyText& out, const Text& fileName, const Text& title);

}  // namespace tesl
