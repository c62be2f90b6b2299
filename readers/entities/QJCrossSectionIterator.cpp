/*
 * Filters cross sections by their point count, which also brings the stations of the reader's own
 * sections up to date, and shares the result as a new list.
 */
#include <tessaline/readers/entities/QJCrossSectionIterator.h>

#include <memory>
#include <typeinfo>

#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/readers/entities/QJCrossSection.h>

namespace tesl {

Ref<QJCrossSectionIterator> QJCrossSectionIterator::Create() { return MakeRef<QJCrossSectionIterator>(); }

void QJCrossSectionIterator::InitCrossSections(const std::vector<Ref<ICrossSection>>& crossSections) {
    auto shown = std::make_shared<List>();
    for (const Ref<ICrossSection>& crossSection : crossSections) {
        // A reader's own section counts its points without making their list.
        ICrossSection& object = *crossSection;
        // The exact type match is what makes the static_cast below valid; any other section is
        // counted through the iterator its Points returns.
        const bool own = typeid(object) == typeid(QJCrossSection);
        const std::size_t count = own ? static_cast<QJCrossSection&>(object).ShownPointCount()
                                      : static_cast<std::size_t>(crossSection->Points()->Size());
        if (count >= 1) shown->push_back(crossSection);
    }
    Share(std::move(shown));
}

}  // namespace tesl
