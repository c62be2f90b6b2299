/*
 * Maps each feature class to a fixed word and builds the class's name from it, so that "A12" and
 * Areas give "A12 Areas".
 */
#include <tessaline/datasource/FeatureClass.h>

namespace tesl {

std::string_view ClassWord(FeatureClass featureClass) {
    switch (featureClass) {
        case FeatureClass::CrossSections: return "CrossSections";
        case FeatureClass::CrossSectionPoints: return "CrossSectionPoints";
        case FeatureClass::Profiles: return "Profiles";
        case FeatureClass::ProfilePoints: return "ProfilePoints";
        case FeatureClass::Areas: return "Areas";
        case FeatureClass::AreaPoints: return "AreaPoints";
        case FeatureClass::MiscellaneousShotPoints: return "MiscellaneousShotPoints";
        case FeatureClass::Benchmarks: return "Benchmarks";
        case FeatureClass::Gages: return "Gages";
        case FeatureClass::Traverses: return "Traverses";
        case FeatureClass::TraversePoints: return "TraversePoints";
    }
    // Reached only by a value outside the enumeration; ClassNameIn then returns the dataset name
    // with a trailing blank. Without a default label, compilers can warn when a new class has no
    // case.
    return {};
}

Text ClassNameIn(const Text& datasetName, FeatureClass featureClass) {
    return datasetName + " " + Text(ClassWord(featureClass));
}

}  // namespace tesl
