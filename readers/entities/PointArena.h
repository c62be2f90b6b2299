#pragma once
#include <cstddef>
#include <memory>

#include <tessaline/platform/automation/Ref.h>

namespace tesl {

class QJSurveyPoint;

// Where a reading's point clones are made: side by side in large blocks instead of one heap
// allocation each, with no reference count of their own. A point shares its block's count,
// so a block lives while any point of it is held; a survey released with all its points
// frees its blocks. Blocks grow from 64 KiB to 2 MiB and then stay at 2 MiB, which the system
// may back with huge pages: a large reading then costs a page fault per 2 MiB of points
// instead of per 4 KiB.
//
// The arena of a reading is made current on its thread for the reading's length (Scope);
// QJSurveyPoint::Clone makes its clones there, and on the heap when no arena is current.
class PointArena {
public:
    PointArena() = default;
    PointArena(const PointArena&) = delete;
    PointArena& operator=(const PointArena&) = delete;

    // A new point with the default values.
    Ref<QJSurveyPoint> Make();

    // The arena current on this thread, or none.
    static PointArena* Current();

    // Makes the arena current until the scope ends, then the one current before.
    class Scope {
    public:
        explicit Scope(PointArena& arena);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PointArena* previous_;
    };

private:
    class Block;

    std::shared_ptr<Block> block_;
    std::size_t nextBytes_ = 0;
};

}  // namespace tesl
