#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/CommandBars.h>
#include <tessaline/platform/catalog/IDocument.h>

namespace tesl TESL_API {

// A document with its command bars, empty until commands are added.
class TESL_API Document final : public IDocument {
public:
    static Ref<Document> Create();

    Ref<ICommandBars> CommandBars() override { return bars_; }
    const Ref<tesl::CommandBars>& Bars() const noexcept { return bars_; }

private:
    Ref<tesl::CommandBars> bars_ = tesl::CommandBars::Create();
};

}  // namespace tesl
