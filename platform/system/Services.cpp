#include <tessaline/platform/system/Services.h>

#include <filesystem>
#include <system_error>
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

Boolean Services::FileExists(const Text& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

Boolean Services::FolderExists(const Text& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

Services& CurrentServices() {
    if (!currentServices) currentServices = std::make_shared<RecordingServices>();
    return *currentServices;
}

void InstallServices(std::shared_ptr<Services> services) { currentServices = std::move(services); }

}  // namespace tesl
