/*
 * Steps through the areas that have exterior points, passing each call to the base iterator under
 * the common handler. A failure there is reported and ends in a null area or a size of 0.
 * InitAreas supplies the list that the other members read.
 */
#include <tessaline/readers/entities/QJSurveyAreaIterator.h>

#include <memory>

#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/core/model/ISurveyPointIterator.h>

namespace tesl {
namespace {

Procedure AreasProc(const char* name) { return {name, "QJSurveyAreaIterator", TopLevel, DisplayErrorDialog}; }

}  // namespace

Ref<QJSurveyAreaIterator> QJSurveyAreaIterator::Create() { return MakeRef<QJSurveyAreaIterator>(); }

void QJSurveyAreaIterator::Initialize() {
    guarded(AreasProc("ISurveyAreaIterator_Initialize"), [&] { Base::Initialize(); });
}

Ref<ISurveyArea> QJSurveyAreaIterator::GetNext() {
    return guarded(AreasProc("ISurveyAreaIterator_GetNext"), Ref<ISurveyArea>(), [&] { return Base::GetNext(); });
}

Ref<ISurveyArea> QJSurveyAreaIterator::GetItem(const Long& Index) {
    return guarded(AreasProc("ISurveyAreaIterator_GetItem"), Ref<ISurveyArea>(), [&] { return Base::GetItem(Index); });
}

Long QJSurveyAreaIterator::Size() {
    return guarded(AreasProc("ISurveyAreaIterator_Size"), Long{0}, [&] { return Base::Size(); });
}

void QJSurveyAreaIterator::InitAreas(const std::vector<Ref<ISurveyArea>>& areas) {
    guarded(AreasProc("InitAreas"), [&] {
        auto shown = std::make_shared<List>();
        for (const Ref<ISurveyArea>& area : areas) {
            // Areas left out take no index: with 4, 0 and 5 exterior points, the list holds two
            // areas and GetItem(1) gives the third.
            if (area->AreaRing()->SurveyPoints()->Size() >= 1) shown->push_back(area);
        }
        // Shared only once complete, so a failure in the loop leaves the earlier list in place.
        Share(std::move(shown));
    });
}

}  // namespace tesl
