// The dataset's rows and extent. No cursor helper exists yet: every fetch answers no cursor
// and the extent is empty.
#include <tessaline/datasource/SvyDatasetHelper.h>

#include <tessaline/platform/geometry/Envelope.h>

namespace tesl {

Ref<IPlugInCursorHelper> SvyDatasetHelper::FetchByID(const Long&, const Long&, const Variant&) { return {}; }

Ref<IPlugInCursorHelper> SvyDatasetHelper::FetchAll(const Long&, const Text&, const Variant&) { return {}; }

Ref<IPlugInCursorHelper> SvyDatasetHelper::FetchByEnvelope(const Long&, const Ref<IEnvelope>&, const Boolean&,
                                                           const Text&, const Variant&) {
    return {};
}

Ref<IEnvelope> SvyDatasetHelper::Bounds() { return Envelope::Create(); }

}  // namespace tesl
