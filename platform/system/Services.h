#pragma once
#include <memory>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/system/FileSystem.h>
#include <tessaline/platform/system/IErrorDialog.h>
#include <tessaline/platform/system/MessageBoxStyle.h>

namespace tesl TESL_API {

// What the platform gives the library: the error dialog, message boxes, the beep and the
// file system (FileSystem). Each thread reaches its own object through CurrentServices(), so
// tests can install fakes that never block and the host can install ones that print.
class TESL_API Services : public FileSystem {
public:
    virtual ~Services() = default;

    // The thread's error dialog: created on first use and kept as long as these services.
    // A failure to create it passes to the caller.
    Ref<IErrorDialog> ThreadErrorDialog();

    // A modal message box; an empty title shows the host's default caption.
    virtual MsgBoxResult MessageBox(const Text& prompt, Long buttons, const Text& title) = 0;
    virtual void Beep() = 0;

protected:
    virtual Ref<IErrorDialog> CreateErrorDialog() = 0;

private:
    Ref<IErrorDialog> dialog_;
};

// The services of the calling thread; the first call installs the default, which keeps
// everything in memory and never blocks (a RecordingServices).
Services& CurrentServices();

// Replaces the calling thread's services; no object means the default again on next use.
void InstallServices(std::shared_ptr<Services> services);

}  // namespace tesl
