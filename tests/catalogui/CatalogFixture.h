#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <tessaline/catalogui/CatalogUIGuids.h>
#include <tessaline/catalogui/SvyViewSourceTab.h>
#include <tessaline/platform/catalog/GxApplication.h>
#include <tessaline/platform/catalog/GxObject.h>
#include <tessaline/platform/catalog/RunningApplications.h>
#include <tessaline/platform/system/UID.h>
#include "tests/core/errors/RecordingFixture.h"
#include "tests/platform/catalog/FakeView.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {

// A running catalog application with two view tabs, "Contents" and the survey text tab, over
// a scratch folder whose survey files the test writes. Nothing is selected and no view is
// current at first.
class CatalogFixture : public RecordingFixture {
protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        application->AddView(contents);
        application->AddView(tab);
        CurrentRunningApplications().Add(application);
        application->Objects()->Add(folder);
    }
    // The current view holds the application: closing the catalog lets both go.
    void TearDown() override {
        application->Shutdown();
        RecordingFixture::TearDown();
    }

    // Writes the survey file and adds its catalog object, which the text tab applies to.
    Ref<GxObject> AddFile(const Text& name, const Text& bytes) {
        scratch.Write(name, bytes);
        return AddObject(scratch.Path(name), folder);
    }
    // A catalog object for a file or a feature class, which the text tab applies to.
    Ref<GxObject> AddObject(const Text& fullName, const Ref<IGxObject>& parent) {
        const Ref<GxObject> object =
            GxObject::Create(fullName, parent, {Guid::Parse(guids::IID_ViewSourceTarget)});
        application->Objects()->Add(object);
        return object;
    }

    void Select(const Ref<IGxObject>& object) { application->Selection()->SetLocation(object, nullptr); }
    void ShowTextTab() { application->put_ViewClassID(UID::Create("Tesl.SvyViewSourceTab")); }
    void ShowContents() { application->put_ViewClassID(UID::Create("Test.ContentsView")); }
    // Selects the file and shows it in the text tab.
    void Open(const Ref<IGxObject>& object) {
        Select(object);
        ShowTextTab();
    }

    frmTextView& Form() { return *tab->Form(); }
    RichTextBox& Box() { return Form().rtbContents(); }
    Text FileBytes(const Text& name) const { return ReadFile(scratch.Path(name)); }

    static Text ReadFile(const Text& path) {
        std::ifstream stream(path, std::ios::binary);
        return Text(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    ScratchFolder scratch;
    std::vector<std::string> viewLog;
    Ref<GxApplication> application = GxApplication::Create();
    Ref<FakeView> contents = MakeRef<FakeView>("Contents", "Test.ContentsView", viewLog);
    Ref<SvyViewSourceTab> tab = SvyViewSourceTab::Create();
    Ref<GxObject> root = GxObject::Create("Catalog");
    Ref<GxObject> folder = GxObject::Create(scratch.Path(), root);
};

}  // namespace tesl
