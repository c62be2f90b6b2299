#pragma once
#include <functional>
#include <utility>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/controls/Control.h>

namespace tesl TESL_API {

// A row of tabs, counted from 1, one of them selected (the first at creation).
class TESL_API TabStrip final : public Control {
public:
    TabStrip(std::vector<Text> captions, Double left, Double top, Double width, Double height);

    Long Count() const { return static_cast<Long>(captions_.size()); }
    // An index outside 1 to Count raises control error 35600.
    const Text& Caption(Long index) const;

    Long SelectedIndex() const { return selected_; }
    // Selects the tab and fires Click, also when it was selected already. An index outside
    // 1 to Count raises control error 35600.
    void put_SelectedIndex(Long index);

    void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

    // The user clicks the tab with that index.
    void Click(Long index);

private:
    void CheckIndex(Long index) const;

    std::vector<Text> captions_;
    Long selected_ = 1;
    std::function<void()> onClick_;
};

}  // namespace tesl
