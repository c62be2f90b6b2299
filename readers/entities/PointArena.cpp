/*
 * Makes survey points side by side in blocks of growing size and keeps a per-thread pointer to the
 * arena in use. Make fills the current block and starts another when it is full; Scope sets and
 * restores the pointer.
 */
#include <tessaline/readers/entities/PointArena.h>

#include <algorithm>
#include <new>

#include <tessaline/platform/system/PageBlock.h>
#include <tessaline/readers/entities/QJSurveyPoint.h>

namespace tesl {
namespace {

constexpr std::size_t kFirstBlockBytes = std::size_t{64} << 10;

thread_local PointArena* current = nullptr;

}  // namespace

// Room for points, made one after the other; destroys the ones made when it goes.
class PointArena::Block {
public:
    explicit Block(std::size_t bytes) : memory_(bytes), capacity_(bytes / sizeof(QJSurveyPoint)) {}
    ~Block() {
        for (std::size_t i = 0; i < used_; ++i) Slot(i)->~QJSurveyPoint();
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    bool Full() const { return used_ == capacity_; }
    QJSurveyPoint* MakePoint() {
        // Counted only once constructed, so the destructor never destroys a point whose
        // constructor threw.
        QJSurveyPoint* point = new (Slot(used_)) QJSurveyPoint();
        ++used_;
        return point;
    }

private:
    QJSurveyPoint* Slot(std::size_t i) const { return static_cast<QJSurveyPoint*>(memory_.data()) + i; }

    PageBlock memory_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

Ref<QJSurveyPoint> PointArena::Make() {
    if (!block_ || block_->Full()) {
        // Sizes double from 64 KiB, so the sixth block is the first of 2 MiB.
        nextBytes_ = nextBytes_ == 0 ? kFirstBlockBytes : std::min(nextBytes_ * 2, PageBlock::kHugePageBytes);
        block_ = std::make_shared<Block>(nextBytes_);
    }
    // The aliasing constructor points at the new point but shares ownership of the block.
    return Ref<QJSurveyPoint>(std::shared_ptr<QJSurveyPoint>(block_, block_->MakePoint()));
}

PointArena* PointArena::Current() { return current; }

PointArena::Scope::Scope(PointArena& arena) : previous_(current) { current = &arena; }

PointArena::Scope::~Scope() { current = previous_; }

}  // namespace tesl
