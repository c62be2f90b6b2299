/*
 * Stands in for a view tab in tests of the application. The test sets applies to decide the answer
 * to Applies, then reads the log and the public fields to see which calls came, in what order and
 * with which objects.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include <tessaline/platform/catalog/IGxApplication.h>
#include <tessaline/platform/system/UID.h>

namespace tesl {

// A view tab that writes what the application asks of it into a shared log, and applies to
// every location unless told otherwise.
class FakeView final : public IGxView {
public:
    // The log is held by reference, so it must outlive the view; several views can share one log
    // to show the order of calls between them.
    FakeView(Text name, Text classId, std::vector<std::string>& log)
        : name_(std::move(name)), classId_(std::move(classId)), log_(log) {}

    Text Name() override { return name_; }
    Ref<IUID> ClassID() override { return UID::Create(classId_); }
    Long hWnd() override { return 0; }
    Ref<IUID> DefaultToolbarCLSID() override { return nullptr; }
    Boolean SupportsTools() override { return false; }
    Boolean Applies(const Ref<IGxObject>& selection) override {
        // Stored before answering, so a test can see what was asked even when the view declines.
        asked = selection;
        return applies;
    }
    void Activate(const Ref<IGxApplication>& application, const Ref<IGxCatalog>& catalog) override {
        log_.push_back("Activate " + name_);
        // These references keep the application and catalog alive, and Deactivate does not clear
        // them. An application that also holds this view forms a cycle until it lets the view go.
        activatedWith = application;
        activatedIn = catalog;
    }
    void Deactivate() override { log_.push_back("Deactivate " + name_); }
    void Refresh() override {}
    void SystemSettingChanged(Long, const Text&) override {}

    Boolean applies = true;
    Ref<IGxObject> asked;
    Ref<IGxApplication> activatedWith;
    Ref<IGxCatalog> activatedIn;

private:
    Text name_;
    Text classId_;
    std::vector<std::string>& log_;
};

}  // namespace tesl
