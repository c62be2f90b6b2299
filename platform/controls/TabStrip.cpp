/*
 * Keeps the tabs' captions and the selected index. CheckIndex runs before an index is used or
 * stored, and a user's click goes through put_SelectedIndex, so it acts as a selection by code
 * does.
 */
#include <tessaline/platform/controls/TabStrip.h>

#include <tessaline/platform/controls/ControlErrors.h>

namespace tesl {

TabStrip::TabStrip(std::vector<Text> captions, Double left, Double top, Double width, Double height)
    : Control(left, top, width, height), captions_(std::move(captions)) {}

const Text& TabStrip::Caption(Long index) const {
    CheckIndex(index);
    // Tabs count from 1, the vector from 0: index 1 reads captions_[0].
    return captions_[static_cast<std::size_t>(index - 1)];
}

void TabStrip::put_SelectedIndex(Long index) {
    CheckIndex(index);
    selected_ = index;
    Fire(onClick_);
}

void TabStrip::Click(Long index) {
    if (Usable()) put_SelectedIndex(index);
}

void TabStrip::CheckIndex(Long index) const {
    if (index < 1 || index > Count()) RaiseControlError(IndexOutOfBounds, "TabStrip");
}

}  // namespace tesl
