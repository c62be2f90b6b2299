#pragma once
#include <proj.h>

namespace tesl {

// PROJ's functions that the platform calls. PROJ is loaded the first time a coordinate system
// is read rather than when the library is: it brings some forty libraries of its own (network,
// TLS, image formats), which would cost every process about 50 ms at start whether or not it
// ever meets a projection file.
#define TESL_PROJ_FUNCTIONS(X)                                                                             \
    X(proj_context_create) X(proj_context_destroy) X(proj_log_level) X(proj_context_set_enable_network)    \
    X(proj_destroy) X(proj_get_id_auth_name) X(proj_get_id_code) X(proj_identify) X(proj_list_get_count)   \
    X(proj_list_get) X(proj_int_list_destroy) X(proj_list_destroy) X(proj_is_crs) X(proj_get_name)         \
    X(proj_create_from_wkt) X(proj_string_list_destroy) X(proj_create_from_database) X(proj_create)        \
    X(proj_is_equivalent_to_with_ctx) X(proj_create_crs_to_crs_from_pj) X(proj_normalize_for_visualization) \
    X(proj_trans_bounds) X(proj_as_wkt)

struct ProjLibrary {
#define TESL_PROJ_MEMBER(name) decltype(&::name) name;
    TESL_PROJ_FUNCTIONS(TESL_PROJ_MEMBER)
#undef TESL_PROJ_MEMBER
    // The loaded library (dlsym finds in it a function the platform does not call).
    void* handle;
};

// PROJ, loaded on the first call and kept for the process; none when it cannot be loaded or
// lacks one of the functions, and every coordinate system is then unknown to the platform.
const ProjLibrary* Proj();

}  // namespace tesl
