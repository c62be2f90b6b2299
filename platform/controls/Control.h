#pragma once
#include <functional>
#include <memory>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/controls/ControlBounds.h>

namespace tesl TESL_API {

// A control of a window: its place, whether it is shown and whether it takes the user's
// input, and the form it sits on. Nothing is drawn: the user's actions are members that a
// test calls in the user's place, and they do nothing on a hidden or disabled control.
// Events are handlers the form sets; code that changes a property fires them as the user's
// action would. A control is an object a caller may hold, like any other.
class TESL_API Control : public ControlBounds, public IObject {
public:
    using ControlBounds::ControlBounds;

    Boolean Visible() const { return visible_; }
    void put_Visible(Boolean value) { visible_ = value; }
    Boolean Enabled() const { return enabled_; }
    void put_Enabled(Boolean value) { enabled_ = value; }

    // The form that holds the control; no object until the form says, or once it is gone.
    Ref<IObject> Parent() const { return Ref<IObject>(parent_.lock()); }
    void put_Parent(const Ref<IObject>& form) { parent_ = form.weak(); }

protected:
    // Whether the user can reach the control now.
    Boolean Usable() const { return visible_ && enabled_; }

    // Calls a copy of the handler, so a handler that replaces itself stays whole.
    template <class... Args>
    static void Fire(const std::function<void(Args&...)>& handler, Args&... args) {
        if (!handler) return;
        const std::function<void(Args&...)> call = handler;
        call(args...);
    }

private:
    Boolean visible_ = true;
    Boolean enabled_ = true;
    std::weak_ptr<IObject> parent_;
};

}  // namespace tesl
