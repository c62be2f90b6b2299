/*
 * Registers the server in a scratch registry, reads the entries back, unregisters it and checks
 * that they are gone while the user's own setting remains.
 */
#include <tessaline/core/server/SelfRegistration.h>

#include <gtest/gtest.h>

#include <tessaline/core/geometry/CalculatorGuids.h>
#include <tessaline/core/model/ModelGuids.h>
#include <tessaline/core/reference/RegHelper.h>
#include <tessaline/platform/automation/Coercion.h>
#include <tessaline/core/server/TeslServer.h>

#include "tests/core/errors/RecordingFixture.h"
#include "tests/platform/system/ScopedRegistry.h"

namespace tesl {
namespace {

class SelfRegistrationTest : public RecordingFixture {
protected:
    // Reads a key's unnamed default value. The marker "(no key)" tells an absent key from one
    // whose default is empty.
    Text DefaultOf(const Text& key) {
        if (!helper.KeyExists(key, HKEY_CLASSES_ROOT)) return "(no key)";
        return CoerceToText(helper.GetKeyValue(key, "", HKEY_CLASSES_ROOT, ""));
    }

    ScopedRegistry registry{
        "; the user's own\n[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths]\n"
        "PrjPath=REG_SZ:/opt/coordsys\n"};
    RegHelper helper;
};

TEST_F(SelfRegistrationTest, WritesEveryClassAndInterfaceAndRemovesThemAgain) {
    ASSERT_EQ(tesl_register_server(nullptr), 0);
    const Text monitor = Text(guids::CLSID_IMonitor);
    const Text spline = Text(guids::CLSID_KochanekSpline);
    const Text survey = Text(guids::CLSID_ISurvey);
    // The list is used twice: for the values after registering, and for the absence of the same
    // keys after unregistering. The entry in small letters shows that key names match in either
    // case.
    const struct {
        Text key;
        Text value;
    } cases[] = {
        {"Tesl.IMonitor", "IMonitor"},
        {"Tesl.IMonitor\\CLSID", monitor},
        {"CLSID\\" + monitor + "\\ProgID", "Tesl.IMonitor"},
        {"tesl.kochanekspline\\clsid", spline},
        {"CLSID\\" + spline, "KochanekSpline"},
        {"Tesl.ISurvey\\CLSID", survey},
        // The model's interface entries cannot be created: no server for them.
        {"CLSID\\" + survey + "\\InprocServer32", "(no key)"},
        {"Interface\\" + Text(guids::IID_ISurvey), "ISurvey"},
        {"Interface\\" + Text(guids::IID_IKochanekSpline), "IKochanekSpline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(DefaultOf(c.key), c.value);
    }
    // The path depends on where the library lies, so only its leading slash, the sign of an
    // absolute path, is checked.
    const Text server = DefaultOf("CLSID\\" + monitor + "\\InprocServer32");
    EXPECT_EQ(server.front(), '/');
    EXPECT_TRUE(services->MessageBoxes().empty());

    ASSERT_EQ(tesl_unregister_server(nullptr), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(helper.KeyExists(c.key, HKEY_CLASSES_ROOT));
    }
    // Unregistering must leave alone what registration did not write.
    EXPECT_EQ(helper.GetKeyValue("Software\\KORVA\\Tessaline\\Paths", "PrjPath", HKEY_LOCAL_MACHINE, "").AsText(),
              "/opt/coordsys");
}

}  // namespace
}  // namespace tesl
