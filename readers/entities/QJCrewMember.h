#pragma once
#include <tessaline/core/model/ICrewMember.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// One member of the survey party.
class QJCrewMember final : public ICrewMember {
public:
    static Ref<QJCrewMember> Create();

    void put_Assignment(const Text& value) { assignment_ = value; }
    void put_Name(const Text& value) { name_ = value; }

    Ref<QJCrewMember> Clone();
    // Whether other is a crew member with the same name and assignment (case counts).
    Boolean Equals(const Ref<IObject>& other);

    Text Name() override { return name_; }
    Text Assignment() override { return assignment_; }

private:
    Text name_;
    Text assignment_;
};

}  // namespace tesl
