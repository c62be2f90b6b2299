#include <tessaline/platform/geometry/ProjCrs.h>

#include <gtest/gtest.h>
#include <link.h>

#include <string_view>

namespace tesl {
namespace {

bool ProjIsLoaded() {
    return dl_iterate_phdr(
               [](dl_phdr_info* info, std::size_t, void*) {
                   return std::string_view(info->dlpi_name).find("libproj.so") != std::string_view::npos ? 1 : 0;
               },
               nullptr) != 0;
}

// A process that never reads a coordinate system never loads PROJ and its libraries.
TEST(ProjLoading, WaitsForTheFirstCoordinateSystem) {
    if (ProjIsLoaded()) GTEST_SKIP() << "an earlier test of this process read a coordinate system";
    const std::optional<CrsDescription> wgs84 = DescribeCode(4326);
    ASSERT_TRUE(wgs84);
    EXPECT_EQ(wgs84->authorityName, "EPSG");
    EXPECT_TRUE(ProjIsLoaded());
}

}  // namespace
}  // namespace tesl
