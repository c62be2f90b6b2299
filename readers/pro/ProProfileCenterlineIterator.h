#pragma once
#include <tessaline/core/model/IProfileCenterlineIterator.h>

namespace tesl {

// Hands out the one profile of a PRO survey: GetNext gives it once until Initialize, and
// GetItem gives it for any index.
class ProProfileCenterlineIterator final : public IProfileCenterlineIterator {
public:
    static Ref<ProProfileCenterlineIterator> Create();

    // Holds the profile and stands before it; no object changes nothing.
    void InitProfile(const Ref<IProfileCenterline>& profile);

    void Initialize() override;
    Ref<IProfileCenterline> GetNext() override;
    Ref<IProfileCenterline> GetItem(const Long& Index) override;
    Long Size() override { return profile_ ? 1 : 0; }

private:
    enum class State { Empty, ProfileNext, ProfileGiven };

    Ref<IProfileCenterline> profile_;
    State state_ = State::Empty;
};

}  // namespace tesl
