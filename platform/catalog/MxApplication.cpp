/*
 * Gives a map application a command that starts the catalog through the thread's message loop.
 * Executing it leads to Launch, which counts at once and leaves the start to a posted task.
 */
#include <tessaline/platform/catalog/MxApplication.h>

#include <memory>
#include <utility>

#include <tessaline/platform/catalog/CommandItem.h>
#include <tessaline/platform/catalog/RunningApplications.h>
#include <tessaline/platform/system/MessageLoop.h>

namespace tesl {

Ref<MxApplication> MxApplication::Create() { return MakeRef<MxApplication>(); }

Ref<MxApplication> MxApplication::Create(CatalogLaunch launch) {
    Ref<MxApplication> application = Create();
    application->launch_ = std::move(launch);
    // The command lives on the application's own bars, so it must not keep the application.
    const std::weak_ptr<MxApplication> weak = application.weak();
    application->document_->Bars()->Add(CommandItem::Create(kLaunchCatalogCommand, kLaunchCatalogSubType, [weak] {
        if (const auto self = weak.lock()) self->Launch();
    }));
    return application;
}

void MxApplication::Launch() {
    ++launches_;
    // The task captures this copy and not the application, so a start already posted still runs if
    // the application is released first.
    const std::function<Ref<IApplication>()> start = launch_.start;
    CurrentMessageLoop().PostAfter(launch_.milliseconds, [start] {
        if (start) CurrentRunningApplications().Add(start());
    });
}

}  // namespace tesl
