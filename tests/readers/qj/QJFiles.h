#pragma once
#include <ostream>
#include <vector>

#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/readers/qj/QJSurvey.h>
#include "tests/readers/lookup/LookupFixture.h"
#include "tests/readers/Findings.h"

namespace tesl {

inline Text QJFixturePath(const Text& name) { return Text(TESSALINE_TEST_DATA) + "/qj/" + name; }

// The lines as a file's text, each ended by CR LF.
inline Text JoinedLines(const std::vector<Text>& lines) {
    Text bytes;
    for (const Text& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The message for a data line with no feature to go to.
inline const Text kNoFeatureForPoint = "Unexpected error, no data record available in which to put surveyed point";

// The tags of the points, separated by blanks.
inline Text TagsOf(const Ref<ISurveyPointIterator>& points) {
    Text tags;
    while (auto point = points->GetNext()) tags += (tags.empty() ? "" : " ") + point->PointTag();
    return tags;
}

// A ring's points, then each ring inside it in parentheses.
inline Text RingText(const Ref<IAreaRing>& ring) {
    Text text = TagsOf(ring->SurveyPoints());
    auto inner = ring->InternalRings();
    while (auto child = inner->GetNext()) text += " (" + RingText(child) + ")";
    return text;
}

// What the survey's features hold: "kind name: points" for each, in the survey's order; the
// misc shots as one line of their points.
inline std::vector<Text> FeatureTexts(QJSurvey& survey) {
    std::vector<Text> features;
    auto sections = survey.CrossSections();
    while (auto section = sections->GetNext()) {
        features.push_back("X " + section->AltName() + ": " + TagsOf(section->Points()));
    }
    auto profiles = survey.ProfileCenterlines();
    while (auto profile = profiles->GetNext()) {
        features.push_back("P " + profile->AltName() + ": " + TagsOf(profile->Points()));
    }
    Text shots;
    auto misc = survey.MiscShotPoints();
    while (auto shot = misc->GetNext()) shots += (shots.empty() ? "" : " ") + shot->Point()->PointTag();
    if (!shots.empty()) features.push_back("M: " + shots);
    auto areas = survey.Areas();
    while (auto area = areas->GetNext()) features.push_back("A " + area->AltName() + ": " + RingText(area->AreaRing()));
    return features;
}

// A new thread with recording services and a value-domain table that knows the point codes
// MH and WV, so that code descriptions come from it rather than from the error log.
class QJSurveyFixture : public LookupFixture {
protected:
    static Ref<QJSurvey> Open(const Text& path) {
        auto survey = QJSurvey::Create();
        survey->OpenSurvey(path);
        return survey;
    }
    static Ref<QJSurvey> OpenFixture(const Text& name) { return Open(QJFixturePath(name)); }

    // Every item of an iterator, in order.
    template <class Iterator>
    static auto Items(const Ref<Iterator>& iterator) {
        std::vector<decltype(iterator->GetNext())> items;
        while (auto item = iterator->GetNext()) items.push_back(item);
        return items;
    }
};

}  // namespace tesl
