#pragma once
#include <string_view>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The feature classes a dataset can present. A survey file that is not a traverse shows
// some of the first nine, in this order; a traverse or baseline file always shows the last two.
enum class FeatureClass {
    CrossSections,
    CrossSectionPoints,
    Profiles,
    ProfilePoints,
    Areas,
    AreaPoints,
    MiscellaneousShotPoints,
    Benchmarks,
    Gages,
    Traverses,
    TraversePoints,
};

inline constexpr FeatureClass kSurveyClasses[] = {
    FeatureClass::CrossSections,
    FeatureClass::CrossSectionPoints,
    FeatureClass::Profiles,
    FeatureClass::ProfilePoints,
    FeatureClass::Areas,
    FeatureClass::AreaPoints,
    FeatureClass::MiscellaneousShotPoints,
    FeatureClass::Benchmarks,
    FeatureClass::Gages,
};

// The word that follows the dataset name in the class's name ("CrossSectionPoints").
std::string_view ClassWord(FeatureClass featureClass);

// The class's name in a dataset: the dataset name, a blank and the class word.
Text ClassNameIn(const Text& datasetName, FeatureClass featureClass);

}  // namespace tesl
