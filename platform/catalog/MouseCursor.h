#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/catalog/IMouseCursor.h>

namespace tesl TESL_API {

// The thread's cursor is the one set last by a MouseCursor still alive; with none alive, the
// default cursor.
class TESL_API MouseCursor final : public IMouseCursor {
public:
    static Ref<MouseCursor> Create();
    MouseCursor() = default;
    MouseCursor(const MouseCursor&) = delete;
    MouseCursor& operator=(const MouseCursor&) = delete;
    ~MouseCursor() override;

    void SetCursor(const Long& cursor) override;

    // The cursor the calling thread shows now.
    static Long Shown();
};

}  // namespace tesl
