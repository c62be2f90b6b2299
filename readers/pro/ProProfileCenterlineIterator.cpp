/*
 * Walks a sequence of at most one profile: InitProfile or Initialize puts it before the profile,
 * the next GetNext hands it out and later calls return null.
 */
#include <tessaline/readers/pro/ProProfileCenterlineIterator.h>

namespace tesl {

Ref<ProProfileCenterlineIterator> ProProfileCenterlineIterator::Create() {
    return MakeRef<ProProfileCenterlineIterator>();
}

void ProProfileCenterlineIterator::InitProfile(const Ref<IProfileCenterline>& profile) {
    if (!profile) return;
    profile_ = profile;
    state_ = State::ProfileNext;
}

void ProProfileCenterlineIterator::Initialize() { state_ = profile_ ? State::ProfileNext : State::Empty; }

Ref<IProfileCenterline> ProProfileCenterlineIterator::GetNext() {
    if (state_ != State::ProfileNext) return {};
    state_ = State::ProfileGiven;
    return profile_;
}

// Leaves state_ alone, so a call does not disturb a GetNext walk.
Ref<IProfileCenterline> ProProfileCenterlineIterator::GetItem(const Long&) { return profile_; }

}  // namespace tesl
