#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/ICommandBars.h>

namespace tesl TESL_API {

class TESL_API CommandBars final : public ICommandBars {
public:
    static Ref<CommandBars> Create();

    Ref<ICommandItem> Find(const Ref<IUID>& identifier, Boolean noRecurse, Boolean noCreate) override;

    // Puts the command on the bars; Find answers the first one added for an identifier.
    void Add(const Ref<ICommandItem>& item) { items_.push_back(item); }

private:
    std::vector<Ref<ICommandItem>> items_;
};

}  // namespace tesl
