#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The ground that every synthetic survey describes, whatever its format, so that the formats
// are read over the same shots. Sections lie 100 ft apart, east-west across a baseline that
// runs north; a field crew surveys 18 sections a day.
inline constexpr Long kPointsPerSection = 50;
inline constexpr Long kSectionsPerDay = 18;
inline constexpr double kBaselineEasting = 3000000.0;
inline constexpr double kFirstNorthing = 500000.0;
inline constexpr double kSectionSpacing = 100.0;
inline constexpr double kSectionLength = 500.0;

// One surveyed point; the station is its distance along its section or profile.
struct FieldShot {
    double station;
    double easting;
    double northing;
    double elevation;
    const char* code;
};

struct FieldDate {
    int month;
    int day;
    int year;
};

double SectionNorthing(Long section);

// Where a section line starts; it ends kSectionLength further east.
double SectionStartEasting();

// Point p of a section: 10 ft apart along the line across a channel, a tenth of a foot or
// two off the line.
FieldShot SectionShot(Long section, Long p);

// Point p of a profile that starts at (easting, northing) and runs north down the channel,
// 30 ft apart.
FieldShot ProfileShot(double easting, double northing, Long p);

// One date per working day, 2020 onwards, never the same twice.
FieldDate DateOfDay(Long day);

// Writes the "CODES.DAT" of the point codes the shots use into the folder.
void WriteCodes(const Text& folder);

}  // namespace tesl
