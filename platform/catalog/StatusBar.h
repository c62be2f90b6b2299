/*
 * Declares a status bar that keeps its texts in memory, by pane number, with entries only for
 * panes that were set.
 */
#pragma once
#include <map>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/catalog/IStatusBar.h>

namespace tesl TESL_API {

class TESL_API StatusBar final : public IStatusBar {
public:
    static Ref<StatusBar> Create();

    Text Message(Long pane) override;
    void put_Message(Long pane, const Text& value) override;

private:
    std::map<Long, Text> panes_;
};

}  // namespace tesl
