/*
 * Switches a catalog application between its views and shuts it down. Views come in through
 * AddView, and put_ViewClassID picks among them, subject to the selection's location.
 */
#include <tessaline/platform/catalog/GxApplication.h>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/catalog/RunningApplications.h>
#include <tessaline/platform/system/UID.h>

namespace tesl {

Ref<GxApplication> GxApplication::Create() { return Create(GxCatalog::Create()); }

Ref<GxApplication> GxApplication::Create(const Ref<GxCatalog>& catalog) { return MakeRef<GxApplication>(catalog); }

GxApplication::GxApplication(const Ref<GxCatalog>& catalog) : catalog_(catalog) {}

Ref<IUID> GxApplication::ViewClassID() {
    if (!view_) return nullptr;
    return view_->ClassID();
}

void GxApplication::put_ViewClassID(const Ref<IUID>& value) {
    Ref<IGxView> chosen;
    // If two views carry the same identifier, the one added first wins.
    for (const Ref<IGxView>& view : views_) {
        if (SameUID(view->ClassID(), value)) {
            chosen = view;
            break;
        }
    }
    if (!chosen) RaiseRuntimeError(InvalidProcedureCall);
    if (chosen.Is(view_) || !chosen->Applies(selection_->Location())) return;

    if (view_) view_->Deactivate();
    // Set before Activate, so a view that asks the application for its current view while
    // activating finds itself.
    view_ = chosen;
    chosen->Activate(Ref<IGxApplication>(shared_from_this()), catalog_);
}

void GxApplication::AddView(const Ref<IGxView>& view) {
    if (!view) RaiseRuntimeError(ObjectNotSet);
    views_.push_back(view);
}

void GxApplication::Shutdown() {
    CurrentRunningApplications().Remove(Ref<IApplication>(shared_from_this()));
    // This reference keeps the view alive for Deactivate, after both members have let it go.
    const Ref<IGxView> current = view_;
    view_.reset();
    views_.clear();
    if (current) current->Deactivate();
}

}  // namespace tesl
