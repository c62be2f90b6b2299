/*
 * Calls the library's objects by name, as a late-bound script would, and checks what comes back.
 * Two tests walk the class and interface registries; the other three start from objects made by
 * program id. There a result carries both an object and the interface it was returned as, and that
 * pair is the target of the next call, from factory to survey to sections to a single section.
 * Failures are checked by their Visual Basic error numbers: 13 for a type mismatch, 438 for a
 * member the object does not support.
 */
#include <tessaline/platform/automation/Dispatch.h>

#include <gtest/gtest.h>

#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/geodatabase/IPlugInCursorHelper.h>

#include "tests/datasource/DatasourceFixture.h"
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

using DispatchSurfaceTest = DatasourceFixture;

DispatchValue Call(const DispatchObject& target, const char* name, CallKind kind, std::vector<Variant> args = {}) {
    return CallByName(target, name, kind, args);
}

// Keeps the interface the result was returned as, so the next name is looked up there and not on
// whatever else the object implements.
DispatchObject ObjectOf(const DispatchValue& value) { return {value.value.AsObject(), value.as}; }

TEST_F(DispatchSurfaceTest, EveryCreatableClassIsCalledThroughItsOwnInterface) {
    for (const ClassEntry& entry : ClassRegistry::Instance().Entries()) {
        if (!entry.creatable) continue;
        SCOPED_TRACE(entry.progId);
        const DispatchObject created = CreateDispatchObject(entry.progId);
        ASSERT_NE(created.as, nullptr);
        // "Tesl.SurveyFactory" gives "SurveyFactory", so the interface may be named
        // _SurveyFactory, ISurveyFactory or SurveyFactory.
        const Text className = entry.progId.substr(entry.progId.find('.') + 1);
        EXPECT_TRUE(created.as->Name() == "_" + className || created.as->Name() == "I" + className ||
                    created.as->Name() == className)
            << created.as->Name();
        // Compares pointers: the class id must lead to the very same interface table as the
        // program id, not to one of equal name.
        EXPECT_EQ(CreateDispatchObject(entry.clsid).as, created.as);
    }
}

// A table's members follow the interface's declaration, which follows its slot list: each
// virtual member sits in the slot of the table of virtual functions after the one before.
TEST_F(DispatchSurfaceTest, EveryTableFollowsItsInterfacesDeclarationOrder) {
    for (const DispatchInterface* dispatch : DispatchRegistry::Instance().Interfaces()) {
        SCOPED_TRACE(dispatch->Name());
        const auto members = dispatch->Members();
        for (std::size_t i = 1; i < members.size(); ++i) {
            // A negative offset on either side leaves the pair unchecked, and the members around
            // it are not compared with each other.
            if (members[i - 1].virtualOffset < 0 || members[i].virtualOffset < 0) continue;
            // With 8-byte pointers, offsets 24 and 32 pass; 24 and 40 (a member left out) or 32
            // and 24 (two swapped) fail.
            EXPECT_EQ(members[i].virtualOffset - members[i - 1].virtualOffset,
                      static_cast<std::ptrdiff_t>(sizeof(void*)))
                << dispatch->Slots()[i].name;
        }
    }
}

TEST_F(DispatchSurfaceTest, AnOpenedFileIsUsedAsItsSurveyOrTraverse) {
    const DispatchObject factory = CreateDispatchObject("Tesl.SurveyFactory");
    const DispatchObject survey = ObjectOf(Call(factory, "OpenSurveyFile", CallKind::Method,
                                                {Variant(Text(TESSALINE_TEST_DATA "/qj/cross-sections.qj"))}));
    ASSERT_NE(survey.as, nullptr);
    EXPECT_EQ(survey.as->Name(), "ISurvey");
    // Spelled in lower case here and as CrossSections in the cursor test: names match whatever
    // their case.
    const DispatchObject sections = ObjectOf(Call(survey, "crosssections", CallKind::Get));
    EXPECT_EQ(sections.as->Name(), "ICrossSectionIterator");
    EXPECT_GT(Call(sections, "Size", CallKind::Get).value.AsLong(), 0);
    const DispatchObject section = ObjectOf(Call(sections, "GetNext", CallKind::Method));
    EXPECT_EQ(section.as->Name(), "ICrossSection");
    EXPECT_EQ(Call(section, "SurveyDate", CallKind::Get).value.Type(), vbDate);

    // The same method returns another interface for a traverse file, so the result's type follows
    // the file opened.
    const DispatchObject traverse = ObjectOf(Call(factory, "OpenSurveyFile", CallKind::Method,
                                                  {Variant(Text(TESSALINE_TEST_DATA "/traverse/stations.27"))}));
    EXPECT_EQ(traverse.as->Name(), "ITraverse");
    // The reader is a monitor too, when asked for one.
    EXPECT_EQ(QueryDispatch(traverse, "IMonitor").as->Name(), "IMonitor");
}

TEST_F(DispatchSurfaceTest, ACursorIsInitializedByNameAndReadEarlyBound) {
    const DispatchObject factory = CreateDispatchObject("Tesl.SurveyFactory");
    const DispatchObject survey = ObjectOf(Call(factory, "OpenQJSurveyFile", CallKind::Method,
                                                {Variant(Text(TESSALINE_TEST_DATA "/qj/cross-sections.qj"))}));
    // Stays a DispatchValue because its variant is handed on as an argument below, not called.
    const DispatchValue sections = Call(survey, "CrossSections", CallKind::Get);

    const DispatchObject cursor = CreateDispatchObject("Tesl.SvyCrossSectionCursorHelper");
    Call(cursor, "Initialize", CallKind::Method, {sections.value, Variant(Long{0})});
    Call(cursor, "QueryEnvelope", CallKind::PutRef, {Variant(Ref<IObject>())});
    // The plug-in interface stays early-bound.
    EXPECT_EQ(ErrorNumberOf([&] { QueryDispatch(cursor, "IPlugInCursorHelper"); }), 13);
    // The C++ query succeeds on the same object that refused the interface by name, and an
    // unfinished cursor shows that Initialize took the sections.
    EXPECT_FALSE(query<IPlugInCursorHelper>(cursor.object)->IsFinished());
    // An argument of another interface is a type mismatch.
    EXPECT_EQ(ErrorNumberOf([&] {
                  Call(cursor, "Initialize", CallKind::Method, {Variant(survey.object), Variant(Long{0})});
              }),
              13);
}

TEST_F(DispatchSurfaceTest, TheHelpersPropertiesAreWrittenByName) {
    const DispatchObject dataset = CreateDispatchObject("Tesl.SvyDatasetHelper");
    Call(dataset, "SurveyType", CallKind::Put, {Variant(Long{TYPE_SURVEY})});
    Call(dataset, "DatasetName", CallKind::Put, {Variant("cross-sections.qj")});
    Call(dataset, "WorkspacePath", CallKind::Put, {Variant(Text(TESSALINE_TEST_DATA "/qj"))});
    // The property was just written, yet reading it fails: it has a put and no get.
    EXPECT_EQ(ErrorNumberOf([&] { Call(dataset, "DatasetName", CallKind::Get); }), 438);
    const DispatchObject factoryHelper = CreateDispatchObject("Tesl.SvyWorkspaceFactoryHelper");
    EXPECT_EQ(factoryHelper.as->Slots().size(), 0u);
}

}  // namespace
}  // namespace tesl
