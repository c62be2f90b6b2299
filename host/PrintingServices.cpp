/*
 * Collects error texts and message boxes in one list instead of showing them, so the host can
 * print them later. The error dialogs and the services append to the same vector, which keeps
 * reports of both kinds in filing order.
 */
#include <tessaline/host/PrintingServices.h>

#include <utility>

namespace tesl {
namespace {

// An error dialog that files each text it is given as a report; shown is only a flag.
class FilingErrorDialog final : public IErrorDialog {
public:
    explicit FilingErrorDialog(std::shared_ptr<std::vector<FiledReport>> reports) : reports_(std::move(reports)) {}

    void AppendErrorText(const Text& errorText) override {
        reports_->push_back({ReportKind::ErrorDialog, errorText, {}});
    }
    Boolean Visible() override { return visible_; }
    void put_Visible(const Boolean& value) override { visible_ = value; }

private:
    // Shared ownership keeps the list alive even if a dialog outlasts the services.
    std::shared_ptr<std::vector<FiledReport>> reports_;
    Boolean visible_ = false;
};

}  // namespace

std::shared_ptr<PrintingServices> PrintingServices::Install() {
    auto services = std::make_shared<PrintingServices>();
    InstallServices(services);
    return services;
}

MsgBoxResult PrintingServices::MessageBox(const Text& prompt, Long buttons, const Text& title) {
    reports_->push_back({ReportKind::MessageBox, prompt, title});
    // The mask drops the other flags, so vbYesNo combined with an icon flag still gets vbNo.
    return (buttons & kMsgBoxButtons) == vbYesNo ? vbNo : vbOK;
}

Ref<IErrorDialog> PrintingServices::CreateErrorDialog() { return MakeRef<FilingErrorDialog>(reports_); }

}  // namespace tesl
