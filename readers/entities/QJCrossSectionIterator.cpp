#include <tessaline/readers/entities/QJCrossSectionIterator.h>

#include <memory>

#include <tessaline/core/model/ISurveyPointIterator.h>

namespace tesl {

Ref<QJCrossSectionIterator> QJCrossSectionIterator::Create() { return MakeRef<QJCrossSectionIterator>(); }

void QJCrossSectionIterator::InitCrossSections(const std::vector<Ref<ICrossSection>>& crossSections) {
    auto shown = std::make_shared<List>();
    for (const Ref<ICrossSection>& crossSection : crossSections) {
        if (crossSection->Points()->Size() >= 1) shown->push_back(crossSection);
    }
    Share(std::move(shown));
}

}  // namespace tesl
