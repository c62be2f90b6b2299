/*
 * Answers message boxes at once from the preset answer and keeps the latest error dialog for
 * reading back.
 */
#include <tessaline/platform/system/RecordingServices.h>

namespace tesl {

MsgBoxResult RecordingServices::MessageBox(const Text& prompt, Long buttons, const Text& title) {
    messageBoxes_.push_back({prompt, buttons, title});
    // The mask drops the icon: vbYesNo + vbExclamation is 52, and 52 & 7 is 4.
    if ((buttons & kMsgBoxButtons) == vbYesNo) return answer_ == vbNo ? vbNo : vbYes;
    return vbOK;
}

const std::vector<Text>& RecordingServices::DialogTexts() const noexcept {
    static const std::vector<Text> none;
    return dialog_ ? dialog_->Texts() : none;
}

Ref<IErrorDialog> RecordingServices::CreateErrorDialog() {
    dialog_ = ErrorDialog::Create();
    return dialog_;
}

}  // namespace tesl
