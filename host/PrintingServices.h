#pragma once
#include <memory>
#include <vector>

#include <tessaline/platform/system/Services.h>

namespace tesl {

// Where a report was filed: the error dialog or a message box.
enum class ReportKind { ErrorDialog, MessageBox };

struct FiledReport {
    ReportKind kind;
    // The text appended to the error dialog, or the message box's prompt.
    Text text;
    // The message box's title; empty for the error dialog and a box without a title of its own.
    Text title;
};

// The host's services: what the library would show the user is kept, in the order it was
// filed, for the host to print. Nothing blocks: a Yes/No question is answered No (nothing the
// user did not ask for is saved), every other message box OK, and the beep is silent. The
// file system is the real one.
class PrintingServices final : public Services {
public:
    // New services, installed for the calling thread.
    static std::shared_ptr<PrintingServices> Install();

    MsgBoxResult MessageBox(const Text& prompt, Long buttons, const Text& title) override;
    void Beep() override {}

    // Every report filed since the services were created, oldest first.
    const std::vector<FiledReport>& Reports() const noexcept { return *reports_; }

protected:
    Ref<IErrorDialog> CreateErrorDialog() override;

private:
    // Shared with the error dialog, which files into it.
    std::shared_ptr<std::vector<FiledReport>> reports_ = std::make_shared<std::vector<FiledReport>>();
};

}  // namespace tesl
