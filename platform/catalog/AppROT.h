#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IAppROT.h>

namespace tesl TESL_API {

// The calling thread's running applications, read live: an application that starts after
// the AppROT was made is counted too.
class TESL_API AppROT final : public IAppROT {
public:
    static Ref<AppROT> Create();

    Long Count() override;
    Ref<IApplication> Item(Long index) override;
};

}  // namespace tesl
