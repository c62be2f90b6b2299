/*
 * Computes shots and dates from their indices alone, so the same index gives the same ground
 * whichever writer asks and in whatever order. Every code a shot carries is also in the table
 * written as CODES.DAT.
 */
#include "bench/SyntheticField.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace tesl {
namespace {

struct FieldCode {
    const char* code;
    const char* description;
};
constexpr FieldCode kFieldCodes[] = {
    {"GS", "Ground shot"}, {"TB", "Top of bank"}, {"BB", "Bottom of bank"}, {"WE", "Water edge"}, {"CL", "Channel center line"},
};
constexpr Long kFieldCodeCount = std::size(kFieldCodes);

}  // namespace

double SectionNorthing(Long section) { return kFirstNorthing + kSectionSpacing * section; }

double SectionStartEasting() { return kBaselineEasting - kSectionLength / 2; }

FieldShot SectionShot(Long section, Long p) {
    const double offset = 10.0 * p;
    // Half a sine wave: elevation 12 at the line's start, 2 at offset 250.
    const double elevation = 12.0 - 10.0 * std::sin(offset / kSectionLength * std::numbers::pi);
    return {offset, SectionStartEasting() + offset, SectionNorthing(section) + 0.1 * (p % 3), elevation,
            kFieldCodes[p % kFieldCodeCount].code};
}

FieldShot ProfileShot(double easting, double northing, Long p) {
    // The bed drops from -9.00 to -9.99 over 100 points, then starts again.
    return {30.0 * p, easting + (p % 2), northing + 30.0 * p, -9.0 - 0.01 * (p % 100), "CL"};
}

// Months of 28 days keep every date valid: day 335 is 12/28/2020, day 336 is 1/1/2021.
FieldDate DateOfDay(Long day) {
    return {static_cast<int>(1 + (day / 28) % 12), static_cast<int>(1 + day % 28), static_cast<int>(2020 + day / 336)};
}

void WriteCodes(const Text& folder) {
    std::ofstream codes(folder + "/CODES.DAT", std::ios::binary);
    for (const FieldCode& code : kFieldCodes) codes << code.code << ';' << code.description << "\r\n";
}

}  // namespace tesl
