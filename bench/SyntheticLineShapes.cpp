#include "bench/SyntheticLineShapes.h"

#include <cstdlib>

#include "bench/SurveyText.h"
#include "bench/SyntheticField.h"

namespace tesl {
namespace {

// Baseline points lie this far apart, northwards along the baseline easting.
constexpr double kBaselineSpacing = 10.0;
// Points of the short sections that cross a long baseline.
constexpr Long kShortSectionPoints = 9;

struct ShapeFiles {
    Text name;
    SurveyText survey;
    SurveyText baseline;
};

// The survey's first lines; with a baseline, its #B00 names the baseline file.
ShapeFiles StartSurvey(const Text& shape, Long lines, bool withBaseline) {
    ShapeFiles files{"SHAPE-" + shape + "-" + std::to_string(lines), {}, {}};
    files.survey.Add("#H00 QJ09");
    files.survey.Add("#H02 1/2/2024");
    if (withBaseline) {
        files.survey.Add("#B00 %s.bl", files.name.c_str());
        files.baseline.Add("#H00 QJ09");
    }
    return files;
}

SyntheticSurvey Finish(const Text& folder, const ShapeFiles& files, Long points, Long crossSections) {
    const Text path = folder + "/" + files.name + ".qj";
    files.survey.WriteTo(path);
    std::uintmax_t bytes = files.survey.Size();
    if (files.baseline.Size() > 0) {
        files.baseline.WriteTo(folder + "/" + files.name + ".bl");
        bytes += files.baseline.Size();
    }
    WriteCodes(folder);
    return {path, bytes, points, crossSections};
}

void AddBaselinePoint(ShapeFiles& files, double easting, double northing, double station) {
    files.baseline.Add("#B01 %.2f,%.2f,%.2f,BL", easting, northing, station);
}

// A straight baseline of count points running north from kFirstNorthing.
void AddLongBaseline(ShapeFiles& files, Long count) {
    for (Long p = 0; p < count; ++p) {
        AddBaselinePoint(files, kBaselineEasting, kFirstNorthing + kBaselineSpacing * p, kBaselineSpacing * p);
    }
}

// A section crossing the long baseline eastwards at the northing, its range line's middle on
// the baseline, with count points along it; ids continue from nextId.
void AddCrossingSection(ShapeFiles& files, double northing, Long count, Long& nextId) {
    const double start = kBaselineEasting - kSectionLength / 2;
    files.survey.Add("#X01 %.2f %.2f %.2f %.2f 0+00 XS-%d", start, northing, start + kSectionLength, northing, nextId);
    const double step = kSectionLength / (count + 1);
    for (Long p = 1; p <= count; ++p) {
        files.survey.Add("%d,%.2f,%.2f,%.2f,GS", nextId++, northing + 0.1 * (p % 3), start + step * p, 10.0 + 0.01 * p);
    }
}

SyntheticSurvey VShapedSection(const Text& folder, Long lines, bool withBaseline) {
    ShapeFiles files = StartSurvey(withBaseline ? "VB" : "V", lines, withBaseline);
    const double start = kBaselineEasting - kSectionLength / 2;
    const double northing = kFirstNorthing;
    files.survey.Add("#X01 %.2f %.2f %.2f %.2f 0+00 XS-1", start, northing, start + kSectionLength, northing);
    const Long count = lines - (withBaseline ? 7 : 3);
    const Long middle = count / 2;
    // A hundredth of a foot apart: stations within the section for any size.
    for (Long p = 0; p < count; ++p) {
        const double offset = 0.01 * static_cast<double>(std::labs(p - middle));
        files.survey.Add("%d,%.2f,%.2f,%.2f,GS", p + 1, northing + 0.1 * (p % 3), start + 1.0 + offset, 10.0);
    }
    if (withBaseline) {
        AddBaselinePoint(files, kBaselineEasting, northing - 100.0, 0.0);
        AddBaselinePoint(files, kBaselineEasting, northing + 100.0, 200.0);
    }
    return Finish(folder, files, count, 1);
}

}  // namespace

SyntheticSurvey WriteVShapedSection(const Text& folder, Long lines) { return VShapedSection(folder, lines, false); }

SyntheticSurvey WriteVShapedSectionWithBaseline(const Text& folder, Long lines) {
    return VShapedSection(folder, lines, true);
}

SyntheticSurvey WriteProfilePastOnePointBaseline(const Text& folder, Long lines) {
    ShapeFiles files = StartSurvey("P", lines, true);
    const Long count = lines - 6;
    files.survey.Add("#P01 %.2f %.2f 0.00 THALWEG", kBaselineEasting, kFirstNorthing);
    for (Long p = 0; p < count; ++p) {
        files.survey.Add("%d %.2f %.2f %.2f CL", p + 1, kFirstNorthing + 3.0 * p, kBaselineEasting, -9.0);
    }
    AddBaselinePoint(files, kBaselineEasting + 40.0, kFirstNorthing + 3.0 * (count / 2), 1000.0);
    return Finish(folder, files, count, 0);
}

SyntheticSurvey WriteSectionAcrossLongBaseline(const Text& folder, Long lines) {
    ShapeFiles files = StartSurvey("X", lines, true);
    const Long count = lines - kPointsPerSection - 5;
    AddLongBaseline(files, count);
    Long nextId = 1;
    // Between two baseline points, nearer to one of them.
    AddCrossingSection(files, kFirstNorthing + kBaselineSpacing * (count / 2) + 3.7, kPointsPerSection, nextId);
    return Finish(folder, files, kPointsPerSection, 1);
}

SyntheticSurvey WriteSectionsAlongLongBaseline(const Text& folder, Long lines) {
    ShapeFiles files = StartSurvey("M", lines, true);
    const Long count = lines / 2;
    AddLongBaseline(files, count);
    const Long sections = (lines - count) / (kShortSectionPoints + 1);
    const double spacing = kBaselineSpacing * (count - 1) / sections;
    Long nextId = 1;
    for (Long s = 0; s < sections; ++s) {
        // Never level with a baseline point nor halfway between two.
        AddCrossingSection(files, kFirstNorthing + spacing * s + 3.7, kShortSectionPoints, nextId);
    }
    return Finish(folder, files, nextId - 1, sections);
}

}  // namespace tesl
