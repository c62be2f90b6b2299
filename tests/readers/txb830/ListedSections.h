/*
 * Flattens a survey into plain values that a test can compare with ==. Listed walks the sections
 * and the points of each in iterator order, checking coordinates as it collects ids.
 */
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/readers/txb830/TXB830Survey.h>

namespace tesl {

// The listed sections by their alternate names, each with its points' ids.
struct ListedSection {
    Text altName;
    std::vector<Long> ids;
    friend bool operator==(const ListedSection&, const ListedSection&) = default;
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ListedSection.
inline void PrintTo(const ListedSection& section, std::ostream* out) {
    *out << section.altName << " (" << section.ids.size() << " points)";
}

inline std::vector<ListedSection> Listed(const Ref<TXB830Survey>& survey) {
    std::vector<ListedSection> listed;
    auto sections = survey->CrossSections();
    while (auto section = sections->GetNext()) {
        ListedSection entry{section->AltName(), {}};
        auto points = section->Points();
        while (auto point = points->GetNext()) {
            // No point stands at the no-value marker.
            EXPECT_NE(point->X(), UndefinedValue) << point->Id();
            // EXPECT_NE records a failure and goes on; the ASSERT forms return void and would not
            // compile in a function that returns a vector.
            EXPECT_NE(point->Y(), UndefinedValue) << point->Id();
            EXPECT_NE(point->Z(), UndefinedValue) << point->Id();
            entry.ids.push_back(point->Id());
        }
        listed.push_back(entry);
    }
    return listed;
}

}  // namespace tesl
