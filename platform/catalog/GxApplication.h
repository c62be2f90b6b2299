#pragma once
#include <memory>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/Document.h>
#include <tessaline/platform/catalog/GxCatalog.h>
#include <tessaline/platform/catalog/GxSelection.h>
#include <tessaline/platform/catalog/IApplication.h>
#include <tessaline/platform/catalog/IGxApplication.h>
#include <tessaline/platform/catalog/StatusBar.h>

namespace tesl TESL_API {

// The catalog application without a screen: a catalog tree, a selection, the view tabs its
// driver adds and the one of them that is current, a document and a status bar.
//
// Choosing a view through put_ViewClassID deactivates the current view and activates the
// chosen one with this application and its catalog. A view that does not apply to the
// selection's location cannot be chosen, as its tab would be disabled: the current view
// stays. An identifier that no view carries raises run-time error 5.
class TESL_API GxApplication final : public IApplication,
                                     public IGxApplication,
                                     public std::enable_shared_from_this<GxApplication> {
public:
    static Ref<GxApplication> Create();
    static Ref<GxApplication> Create(const Ref<GxCatalog>& catalog);
    explicit GxApplication(const Ref<GxCatalog>& catalog);

    Ref<IDocument> Document() override { return document_; }
    Ref<IStatusBar> StatusBar() override { return statusBar_; }

    Ref<IGxCatalog> Catalog() override { return catalog_; }
    Ref<IGxView> View() override { return view_; }
    Ref<IUID> ViewClassID() override;
    void put_ViewClassID(const Ref<IUID>& value) override;
    Ref<IGxSelection> Selection() override { return selection_; }

    // The tree the catalog shows, where the driver adds objects.
    const Ref<GxCatalog>& Objects() const noexcept { return catalog_; }
    // Makes a view tab available; none is current until one is chosen.
    void AddView(const Ref<IGxView>& view);
    // The catalog closes: it leaves the running applications, and the current view is
    // deactivated and every view let go, so that views holding the application release it.
    void Shutdown();

private:
    Ref<GxCatalog> catalog_;
    Ref<GxSelection> selection_ = GxSelection::Create();
    Ref<tesl::Document> document_ = tesl::Document::Create();
    Ref<tesl::StatusBar> statusBar_ = tesl::StatusBar::Create();
    std::vector<Ref<IGxView>> views_;
    Ref<IGxView> view_;
};

}  // namespace tesl
