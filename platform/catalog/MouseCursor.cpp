#include <tessaline/platform/catalog/MouseCursor.h>

#include <utility>
#include <vector>

namespace tesl {
namespace {

// The cursors set by the live MouseCursor objects, the one shown last.
thread_local std::vector<std::pair<const MouseCursor*, Long>> setCursors;

void Forget(const MouseCursor* owner) {
    std::erase_if(setCursors, [&](const auto& set) { return set.first == owner; });
}

}  // namespace

Ref<MouseCursor> MouseCursor::Create() { return MakeRef<MouseCursor>(); }

MouseCursor::~MouseCursor() { Forget(this); }

void MouseCursor::SetCursor(const Long& cursor) {
    Forget(this);
    setCursors.emplace_back(this, cursor);
}

Long MouseCursor::Shown() { return setCursors.empty() ? esriSystemMouseCursorDefault : setCursors.back().second; }

}  // namespace tesl
