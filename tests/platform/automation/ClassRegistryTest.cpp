/*
 * Tests how classes are registered, looked up and created. The lookup tests work on a registry of
 * their own, filled by the fixture, while the CreateObject tests rely on two registrations made by
 * constants at namespace scope. Failures are checked by error number: 457 for a key already taken
 * and 429 for a class that cannot be created.
 */
#include <tessaline/platform/automation/ClassRegistry.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

struct Widget : IObject {};

// An entry that is not creatable keeps an empty factory.
ClassEntry Entry(const char* progId, const char* clsid, bool creatable = true) {
    ClassEntry entry{progId, Guid::Parse(clsid), creatable, {}};
    if (creatable) entry.factory = [] { return Ref<IObject>(MakeRef<Widget>()); };
    return entry;
}

constexpr const char* kWidgetClsid = "{0F6C2E51-93A7-4C4B-9D3E-1B2A6E0C7D11}";
constexpr const char* kOtherClsid = "{0F6C2E51-93A7-4C4B-9D3E-1B2A6E0C7D12}";

class ClassRegistryLookup : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with this one class and sees
    // no entries left by another.
    void SetUp() override { registry.Register(Entry("Tesl.Widget", kWidgetClsid)); }
    ClassRegistry registry;
};

TEST_F(ClassRegistryLookup, FindsByProgIdIgnoringAsciiCaseAndByClsid) {
    for (const char* progId : {"Tesl.Widget", "TESL.WIDGET", "tesl.widget"}) {
        SCOPED_TRACE(progId);
        const ClassEntry* entry = registry.FindByProgId(progId);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->progId, "Tesl.Widget");
    }
    // One letter short and one letter long: neither a prefix nor an extension of a registered name
    // may match.
    EXPECT_EQ(registry.FindByProgId("Tesl.Widge"), nullptr);
    EXPECT_EQ(registry.FindByProgId("Tesl.Widgets"), nullptr);
    ASSERT_NE(registry.FindByClsid(Guid::Parse(kWidgetClsid)), nullptr);
    EXPECT_EQ(registry.FindByClsid(Guid::Parse(kWidgetClsid))->progId, "Tesl.Widget");
    EXPECT_EQ(registry.FindByClsid(Guid::Parse(kOtherClsid)), nullptr);
}

TEST_F(ClassRegistryLookup, OnlyAsciiLettersFold) {
    // E9 and C9 are the small and capital e acute in Windows-1252. They stay different, while the
    // ASCII letters around them still fold.
    registry.Register(Entry("Tesl.Caf\xE9", kOtherClsid));
    EXPECT_NE(registry.FindByProgId("TESL.CAF\xE9"), nullptr);
    EXPECT_EQ(registry.FindByProgId("TESL.CAF\xC9"), nullptr);
}

TEST_F(ClassRegistryLookup, TakenProgIdOrClsidRaisesDuplicateKeyAndRegistersNothing) {
    // Each attempt has one taken key and one free key. Looking up the free key afterwards shows
    // that the refused entry was not left half registered. The first attempt also shows that a
    // name differing only in case counts as taken.
    EXPECT_EQ(ErrorNumberOf([&] { registry.Register(Entry("TESL.widget", kOtherClsid)); }), 457);
    EXPECT_EQ(registry.FindByClsid(Guid::Parse(kOtherClsid)), nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { registry.Register(Entry("Tesl.Gadget", kWidgetClsid)); }), 457);
    EXPECT_EQ(registry.FindByProgId("Tesl.Gadget"), nullptr);
    EXPECT_EQ(registry.Entries().size(), 1u);
}

// These are constructed during static initialization, before GoogleTest runs the tests, so
// CreateObject can find both classes.
const ClassRegistration creatable(Entry("Tesl.RegistryTestCreatable", "{7C1D0A4E-5B62-4F0B-8E47-3A9D2C6B1E01}"));
const ClassRegistration hidden(Entry("Tesl.RegistryTestHidden", "{7C1D0A4E-5B62-4F0B-8E47-3A9D2C6B1E02}", false));

TEST(CreateObject, MakesANewObjectOfACreatableClassIgnoringCase) {
    const Ref<IObject> first = CreateObject("tesl.registrytestcreatable");
    const Ref<IObject> second = CreateObject("Tesl.RegistryTestCreatable");
    EXPECT_TRUE(query<Widget>(first));
    EXPECT_TRUE(second);
    // Two calls must give two separate objects, not one shared instance.
    EXPECT_FALSE(first.Is(second));
}

TEST(CreateObject, UnknownOrNotCreatableRaisesCannotCreateObject) {
    // A hidden class, an unknown name and an empty name all raise the same error, so a caller
    // cannot tell them apart by number.
    for (const char* progId : {"Tesl.RegistryTestHidden", "Tesl.NoSuchClass", ""}) {
        SCOPED_TRACE(progId);
        EXPECT_EQ(ErrorNumberOf([&] { CreateObject(progId); }), 429);
    }
}

TEST(CreateObject, ByClassIdentifierMakesANewObjectOfACreatableClassOnly) {
    const Ref<IObject> made = CreateObject(Guid::Parse("{7C1D0A4E-5B62-4F0B-8E47-3A9D2C6B1E01}"));
    EXPECT_TRUE(query<Widget>(made));
    // The identifier ending in 02 is registered but not creatable, and the one ending in 03
    // belongs to neither registration above.
    for (const char* clsid : {"{7C1D0A4E-5B62-4F0B-8E47-3A9D2C6B1E02}", "{7C1D0A4E-5B62-4F0B-8E47-3A9D2C6B1E03}"}) {
        SCOPED_TRACE(clsid);
        EXPECT_EQ(ErrorNumberOf([&] { CreateObject(Guid::Parse(clsid)); }), 429);
    }
}

}  // namespace
}  // namespace tesl
