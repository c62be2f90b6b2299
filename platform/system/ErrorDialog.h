#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/system/IErrorDialog.h>

namespace tesl TESL_API {

// An error dialog that keeps its texts in memory and never blocks: shown means only flagged.
class TESL_API ErrorDialog final : public IErrorDialog {
public:
    static Ref<ErrorDialog> Create();

    void AppendErrorText(const Text& errorText) override { texts_.push_back(errorText); }
    Boolean Visible() override { return visible_; }
    void put_Visible(const Boolean& value) override { visible_ = value; }

    // Every text appended, oldest first.
    const std::vector<Text>& Texts() const noexcept { return texts_; }

private:
    std::vector<Text> texts_;
    Boolean visible_ = false;
};

}  // namespace tesl
