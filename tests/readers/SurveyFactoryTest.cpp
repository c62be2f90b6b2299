/*
 * Checks how the survey factory picks a reader for a file and how it fails. Each opening is
 * reduced to a plain object reference, ReaderOf queries that object for the reader classes, and
 * Failure turns a raised ComError into a value, so table rows can share one loop. The fixture
 * gives each test its own factory and scratch folder; tests that open a file successfully first
 * write it there, while the failure tests pass names of files that were not written.
 */
#include <tessaline/readers/SurveyFactory.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/readers/qj/QJBaseline.h>
#include <tessaline/readers/pro/ProSurvey.h>
#include <tessaline/readers/qj/QJSurvey.h>
#include <tessaline/readers/traverse/ZKVTraverse.h>
#include <tessaline/readers/txb830/TXB830Survey.h>
#include "tests/core/reference/ReferenceFixture.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

// The reader class behind an opened object.
Text ReaderOf(const Ref<IObject>& opened) {
    // The queries run in this order and the first class that answers names the reader. A result
    // that answers to none of the five gives "none", which matches no expected name and so fails
    // the comparison.
    if (query<QJSurvey>(opened)) return "QJSurvey";
    if (query<TXB830Survey>(opened)) return "TXB830Survey";
    if (query<ProSurvey>(opened)) return "ProSurvey";
    if (query<ZKVTraverse>(opened)) return "ZKVTraverse";
    if (query<QJBaseline>(opened)) return "QJBaseline";
    return "none";
}

using Open = std::function<Ref<IObject>(ISurveyFactory&, const Text&)>;

// The two openings return different types, so each wrapper converts its result to Ref<IObject>.
// That lets one table drive both methods and leaves the tests to query what came back.
const Open kOpenSurveyFile = [](ISurveyFactory& f, const Text& name) { return f.OpenSurveyFile(name).AsObject(); };
const Open kOpenTraverseFile = [](ISurveyFactory& f, const Text& name) { return Ref<IObject>(f.OpenTraverseFile(name)); };

// The error an opening raises, or none.
std::optional<ComError> Failure(const std::function<void()>& open) {
    // Only a ComError becomes a value here. Any other exception passes through and fails the
    // running test instead of being mistaken for the expected error.
    try {
        open();
    } catch (const ComError& error) {
        return error;
    }
    return std::nullopt;
}

class SurveyFactoryTest : public ReferenceFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so no factory or folder is shared
    // between tests.
    Ref<ISurveyFactory> factory = SurveyFactory::Create();
    ScratchFolder folder;
};

TEST_F(SurveyFactoryTest, IsCreatableByItsProgrammaticIdInAnyCase) {
    // The id is spelled in mixed case on purpose: the lookup must succeed without an exact match
    // of letters.
    EXPECT_TRUE(query<ISurveyFactory>(CreateObject("tesl.SURVEYFACTORY")));
}

