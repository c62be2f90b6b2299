/*
 * Copies and compares members of the survey party by their two texts, name and assignment; an
 * object that is no crew member compares as unequal.
 */
#include <tessaline/readers/entities/QJCrewMember.h>

namespace tesl {

Ref<QJCrewMember> QJCrewMember::Create() { return MakeRef<QJCrewMember>(); }

Ref<QJCrewMember> QJCrewMember::Clone() {
    Ref<QJCrewMember> copy = Create();
    copy->put_Assignment(assignment_);
    copy->put_Name(name_);
    return copy;
}

Boolean QJCrewMember::Equals(const Ref<IObject>& other) {
    const Ref<ICrewMember> member = query<ICrewMember>(other);
    return member && name_ == member->Name() && assignment_ == member->Assignment();
}

}  // namespace tesl
