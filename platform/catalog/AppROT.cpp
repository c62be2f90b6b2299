/*
 * Forwards Count and Item to CurrentRunningApplications on each call, keeping no copy, so answers
 * can change between calls.
 */
#include <tessaline/platform/catalog/AppROT.h>

#include <tessaline/platform/catalog/RunningApplications.h>

namespace tesl {

Ref<AppROT> AppROT::Create() { return MakeRef<AppROT>(); }

Long AppROT::Count() { return CurrentRunningApplications().Count(); }

Ref<IApplication> AppROT::Item(Long index) { return CurrentRunningApplications().Item(index); }

}  // namespace tesl
