#pragma once
#include <functional>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/Document.h>
#include <tessaline/platform/catalog/IApplication.h>
#include <tessaline/platform/catalog/IMxApplication.h>
#include <tessaline/platform/catalog/StatusBar.h>

namespace tesl TESL_API {

// The identifier and subtype of the map application's command that starts the catalog.
inline constexpr const char* kLaunchCatalogCommand = "{E1F29C71-4E6B-11D2-AE2C-080009EC732A}";
inline constexpr Long kLaunchCatalogSubType = 3;

// How a map application starts the catalog: what starts, and how long it takes, in
// milliseconds of the thread's message loop, until it joins the running applications.
struct TESL_API CatalogLaunch {
    std::function<Ref<IApplication>()> start;
    Long milliseconds = 0;
};

// The map application without a screen, with a document and a status bar.
class TESL_API MxApplication final : public IApplication, public IMxApplication {
public:
    // A map application whose command bars lack the command that starts the catalog.
    static Ref<MxApplication> Create();
    // A map application with that command: executing it posts the start to the thread's
    // message loop, so the new application appears only after the launch's time has passed
    // there (in a Wait or DoEvents).
    static Ref<MxApplication> Create(CatalogLaunch launch);

    Ref<IDocument> Document() override { return document_; }
    Ref<IStatusBar> StatusBar() override { return statusBar_; }

    // How many times the command that starts the catalog was executed.
    int LaunchCount() const noexcept { return launches_; }

private:
    void Launch();

    Ref<tesl::Document> document_ = tesl::Document::Create();
    Ref<tesl::StatusBar> statusBar_ = tesl::StatusBar::Create();
    CatalogLaunch launch_;
    int launches_ = 0;
};

}  // namespace tesl
