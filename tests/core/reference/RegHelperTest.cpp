/*
 * Checks the registry helper against a scoped registry made from text: creating, writing and
 * deleting keys, reporting a failed creation, and listing the values of a key. The fixture's
 * registry holds one key with a value of each kind for the listing test, while the writing test
 * makes and removes a key of its own. Failures show up as recorded message boxes or as empty
 * results.
 */
#include <tessaline/core/reference/RegHelper.h>

#include <gtest/gtest.h>

#include "tests/core/errors/RecordingFixture.h"
#include "tests/platform/system/ScopedRegistry.h"

namespace tesl {
namespace {

const char* const kKey = "Software\\KORVA\\Tessaline\\Helper";

class RegHelperTest : public RecordingFixture {
protected:
    // The hex entries give a type number and then raw bytes. The listing test expects these six
    // values in this order, so a change here must be matched there.
    ScopedRegistry registry{
        "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Listed]\n"
        "Text=REG_SZ:plain\n"
        "Expanded=REG_EXPAND_SZ:%HOME%\n"
        "Count=REG_DWORD:12\n"
        "Strings=hex(7):61,00,62,63,00,00\n"
        "Bytes=hex(3):00,ff\n"
        "Other=hex(11):01,02\n"};
    RegHelper helper;
};

TEST_F(RegHelperTest, CreatesWritesAndDeletesKeysAndValues) {
    EXPECT_FALSE(helper.KeyExists(kKey, HKEY_LOCAL_MACHINE));
    helper.CreateKey(kKey, HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(helper.KeyExists(kKey, HKEY_LOCAL_MACHINE));

    helper.SetKeyValue(kKey, "Path", Variant("/opt/tables"), REG_SZ, HKEY_LOCAL_MACHINE);
    // The data is passed as text, but the REG_DWORD type makes it a number that reads back as 42.
    helper.SetKeyValue(kKey, "Count", Variant("42"), REG_DWORD, HKEY_LOCAL_MACHINE);
    // Other types write nothing.
    helper.SetKeyValue(kKey, "Expanded", Variant("%HOME%"), REG_EXPAND_SZ, HKEY_LOCAL_MACHINE);
    EXPECT_EQ(helper.GetKeyValue(kKey, "Path", HKEY_LOCAL_MACHINE, "default").AsText(), "/opt/tables");
    EXPECT_EQ(helper.GetKeyValue(kKey, "Count", HKEY_LOCAL_MACHINE, "default").AsLong(), 42);
    // The key exists and the value does not: the result is Empty, not the default that was passed.
    EXPECT_TRUE(helper.GetKeyValue(kKey, "Expanded", HKEY_LOCAL_MACHINE, "default").IsEmpty());

    helper.DeleteKey(kKey, HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(helper.KeyExists(kKey, HKEY_LOCAL_MACHINE));
    // Writing into a missing key writes nothing, and says nothing.
    helper.SetKeyValue(kKey, "Path", Variant("x"), REG_SZ, HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(helper.KeyExists(kKey, HKEY_LOCAL_MACHINE));
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(RegHelperTest, AKeyThatCannotBeCreatedIsReportedWithItsCode) {
    // The name contains a ], and creating it fails with 87, the Windows code for an invalid
    // parameter. The helper shows the code in a message box and does not raise an error.
    helper.CreateKey("Software\\a]b", HKEY_LOCAL_MACHINE);
    ASSERT_EQ(services->MessageBoxes().size(), 1u);
    EXPECT_EQ(services->MessageBoxes()[0].prompt, "Error 87");
}

TEST_F(RegHelperTest, ListsEveryValueAsAPairKeyedByItsName) {
    const Collection<Variant> values = helper.GetKeyValues("Software\\KORVA\\Listed", HKEY_LOCAL_MACHINE);
    ASSERT_EQ(values.Count(), 6);
    const char* const names[] = {"Text", "Expanded", "Count", "Strings", "Bytes", "Other"};
    // Items count from 1 but the names array and each pair from 0, hence i - 1. A pair holds the
    // name at 0 and the data at 1.
    for (Long i = 1; i <= values.Count(); ++i) {
        const VariantArray& pair = values.Item(i).AsArray();
        EXPECT_EQ(pair.Item(0).AsText(), names[i - 1]);
        EXPECT_TRUE(values.Exists(names[i - 1]));
    }
    // The string_view makes this a lookup by key instead of by position. Keys ignore case, as
    // "text" finds "Text".
    const auto data = [&](const char* name) { return values.Item(std::string_view(name)).AsArray().Item(1); };
    EXPECT_EQ(data("text").AsText(), "plain");
    EXPECT_EQ(data("Expanded").AsText(), "%HOME%");
    EXPECT_EQ(data("Count").AsLong(), 12);
    // The zero byte between the strings stays and the two closing ones are dropped. The explicit
    // length 4 is needed because a plain literal would end at the first zero.
    EXPECT_EQ(data("Strings").AsText(), Text("a\0bc", 4));
    const VariantArray bytes = data("Bytes").AsArray();
    EXPECT_EQ(bytes.ElementType(), vbByte);
    // An upper bound of 1 means two bytes, 00 and ff, and ff reads as 255, so bytes are unsigned.
    EXPECT_EQ(bytes.UBound(), 1);
    EXPECT_EQ(bytes.Item(1).AsLong(), 255);
    // A value of a type the helper does not convert is still listed, with Empty as its data.
    EXPECT_TRUE(data("Other").IsEmpty());

    EXPECT_EQ(helper.GetKeyValues("Software\\Missing", HKEY_LOCAL_MACHINE).Count(), 0);
    // The root itself lists no value: its values live in keys.
    EXPECT_EQ(helper.GetKeyValues("", HKEY_LOCAL_MACHINE).Count(), 0);
}

}  // namespace
}  // namespace tesl