TEST_F(SurveyFactoryTest, TheExtensionChoosesTheReaderWhateverItsCase) {
    struct Case {
        const char* method;
        const char* name;
        const char* reader;
    };
    // Only the part after the last dot counts: "line.830.qj" goes to QJSurvey although ".830"
    // alone would choose TXB830Survey. The last three rows show that OpenTraverseFile picks the
    // same readers as OpenSurveyFile for traverse and baseline names.
    const Case cases[] = {
        {"OpenSurveyFile", "LINE7.QJ", "QJSurvey"},       {"OpenSurveyFile", "line7.Cl", "QJSurvey"},
        {"OpenSurveyFile", "range.830", "TXB830Survey"},  {"OpenSurveyFile", "RANGE.Pro", "ProSurvey"},
        {"OpenSurveyFile", "control.27", "ZKVTraverse"},  {"OpenSurveyFile", "CONTROL.83", "ZKVTraverse"},
        {"OpenSurveyFile", "levee.bl", "QJBaseline"},     {"OpenSurveyFile", "line.830.qj", "QJSurvey"},
        {"OpenTraverseFile", "control.27", "ZKVTraverse"}, {"OpenTraverseFile", "control.83", "ZKVTraverse"},
        {"OpenTraverseFile", "LEVEE.BL", "QJBaseline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.name);
        // The files are empty but must exist, because opening reads them. With no content to go
        // by, the name is all that can decide the reader.
        const Text path = folder.Write(c.name, "");
        // The string_view compares the characters; comparing the two const char pointers would
        // compare addresses.
        const Open& open = std::string_view(c.method) == "OpenSurveyFile" ? kOpenSurveyFile : kOpenTraverseFile;
        const Ref<IObject> opened = open(*factory, path);
        EXPECT_EQ(ReaderOf(opened), c.reader);
        // A traverse or baseline file is answered as a traverse, any other as a survey.
        const bool traverse = Text(c.reader) == "ZKVTraverse" || Text(c.reader) == "QJBaseline";
        // The two checks are opposites, so an object that answered to both interfaces, or to
        // neither, would fail one of them.
        EXPECT_EQ(static_cast<bool>(query<ITraverse>(opened)), traverse);
        EXPECT_EQ(static_cast<bool>(query<ISurvey>(opened)), !traverse);
    }
}

TEST_F(SurveyFactoryTest, TheReaderMethodsIgnoreTheExtension) {
    // The same .txt file is opened by all four methods; OpenSurveyFile would refuse this name, as
    // the next test but one shows.
    const Text path = folder.Write("notes.txt", "");
    EXPECT_EQ(ReaderOf(factory->OpenQJSurveyFile(path)), "QJSurvey");
    EXPECT_EQ(ReaderOf(factory->OpenTXB830SurveyFile(path)), "TXB830Survey");
    EXPECT_EQ(ReaderOf(factory->OpenProSurveyFile(path)), "ProSurvey");
    EXPECT_EQ(ReaderOf(factory->OpenBaselineFile(path)), "QJBaseline");
}

TEST_F(SurveyFactoryTest, TheFileIsReadBeforeTheCallReturns) {
    const Text path = folder.Write("line7.qj", "#H05 J-7\r\n#X02 R1\r\n");
    const Ref<ISurvey> survey = query<ISurvey>(factory->OpenSurveyFile(path).AsObject());
    EXPECT_EQ(survey->JobNumber(), "J-7");
    // An assertion rather than an expectation, so that Pop is not called on an empty queue.
    ASSERT_FALSE(survey->Errors()->IsEmpty());
    EXPECT_EQ(survey->Errors()->Pop()->LineNumber(), 2);
}

// The name alone decides: none of these files exists, and none is looked for.
TEST_F(SurveyFactoryTest, AnUnrecognizedExtensionRaisesItsOwnError) {
    struct Case {
        const char* method;
        const char* name;
        const char* ending;
    };
    // "line7.qjx" shows that an extension must match whole, not just by its beginning, and "qj"
    // that a name without a dot has no extension. The last two rows are names OpenSurveyFile would
    // accept but OpenTraverseFile must refuse, with its own wording.
    const Case cases[] = {
        {"OpenSurveyFile", "notes.txt", " has an unrecognized survey/traverse extension"},
        {"OpenSurveyFile", "line7.qjx", " has an unrecognized survey/traverse extension"},
        {"OpenSurveyFile", "qj", " has an unrecognized survey/traverse extension"},
        {"OpenSurveyFile", "", " has an unrecognized survey/traverse extension"},
        {"OpenTraverseFile", "line7.qj", " has an unrecognized traverse extension"},
        {"OpenTraverseFile", "range.830", " has an unrecognized traverse extension"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " \"" + c.name + "\"");
        // An empty name is passed on as empty; joined to the folder it would no longer test the
        // empty case.
        const Text name = *c.name ? folder.Path(c.name) : Text{};
        const Open& open = std::string_view(c.method) == "OpenSurveyFile" ? kOpenSurveyFile : kOpenTraverseFile;
        const auto error = Failure([&] { open(*factory, name); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number(), -200017);
        // The source names OpenSurveyFile for the OpenTraverseFile rows too, so callers cannot
        // tell the two methods apart by it; the description is what differs.
        EXPECT_EQ(error->Source(), "Tesl.SurveyFactory.OpenSurveyFile");
        EXPECT_EQ(error->Description(), name + c.ending);
    }
}

TEST_F(SurveyFactoryTest, AMissingFileFailsWithTheReadersOwnError) {
    struct Case {
        const char* name;
        std::function<void(const Text&)> readDirectly;
    };
    // Each row opens the file with the reader its extension selects. The expected error is thus
    // taken from the reader at run time and not written out here.
    const Case cases[] = {
        {"missing.qj", [](const Text& path) { QJSurvey::Create()->OpenSurvey(path); }},
        {"missing.830", [](const Text& path) { TXB830Survey::Create()->OpenSurvey(path); }},
        {"missing.pro", [](const Text& path) { ProSurvey::Create()->OpenSurvey(path); }},
        {"missing.83", [](const Text& path) { ZKVTraverse::Create()->OpenTraverse(path); }},
        {"missing.bl", [](const Text& path) { QJBaseline::Create()->OpenSurvey(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Text path = folder.Path(c.name);
        // Both openings get the same path, so number, source and description can be compared as
        // they are, even where the text mentions the path.
        const auto expected = Failure([&] { c.readDirectly(path); });
        const auto error = Failure([&] { factory->OpenSurveyFile(path); });
        // Both results are checked before they are dereferenced. Without the first check, a reader
        // that stopped failing would go unnoticed.
        ASSERT_TRUE(expected);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number(), expected->Number());
        EXPECT_EQ(error->Source(), expected->Source());
        EXPECT_EQ(error->Description(), expected->Description());
    }
}

}  // namespace
}  // namespace tesl
