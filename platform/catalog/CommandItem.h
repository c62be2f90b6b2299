#pragma once
#include <functional>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/ICommandItem.h>

namespace tesl TESL_API {

// A command that runs the action it is given.
class TESL_API CommandItem final : public ICommandItem {
public:
    static Ref<CommandItem> Create(const Text& classId, Long subType, std::function<void()> action);
    CommandItem(const Text& classId, Long subType, std::function<void()> action);

    Ref<IUID> ID() override { return id_; }
    void Execute() override;

private:
    Ref<IUID> id_;
    std::function<void()> action_;
};

}  // namespace tesl
