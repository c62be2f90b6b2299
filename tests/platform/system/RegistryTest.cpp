/*
 * Writes a small registry file into a scratch folder, points TESSALINE_REGISTRY at it and reads it
 * back through RegistryKey. Most tests share one file text and reach a value in two steps: Open
 * picks the key, then QueryValue picks a value in it. Lookups ignore case, and malformed entries
 * count as absent. Where the file is sought depends on three environment variables, which one test
 * overrides together.
 */
#include <tessaline/platform/system/Registry.h>

#include <gtest/gtest.h>

#include "tests/platform/system/ScopedRegistry.h"

namespace tesl {
namespace {

const char* const kPaths = "Software\\KORVA\\Tessaline\\Paths";

const char* const kRegistry =
    "; configuration of this machine\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths]\r\n"
    "DomainFilePath=REG_SZ:  /opt/tables/DOMAINS.csv = main  \r\n"
    "PrjPath=REG_EXPAND_SZ:%HOME%/coordsys\r\n"
    "Retries=REG_DWORD:42\r\n"
    "Offset=REG_DWORD:-7\r\n"
    "Broken=REG_DWORD:4x\r\n"
    "Unknown=REG_BINARY:00ff\r\n"
    "NoType=plain\r\n"
    "Empty=REG_SZ:\r\n"
    "Twice=REG_SZ:first\r\n"
    "twice=REG_SZ:second\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths\\Nested]\r\n"
    "Inner=REG_SZ:inner\n"
    "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Other]\n"
    "Inner=REG_SZ:other\n";

// A key that does not open and a value that is not found both come back as nullopt, so a caller
// cannot tell the two apart.
std::optional<RegistryValue> Query(std::string_view key, std::string_view value) {
    const auto opened = RegistryKey::Open(HKEY_LOCAL_MACHINE, key);
    return opened ? opened->QueryValue(value) : std::nullopt;
}

TEST(RegistryKey, QueriesTypedValuesOfItsOwnSectionOnly) {
    ScopedRegistry registry(kRegistry);
    struct Case {
        const char* value;
        std::optional<RegistryValue> expected;
    };
    // Blanks and a second '=' after the type belong to the data. Of two names that differ in case
    // alone the later line wins, so "Twice" gives "second". "Inner" exists in two other sections
    // and must not be found from this one.
    const Case cases[] = {
        {"DomainFilePath", RegistryValue{REG_SZ, Text("  /opt/tables/DOMAINS.csv = main  ")}},
        {"domainfilepath", RegistryValue{REG_SZ, Text("  /opt/tables/DOMAINS.csv = main  ")}},
        {"PrjPath", RegistryValue{REG_EXPAND_SZ, Text("%HOME%/coordsys")}},
        {"Retries", RegistryValue{REG_DWORD, Long{42}}},
        {"Offset", RegistryValue{REG_DWORD, Long{-7}}},
        {"Empty", RegistryValue{REG_SZ, Text("")}},
        {"Twice", RegistryValue{REG_SZ, Text("second")}},
        {"Broken", std::nullopt},
        {"Unknown", std::nullopt},
        {"NoType", std::nullopt},
        {"Inner", std::nullopt},
        {"Missing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto found = Query(kPaths, c.value);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        // Both sides are empty here, so there is nothing to dereference.
        if (!found) continue;
        EXPECT_EQ(found->type, c.expected->type);
        EXPECT_EQ(found->data, c.expected->data);
    }
    EXPECT_EQ(Query("Software\\KORVA\\Tessaline\\Paths\\Nested", "Inner")->data, (std::variant<Text, Long>{"inner"}));
}

TEST(RegistryKey, OpensKeysWithASectionOfTheirOwnOrOfASubkey) {
    ScopedRegistry registry(kRegistry);
    struct Case {
        const char* key;
        bool opens;
    };
    // Software\KORVA has no section of its own but opens because sections lie below it.
    // Tessaline\Path is merely the beginning of the text "Paths", not a parent key, so it stays
    // closed.
    const Case cases[] = {
        {kPaths, true},
        {"software\\korva\\tessaline\\PATHS", true},
        {"Software\\KORVA", true},
        {"Software\\KORVA\\Tessaline\\Path", false},
        {"Software\\KORVA\\Tessaline\\Paths\\Missing", false},
        {"Software\\Elsewhere", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(RegistryKey::Open(HKEY_LOCAL_MACHINE, c.key).has_value(), c.opens);
    }
    // The sections of the file all stand under HKEY_LOCAL_MACHINE, so the same path under another
    // root must not open.
    const Long currentUser = static_cast<Long>(0x80000001u);
    EXPECT_FALSE(RegistryKey::Open(currentUser, kPaths).has_value());
}

TEST(RegistryKey, AnOpenKeyKeepsTheValuesItWasOpenedWith) {
    ScopedRegistry registry(kRegistry);
    const auto key = RegistryKey::Open(HKEY_LOCAL_MACHINE, kPaths);
    // Emptying the file after the key was opened separates the two behaviours: the open key still
    // answers 42, while a new Open sees the empty file.
    registry.Rewrite("");
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->QueryValue("Retries")->data, (std::variant<Text, Long>{Long{42}}));
    EXPECT_FALSE(RegistryKey::Open(HKEY_LOCAL_MACHINE, kPaths).has_value());
}

TEST(RegistryFilePath, ComesFromTheVariableElseTheUsersConfigFolder) {
    struct Case {
        const char* name;
        std::optional<Text> registry, configHome, home;
        const char* expected;
    };
    // An empty XDG_CONFIG_HOME counts as unset and falls through to HOME; with nothing set the
    // path is empty.
    const Case cases[] = {
        {"variable", "/etc/tessaline.reg", "/cfg", "/home/u", "/etc/tessaline.reg"},
        {"config home", std::nullopt, "/cfg", "/home/u", "/cfg/tessaline/registry"},
        {"empty config home", std::nullopt, "", "/home/u", "/home/u/.config/tessaline/registry"},
        {"home", std::nullopt, std::nullopt, "/home/u", "/home/u/.config/tessaline/registry"},
        {"nothing", std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three variables are set or unset in each pass, so the environment the test runs in
        // cannot decide the result.
        ScopedVariable registry("TESSALINE_REGISTRY", c.registry);
        ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(RegistryFilePath(), c.expected);
    }
}

TEST(RegistryKey, NothingOpensWithoutARegistryFile) {
    ScopedVariable missing("TESSALINE_REGISTRY", Text("/nonexistent/tessaline/registry"));
    EXPECT_FALSE(RegistryKey::Open(HKEY_LOCAL_MACHINE, kPaths).has_value());
}

}  // namespace
}  // namespace tesl
