#include <tessaline/platform/geometry/ProjCrs.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include <tessaline/platform/geometry/ProjLibrary.h>

namespace tesl {

namespace {

// PROJ is used through one context per thread, from its local database only: no network, and
// no messages on the standard error stream (a failure is an answer of its own here).
class ProjContext {
public:
    explicit ProjContext(const ProjLibrary& proj) : proj_(proj), context_(proj.proj_context_create()) {
        proj_.proj_log_level(context_, PJ_LOG_NONE);
        proj_.proj_context_set_enable_network(context_, 0);
    }
    ~ProjContext() { proj_.proj_context_destroy(context_); }
    ProjContext(const ProjContext&) = delete;
    ProjContext& operator=(const ProjContext&) = delete;

    PJ_CONTEXT* Get() const { return context_; }

private:
    const ProjLibrary& proj_;
    PJ_CONTEXT* context_;
};

PJ_CONTEXT* ThreadContext(const ProjLibrary& proj) {
    thread_local ProjContext context(proj);
    return context.Get();
}

struct ObjectDeleter {
    const ProjLibrary* proj;
    void operator()(PJ* object) const { proj->proj_destroy(object); }
};
using Object = std::unique_ptr<PJ, ObjectDeleter>;

Object Own(const ProjLibrary& proj, PJ* object) { return Object(object, ObjectDeleter{&proj}); }

Text TextOr(const char* text, const char* otherwise) { return text ? Text(text) : Text(otherwise); }

// The authority and code the object names itself, else those of the one entry of PROJ's
// database that it matches with full confidence.
void Identify(const ProjLibrary& proj, PJ* crs, CrsDescription& description) {
    const char* authority = proj.proj_get_id_auth_name(crs, 0);
    const char* code = proj.proj_get_id_code(crs, 0);
    Object match = Own(proj, nullptr);
    if (!authority || !code) {
        int* confidence = nullptr;
        PJ_OBJ_LIST* candidates = proj.proj_identify(ThreadContext(proj), crs, nullptr, nullptr, &confidence);
        if (candidates && proj.proj_list_get_count(candidates) > 0 && confidence[0] == 100) {
            match.reset(proj.proj_list_get(ThreadContext(proj), candidates, 0));
        }
        proj.proj_int_list_destroy(confidence);
        proj.proj_list_destroy(candidates);
        if (!match) return;
        authority = proj.proj_get_id_auth_name(match.get(), 0);
        code = proj.proj_get_id_code(match.get(), 0);
        if (!authority || !code) return;
    }
    char* end = nullptr;
    const long number = std::strtol(code, &end, 10);
    if (*code == '\0' || *end != '\0' || number <= 0 || number > 0x7fffffff) return;
    description.authorityName = authority;
    description.factoryCode = static_cast<Long>(number);
}

std::optional<CrsDescription> Describe(const ProjLibrary& proj, Object crs, Text definition) {
    if (!crs || !proj.proj_is_crs(crs.get())) return std::nullopt;
    CrsDescription description{std::move(definition), TextOr(proj.proj_get_name(crs.get()), ""), "", 0};
    Identify(proj, crs.get(), description);
    return description;
}

Object ReadWktObject(const ProjLibrary& proj, const Text& wkt) {
    if (wkt.find('\0') != Text::npos) return Own(proj, nullptr);
    const char* const options[] = {"STRICT=NO", nullptr};
    PROJ_STRING_LIST warnings = nullptr;
    PROJ_STRING_LIST errors = nullptr;
    Object crs = Own(proj, proj.proj_create_from_wkt(ThreadContext(proj), wkt.c_str(), options, &warnings, &errors));
    proj.proj_string_list_destroy(warnings);
    proj.proj_string_list_destroy(errors);
    return crs;
}

std::optional<CrsDescription> ReadCrsWkt(const Text& wkt) {
    const ProjLibrary* proj = Proj();
    if (!proj) return std::nullopt;
    return Describe(*proj, ReadWktObject(*proj, wkt), wkt);
}

// The system of the code in EPSG, else in ESRI, with the authority that has it; none for a
// code below 1, which neither gives.
Object CodeObject(const ProjLibrary& proj, Long code, const char*& authority) {
    if (code <= 0) return Own(proj, nullptr);
    const std::string number = std::to_string(code);
    for (const char* name : {"EPSG", "ESRI"}) {
        Object crs = Own(proj, proj.proj_create_from_database(ThreadContext(proj), name, number.c_str(),
                                                              PJ_CATEGORY_CRS, 0, nullptr));
        if (crs) {
            authority = name;
            return crs;
        }
    }
    return Own(proj, nullptr);
}

std::optional<CrsDescription> ReadCrsWktOfCode(const Text& wkt, Long code) {
    const ProjLibrary* proj = Proj();
    if (!proj) return std::nullopt;
    Object crs = ReadWktObject(*proj, wkt);
    if (!crs || !proj->proj_is_crs(crs.get())) return std::nullopt;
    const char* authority = nullptr;
    const Object coded = CodeObject(*proj, code, authority);
    // Equivalence, not PROJ's search of its database: the search rates a text by its names
    // too, and a system whose ESRI name PROJ does not list scores below full confidence.
    constexpr PJ_COMPARISON_CRITERION kSameSystem = PJ_COMP_EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS;
    if (!coded || !proj->proj_is_equivalent_to_with_ctx(ThreadContext(*proj), crs.get(), coded.get(), kSameSystem)) {
        return Describe(*proj, std::move(crs), wkt);
    }
    return CrsDescription{wkt, TextOr(proj->proj_get_name(crs.get()), ""), authority, code};
}

// The same projection file is read for every field set, extent and cursor, and matching a
// coordinate system without an authority against PROJ's database can take a good part of a
// second: each thread keeps the answers for the last few texts it has read (texts of a
// projection file's size only).
template <typename Read>
std::optional<CrsDescription> Remembered(const Text& key, std::size_t textSize, Read read) {
    constexpr std::size_t kRemembered = 64;
    constexpr std::size_t kLongestRemembered = 1 << 14;
    if (textSize > kLongestRemembered) return read();
    thread_local std::unordered_map<Text, std::optional<CrsDescription>> remembered;
    if (const auto found = remembered.find(key); found != remembered.end()) return found->second;
    if (remembered.size() == kRemembered) remembered.clear();
    return remembered.emplace(key, read()).first->second;
}

}  // namespace

std::optional<CrsDescription> DescribeWkt(const Text& wkt) {
    return Remembered(wkt, wkt.size(), [&] { return ReadCrsWkt(wkt); });
}

std::optional<CrsDescription> DescribeWktOfCode(const Text& wkt, Long code) {
    // The code leads the key: the same text may stand for the system of one code and not of
    // another.
    return Remembered(std::to_string(code) + "\n" + wkt, wkt.size(), [&] { return ReadCrsWktOfCode(wkt, code); });
}

std::optional<CrsDescription> DescribeCode(Long code) {
    const ProjLibrary* proj = Proj();
    if (!proj) return std::nullopt;
    const char* authority = nullptr;
    Object crs = CodeObject(*proj, code, authority);
    if (!crs) return std::nullopt;
    return Describe(*proj, std::move(crs), Text(authority) + ":" + std::to_string(code));
}

std::optional<Text> EsriProjectionText(const Text& definition) {
    const ProjLibrary* proj = Proj();
    if (!proj || definition.find('\0') != Text::npos) return std::nullopt;
    PJ_CONTEXT* context = ThreadContext(*proj);
    const Object crs = Own(*proj, proj->proj_create(context, definition.c_str()));
    if (!crs || !proj->proj_is_crs(crs.get())) return std::nullopt;
    const char* text = proj->proj_as_wkt(context, crs.get(), PJ_WKT1_ESRI, nullptr);
    if (!text) return std::nullopt;
    return Text(text);
}

std::optional<PlanarBounds> ProjectBounds(const Text& sourceDefinition, const Text& targetDefinition,
                                          const PlanarBounds& bounds) {
    const ProjLibrary* proj = Proj();
    if (!proj) return std::nullopt;
    PJ_CONTEXT* context = ThreadContext(*proj);
    const Object source = Own(*proj, proj->proj_create(context, sourceDefinition.c_str()));
    const Object target = Own(*proj, proj->proj_create(context, targetDefinition.c_str()));
    if (!source || !target) return std::nullopt;
    // The bounds are longitude first whatever order the systems declare, so that order is no
    // difference here.
    constexpr PJ_COMPARISON_CRITERION kSameSystem = PJ_COMP_EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS;
    if (proj->proj_is_equivalent_to_with_ctx(context, source.get(), target.get(), kSameSystem)) return bounds;
    const Object operation =
        Own(*proj, proj->proj_create_crs_to_crs_from_pj(context, source.get(), target.get(), nullptr, nullptr));
    if (!operation) return std::nullopt;
    // Longitude or easting first, whatever axis order the coordinate systems declare.
    const Object normalized = Own(*proj, proj->proj_normalize_for_visualization(context, operation.get()));
    if (!normalized) return std::nullopt;
    PlanarBounds result{};
    constexpr int kDensifyPoints = 21;
    if (!proj->proj_trans_bounds(context, normalized.get(), PJ_FWD, bounds.xMin, bounds.yMin, bounds.xMax,
                                 bounds.yMax, &result.xMin, &result.yMin, &result.xMax, &result.yMax,
                                 kDensifyPoints)) {
        return std::nullopt;
    }
    if (!std::isfinite(result.xMin) || !std::isfinite(result.yMin) || !std::isfinite(result.xMax) ||
        !std::isfinite(result.yMax)) {
        return std::nullopt;
    }
    return result;
}

}  // namespace tesl
