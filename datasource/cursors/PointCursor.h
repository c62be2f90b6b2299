#pragma once
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/datasource/cursors/CursorCore.h>
#include <tessaline/datasource/cursors/FieldTable.h>
#include <tessaline/datasource/cursors/RefTarget.h>
#include <tessaline/platform/geodatabase/IPlugInCursorHelper.h>

namespace tesl {

// What a point cursor stands on: a survey point and the 0-based position of its parent in the
// iterator of parents (parents without points counted too). The point is the cursor's own
// reference, not a copy: a row is written while the cursor stands still.
struct PointRecord {
    const Ref<ISurveyPoint>& point;
    Long parentIndex;
};

// A point cursor: one record per survey point of every parent of the iterator, parent after
// parent; its object id the point's 0-based position in that walk. A parent holds one or more
// lists of points (FirstPoints, then NextPoints until it answers nothing); lists and parents
// without points are passed over. Interface is the class's dispatch interface, whose setters
// this implements; the class implements Initialize (calling Start), FirstPoints and DrawShape.
template <class Interface, class Parents>
class PointCursor : public Interface, public IPlugInCursorHelper, protected CursorCore {
public:
    using Parent = RefTarget<decltype(std::declval<Parents&>().GetNext())>;

    void put_CSID(const Long& CSID) override { SetCSID(CSID); }
    void put_FieldMap(const Variant& value) override { SetFieldMap(value); }
    void put_OID(const Variant& value) override {
        guarded(Handler(class_.oidProcedure), [&] { MoveTo(TargetOid(value)); });
    }
    void putref_QueryEnvelope(const Variant& value) override { SetQueryEnvelope(value); }

    // No handler: the end signal and every other error reach the caller.
    void NextRecord() final {
        CountOn(oid_);
        if (!parents_) Raise(class_.noIteratorText);
        AdvancePoint();
        SkipUnmet([&](const Ref<IGeometry>& scratch) { QueryShape(scratch); }, [&] { AdvancePoint(); });
    }

    Boolean IsFinished() final {
        return guarded(Handler("IPlugInCursorHelper_IsFinished"), false, [&] { return !parent_; });
    }

    Long QueryValues(const Ref<IRowBuffer>& row) final {
        return guarded(Handler("IPlugInCursorHelper_QueryValues"), Long{0}, [&] {
            if (!parent_) return Long{-1};
            const PointRecord record{point_, parentIndex_};
            WriteRow(row, fields_, record);
            return oid_;
        });
    }

    void QueryShape(const Ref<IGeometry>& geometry) final {
        guarded(Handler("IPlugInCursorHelper_QueryShape"), [&] {
            geometry->SetEmpty();
            if (point_) DrawShape(*point_, geometry);
        });
    }

protected:
    PointCursor(const CursorClass& cursorClass, const FieldTable<PointRecord>& fields)
        : CursorCore(cursorClass), fields_(fields) {}

    // Initialize's body: stands on the first point of the first parent that has one.
    void Start(const Ref<Parents>& parents, Long csid) {
        guarded(Handler("Initialize"), [&] {
            oid_ = 0;
            TakeCoordinateSystem(csid);
            parents_ = parents;
            Restart();
        });
    }

    // The parent's first list of points, asked for when the walk reaches the parent.
    virtual Ref<ISurveyPointIterator> FirstPoints(Parent& parent) = 0;
    // The current parent's next list of points; nothing when it has no more.
    virtual Ref<ISurveyPointIterator> NextPoints() { return {}; }
    // Fills the emptied geometry with the point's shape, setting the awareness it shows.
    virtual void DrawShape(ISurveyPoint& point, const Ref<IGeometry>& geometry) = 0;

private:
    void Restart() {
        parents_->Initialize();
        parentIndex_ = -1;
        parent_ = parents_->GetNext();
        parentIndex_ = 0;
        points_.reset();
        point_.reset();
        if (parent_ && !EnterParent()) NextParentWithPoints();
    }

    // Stands on the next point; past the last point of the last parent, raises the end signal.
    void AdvancePoint() {
        if (points_) {
            point_ = points_->GetNext();
            if (point_) return;
        }
        if (parent_ && EnterFollowingLists()) return;
        if (!NextParentWithPoints()) Raise(kNoNextRecord);
    }

    // Takes the following parents until one has a point; false when no parent is left.
    bool NextParentWithPoints() {
        for (;;) {
            parent_ = parents_->GetNext();
            CountOn(parentIndex_);
            if (!parent_) return false;
            if (EnterParent()) return true;
        }
    }

    bool EnterParent() { return Enter(FirstPoints(*parent_)) || EnterFollowingLists(); }

    bool EnterFollowingLists() {
        while (Ref<ISurveyPointIterator> list = NextPoints()) {
            if (Enter(list)) return true;
        }
        return false;
    }

    // Stands on the list's first point; false when it has none.
    bool Enter(const Ref<ISurveyPointIterator>& list) {
        points_ = list;
        points_->Initialize();
        point_ = points_->GetNext();
        return static_cast<bool>(point_);
    }

    // Walks to the point with the target object id, from the first point when the target lies
    // behind. A negative target is never met: the walk ends with the end signal.
    void MoveTo(Long target) {
        if (!parents_) Raise(class_.notInitializedText);
        if (target == oid_) return;
        Long at = oid_;
        if (oid_ > target) {
            Restart();
            at = 0;
        }
        while (at != target) {
            AdvancePoint();
            CountOn(at);
        }
        oid_ = target;
    }

    const FieldTable<PointRecord>& fields_;
    Ref<Parents> parents_;
    Long parentIndex_ = -1;
    Ref<Parent> parent_;
    Ref<ISurveyPointIterator> points_;
    Ref<ISurveyPoint> point_;
};

}  // namespace tesl
