/*
 * Gives each thread its own GEOS context, made on the thread's first call and finished when the
 * thread ends, so a handle must not be kept beyond its thread.
 */
#include <tessaline/platform/geometry/GeosContext.h>

namespace tesl {
namespace {

class GeosContext {
public:
    GeosContext() : handle_(GEOS_init_r()) {
        GEOSContext_setErrorMessageHandler_r(handle_, Ignore, nullptr);
        GEOSContext_setNoticeMessageHandler_r(handle_, Ignore, nullptr);
    }
    ~GeosContext() { GEOS_finish_r(handle_); }
    // A copy would finish the same handle a second time.
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;

    GEOSContextHandle_t Handle() const { return handle_; }

private:
    static void Ignore(const char*, void*) {}

    GEOSContextHandle_t handle_;
};

}  // namespace

GEOSContextHandle_t GeosThreadContext() {
    thread_local GeosContext context;
    return context.Handle();
}

}  // namespace tesl
