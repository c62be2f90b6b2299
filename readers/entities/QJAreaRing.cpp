/*
 * Keeps a ring's cloned points and its nested rings, and answers whether a position lies inside.
 * This class only appends to the point list, which the iterators from SurveyPoints and the edge
 * index behind Contains both rely on. Nested rings work as a stack: adding one moves current_ up
 * and removing one moves it down, so it equals the number of rings held.
 */
#include <tessaline/readers/entities/QJAreaRing.h>

#include <tessaline/core/errors/Guarded.h>
#include <tessaline/readers/entities/QJAreaRingIterator.h>

namespace tesl {
namespace {

Procedure Proc(const char* name) { return {name, "QJAreaRing", TopLevel, DisplayErrorDialog}; }

}  // namespace

Ref<QJAreaRing> QJAreaRing::Create() { return MakeRef<QJAreaRing>(); }

Ref<ISurveyPointIterator> QJAreaRing::SurveyPoints() {
    return guarded(Proc("IAreaRing_SurveyPoints"), Ref<ISurveyPointIterator>(), [&] {
        auto points = QJSurveyPointIterator::Create();
        points->InitPoints(points_);
        return Ref<ISurveyPointIterator>(points);
    });
}

Ref<IAreaRingIterator> QJAreaRing::InternalRings() {
    return guarded(Proc("IAreaRing_InternalRings"), Ref<IAreaRingIterator>(), [&] {
        auto rings = QJAreaRingIterator::Create();
        // The rings are copied into a list for the iterator, so one already handed out does not
        // follow later additions or removals.
        rings->InitRings({interiorRings_.begin(), interiorRings_.end()});
        return Ref<IAreaRingIterator>(rings);
    });
}

void QJAreaRing::AddSurveyPoint(const Ref<QJSurveyPoint>& point) {
    guarded(Proc("AddSurveyPoint"), [&] { points_->push_back(point->Clone()); });
}

void QJAreaRing::AddInteriorRing(const Ref<QJAreaRing>& ring) {
    guarded(Proc("AddInteriorRing"), [&] {
        interiorRings_.push_back(ring);
        ++current_;
    });
}

Ref<QJAreaRing> QJAreaRing::GetCurrentInteriorRing() {
    return guarded(Proc("GetCurrentInteriorRing"), Ref<QJAreaRing>(),
                   [&] { return interiorRings_[CurrentOffset()]; });
}

void QJAreaRing::RemoveCurrentInteriorRing() {
    guarded(Proc("RemoveCurrentInteriorRing"), [&] {
        // CurrentOffset raises before anything is erased, so with no current ring both the list
        // and current_ stay as they are.
        interiorRings_.erase(interiorRings_.begin() + static_cast<std::ptrdiff_t>(CurrentOffset()));
        --current_;
    });
}

Boolean QJAreaRing::Contains(Double x, Double y) {
    // Starts at the number of points already indexed: with 3 indexed and 5 stored, only positions
    // 3 and 4 are appended.
    for (std::size_t k = edges_.Size(); k < points_->size(); ++k) edges_.Append((*points_)[k]->X(), (*points_)[k]->Y());
    return edges_.Contains(x, y);
}

std::size_t QJAreaRing::CurrentOffset() const {
    if (current_ < 1 || static_cast<std::size_t>(current_) > interiorRings_.size()) {
        RaiseRuntimeError(SubscriptOutOfRange);
    }
    return static_cast<std::size_t>(current_ - 1);
}

}  // namespace tesl
