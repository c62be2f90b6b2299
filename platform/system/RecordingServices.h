#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/system/ErrorDialog.h>
#include <tessaline/platform/system/Services.h>

namespace tesl TESL_API {

struct TESL_API RecordedMessageBox {
    Text prompt;
    Long buttons;
    Text title;
};

// Services that never block: they remember what would have been shown or sounded. The file
// system is the real one. The default services of every thread, and the fake of the tests.
class TESL_API RecordingServices final : public Services {
public:
    MsgBoxResult MessageBox(const Text& prompt, Long buttons, const Text& title) override;
    void Beep() override { ++beeps_; }

    // The button that later message boxes are closed with when they have it (vbYes or vbNo
    // for a Yes/No box); a box without it is closed with its first button, as the Enter key
    // would: OK, or Yes. vbOK until set.
    void AnswerWith(MsgBoxResult answer) noexcept { answer_ = answer; }

    // The texts of the error dialog, oldest first; empty while it was never created.
    const std::vector<Text>& DialogTexts() const noexcept;
    Boolean DialogVisible() const noexcept { return dialog_ && dialog_->Visible(); }
    const std::vector<RecordedMessageBox>& MessageBoxes() const noexcept { return messageBoxes_; }
    int BeepCount() const noexcept { return beeps_; }

protected:
    Ref<IErrorDialog> CreateErrorDialog() override;

private:
    Ref<ErrorDialog> dialog_;
    std::vector<RecordedMessageBox> messageBoxes_;
    MsgBoxResult answer_ = vbOK;
    int beeps_ = 0;
};

}  // namespace tesl
