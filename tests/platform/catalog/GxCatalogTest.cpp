/*
 * Looks up catalog objects by full name and checks the three outcomes: no object, the object
 * itself, or an enumeration when several share the name. The caller tells them apart by the count
 * written to the second argument. The remaining tests cover the objects' refresh counters and the
 * interfaces they are said to support.
 */
#include <tessaline/platform/catalog/GxCatalog.h>

#include <gtest/gtest.h>

#include <tessaline/platform/catalog/GxObject.h>
#include <tessaline/platform/catalog/IEnumGxObject.h>

namespace tesl {
namespace {

class GxCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalog->Add(folder);
        catalog->Add(file);
        catalog->Add(classes);
    }

    Ref<GxCatalog> catalog = GxCatalog::Create();
    // Each object is the parent of the next, so these three members must stay in this order:
    // members are initialised as declared.
    Ref<GxObject> folder = GxObject::Create("/data");
    Ref<GxObject> file = GxObject::Create("/data/a.qj", folder);
    Ref<GxObject> classes = GxObject::Create("/data/a.qj/a.qj CrossSections", file);
};

TEST_F(GxCatalogTest, OneObjectOfTheNameIsTheResultItself) {
    // Starts at -1 so that the check proves the call wrote the count.
    Long found = -1;
    const Ref<IObject> result = catalog->GetObjectFromFullName("/data/a.qj", found);
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(result.Is(file));
    EXPECT_TRUE(query<IGxObject>(result)->Parent().Is(folder));
    EXPECT_FALSE(folder->Parent());
}

TEST_F(GxCatalogTest, AnUnknownNameGivesNoObject) {
    // The second name differs from a known one in case alone, so lookup by full name is
    // case-sensitive, unlike the lookup of view class identifiers.
    for (const Text name : {"/data/b.qj", "/DATA/a.qj", ""}) {
        Long found = -1;
        EXPECT_FALSE(catalog->GetObjectFromFullName(name, found)) << name;
        EXPECT_EQ(found, 0) << name;
    }
}

TEST_F(GxCatalogTest, SeveralObjectsOfTheNameComeAsAnEnumerationInTheOrderAdded) {
    // A separate object with the same name and parent; the catalog keeps both instead of replacing
    // the first.
    const Ref<GxObject> twin = GxObject::Create("/data/a.qj", folder);
    catalog->Add(twin);
    Long found = 0;
    const Ref<IEnumGxObject> objects = query<IEnumGxObject>(catalog->GetObjectFromFullName("/data/a.qj", found));
    ASSERT_TRUE(objects);
    EXPECT_EQ(found, 2);
    EXPECT_TRUE(objects->Next().Is(file));
    EXPECT_TRUE(objects->Next().Is(twin));
    EXPECT_FALSE(objects->Next());
    // Asking again past the end still gives no object; only Reset starts over.
    EXPECT_FALSE(objects->Next());
    objects->Reset();
    EXPECT_TRUE(objects->Next().Is(file));
}

TEST_F(GxCatalogTest, ObjectsCountTheirRefreshes) {
    folder->Refresh();
    folder->Refresh();
    EXPECT_EQ(folder->RefreshCount(), 2);
    // Refreshing a folder does not refresh the objects below it.
    EXPECT_EQ(file->RefreshCount(), 0);
}

TEST_F(GxCatalogTest, ObjectsSupportTheHostInterfacesTheyAreGiven) {
    const Guid dataset = Guid::Parse("{07D8C093-A491-4C72-9E9B-728D61999B9D}");
    const Ref<GxObject> survey = GxObject::Create("/data/b.qj", folder, {dataset});
    EXPECT_TRUE(SupportsInterface(survey, dataset));
    EXPECT_FALSE(SupportsInterface(folder, dataset));
    // No object, and an object that is no catalog object, both answer false instead of raising an
    // error.
    EXPECT_FALSE(SupportsInterface(nullptr, dataset));
    EXPECT_FALSE(SupportsInterface(MakeRef<IObject>(), dataset));
}

}  // namespace
}  // namespace tesl
