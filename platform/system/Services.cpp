/*
 * Keeps one services pointer per thread, filled on first use, and has each services object create
 * its error dialog lazily.
 */
#include <tessaline/platform/system/Services.h>

#include <utility>

#include <tessaline/platform/system/RecordingServices.h>

namespace tesl {
namespace {

thread_local std::shared_ptr<Services> currentServices;

}  // namespace

Ref<IErrorDialog> Services::ThreadErrorDialog() {
    if (!dialog_) dialog_ = CreateErrorDialog();
    return dialog_;
}

Services& CurrentServices() {
    if (!currentServices) currentServices = std::make_shared<RecordingServices>();
    return *currentServices;
}

// References from an earlier CurrentServices() may dangle afterwards, since this thread drops its
// share.
void InstallServices(std::shared_ptr<Services> services) { currentServices = std::move(services); }

}  // namespace tesl
