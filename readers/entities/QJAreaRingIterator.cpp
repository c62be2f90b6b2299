/*
 * Puts the calls of the shared iterator base under the common error handler, each with its own
 * procedure name, so that a failing call is reported and gives no object or 0.
 */
#include <tessaline/readers/entities/QJAreaRingIterator.h>

#include <memory>

#include <tessaline/core/errors/Guarded.h>

namespace tesl {
namespace {

Procedure RingsProc(const char* name) { return {name, "QJAreaRingIterator", TopLevel, DisplayErrorDialog}; }

}  // namespace

Ref<QJAreaRingIterator> QJAreaRingIterator::Create() { return MakeRef<QJAreaRingIterator>(); }

void QJAreaRingIterator::Initialize() {
    guarded(RingsProc("IAreaRingIterator_Initialize"), [&] { Base::Initialize(); });
}

Ref<IAreaRing> QJAreaRingIterator::GetNext() {
    // The Base:: qualifier is needed: a plain GetNext() here would call this override again
    // without end.
    return guarded(RingsProc("IAreaRingIterator_GetNext"), Ref<IAreaRing>(), [&] { return Base::GetNext(); });
}

Ref<IAreaRing> QJAreaRingIterator::GetItem(const Long& Index) {
    return guarded(RingsProc("IAreaRingIterator_GetItem"), Ref<IAreaRing>(), [&] { return Base::GetItem(Index); });
}

Long QJAreaRingIterator::Size() {
    // A failure also gives 0, which the result alone does not tell apart from an empty list.
    return guarded(RingsProc("IAreaRingIterator_Size"), Long{0}, [&] { return Base::Size(); });
}

void QJAreaRingIterator::InitRings(const std::vector<Ref<IAreaRing>>& rings) {
    guarded(RingsProc("InitRings"), [&] { Share(std::make_shared<List>(rings)); });
}

}  // namespace tesl
