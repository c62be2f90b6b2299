#pragma once
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <tessaline/platform/geometry/ProjLibrary.h>

namespace tesl {

// PROJ's exact output (names, ESRI texts) changes with PROJ and its EPSG database. Tests of it
// hold on the versions the reference tables came from, which examples/TABLES-SOURCE.txt names
// (or the file TESSALINE_TABLES_SOURCE names); on any other PROJ they are skipped, and what the
// project decides is tested by structure instead. PROJ is the one the platform loads, asked
// only when such a test runs: a test program that links PROJ would load it at start.
struct ProjVersions {
    std::string proj;  // "PROJ 9.1.1"
    std::string epsg;  // "EPSG v10.076 (2022-08-31)"
};

inline ProjVersions TablesProjVersions() {
    const char* named = std::getenv("TESSALINE_TABLES_SOURCE");
    std::ifstream source(named && *named ? named : TESSALINE_TEST_DATA "/../../examples/TABLES-SOURCE.txt");
    ProjVersions versions;
    for (std::string line; std::getline(source, line);) {
        if (line.rfind("PROJ ", 0) == 0) versions.proj = line;
        if (line.rfind("EPSG ", 0) == 0) versions.epsg = line;
    }
    return versions;
}

// A function of the platform's PROJ that the platform itself does not call; the test fails
// when there is none.
template <class Function>
Function ProjFunction(const char* name) {
    const ProjLibrary* proj = Proj();
    const Function function = proj ? reinterpret_cast<Function>(dlsym(proj->handle, name)) : nullptr;
    if (!function) ADD_FAILURE() << "PROJ lacks " << name;
    return function;
}
#define TESL_PROJ_FUNCTION(name) ::tesl::ProjFunction<decltype(&::name)>(#name)

using OwnedProjContext = std::unique_ptr<PJ_CONTEXT, void (*)(PJ_CONTEXT*)>;
using OwnedProjObject = std::unique_ptr<PJ, void (*)(PJ*)>;

inline OwnedProjContext NewProjContext() {
    const ProjLibrary* proj = Proj();
    if (!proj) return OwnedProjContext(nullptr, [](PJ_CONTEXT*) {});
    return OwnedProjContext(proj->proj_context_create(),
                            [](PJ_CONTEXT* owned) { Proj()->proj_context_destroy(owned); });
}

inline OwnedProjObject OwnedProj(PJ* object) {
    return OwnedProjObject(object, [](PJ* owned) { Proj()->proj_destroy(owned); });
}

inline ProjVersions RunningProjVersions() {
    const auto info = TESL_PROJ_FUNCTION(proj_info);
    const auto databaseMetadata = TESL_PROJ_FUNCTION(proj_context_get_database_metadata);
    const OwnedProjContext context = NewProjContext();
    if (!info || !databaseMetadata || !context) return {"PROJ (none)", "EPSG (none)"};
    // A returned text lasts until the next call.
    const auto metadata = [&](const char* key) {
        const char* value = databaseMetadata(context.get(), key);
        return std::string(value ? value : "?");
    };
    const std::string version = metadata("EPSG.VERSION");
    return {std::string("PROJ ") + info().version, "EPSG " + version + " (" + metadata("EPSG.DATE") + ")"};
}

// Empty on the tables' own PROJ; else the message of a skipped test, naming both.
inline const std::string& OtherProjThanTheTables() {
    static const std::string message = [] {
        const ProjVersions tables = TablesProjVersions();
        const ProjVersions running = RunningProjVersions();
        if (tables.proj == running.proj && tables.epsg == running.epsg) return std::string();
        return "PROJ's exact output is compared only on the versions the tables came from (" + tables.proj + ", " +
               tables.epsg + "); this machine runs " + running.proj + ", " + running.epsg;
    }();
    return message;
}

#define TESL_SKIP_UNLESS_THE_TABLES_PROJ()                                        \
    if (const std::string& other = ::tesl::OtherProjThanTheTables(); !other.empty()) \
    GTEST_SKIP() << other

// What a coordinate system is, whatever PROJ calls it: projected or not, the EPSG code of its
// projection method ("9807" transverse Mercator), and its linear unit in metres (0 for
// degrees).
struct CrsStructure {
    bool projected = false;
    std::string method;
    double unitInMetres = 0;
};

inline CrsStructure StructureOf(const std::string& definition) {
    const auto getType = TESL_PROJ_FUNCTION(proj_get_type);
    const auto getConversion = TESL_PROJ_FUNCTION(proj_crs_get_coordoperation);
    const auto getMethod = TESL_PROJ_FUNCTION(proj_coordoperation_get_method_info);
    const auto getAxes = TESL_PROJ_FUNCTION(proj_crs_get_coordinate_system);
    const auto getAxis = TESL_PROJ_FUNCTION(proj_cs_get_axis_info);
    const OwnedProjContext context = NewProjContext();
    CrsStructure structure;
    if (!getType || !getConversion || !getMethod || !getAxes || !getAxis || !context) return structure;
    const OwnedProjObject crs = OwnedProj(Proj()->proj_create(context.get(), definition.c_str()));
    if (!crs || getType(crs.get()) != PJ_TYPE_PROJECTED_CRS) return structure;
    structure.projected = true;
    const OwnedProjObject conversion = OwnedProj(getConversion(context.get(), crs.get()));
    const char* code = nullptr;
    if (conversion && getMethod(context.get(), conversion.get(), nullptr, nullptr, &code) && code) {
        structure.method = code;
    }
    const OwnedProjObject axes = OwnedProj(getAxes(context.get(), crs.get()));
    if (axes) {
        getAxis(context.get(), axes.get(), 0, nullptr, nullptr, nullptr, &structure.unitInMetres, nullptr, nullptr,
                nullptr);
    }
    return structure;
}

}  // namespace tesl
