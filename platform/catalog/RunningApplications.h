#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IApplication.h>

namespace tesl TESL_API {

// The host's applications that run beside the library, as the calling thread sees them, in
// the order they started. An AppROT reads this table.
class TESL_API RunningApplications final {
public:
    // The application starts; one already running is not added again.
    void Add(const Ref<IApplication>& application);
    // The application ends; one not running changes nothing.
    void Remove(const Ref<IApplication>& application);

    Long Count() const noexcept { return static_cast<Long>(applications_.size()); }
    // Counted from 0; any other index raises run-time error 9.
    Ref<IApplication> Item(Long index) const;

private:
    std::vector<Ref<IApplication>> applications_;
};

// The table of the calling thread, empty at first.
RunningApplications& CurrentRunningApplications();

// Empties the calling thread's table.
void ResetRunningApplications();

}  // namespace tesl
