#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IApplication.h>
#include <tessaline/platform/catalog/IGxApplication.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/controls/RichTextBox.h>

namespace tesl TESL_API {

// Brings the running catalog application to a line of a survey file: selects the file,
// switches to the view tab "Text" and selects the whole line there. When no catalog runs but
// a map application does, the map application is asked to start one. Holds no state.
class TESL_API ArcCatalogNavigator final : public IObject {
public:
    // How long GetGxApplication waits for a catalog that a map application starts, and how
    // often it looks meanwhile, in milliseconds of the thread's message loop.
    static constexpr Long kCatalogWait = 30000;
    static constexpr Long kCatalogScan = 250;

    // The navigator's own members, called by name by other programs.
    static constexpr Slot kSlots[] = {
        {"JumpToError", SlotKind::Method},      {"GetGxApplication", SlotKind::Method},
        {"LaunchCatalog", SlotKind::Method},    {"SelectSurveyFile", SlotKind::Method},
        {"SwitchToTextView", SlotKind::Method},
    };

    static Ref<ArcCatalogNavigator> Create();

    // Shows the line (counted from 1) of the survey file (a full path) in the view tab. Does
    // nothing more once the file cannot be selected, so no other file's line is shown.
    void JumpToError(Long lngErrorLine, const Text& strFileName);
    // The first catalog application among the running ones, started from the last map
    // application when none runs; no object when there is none, or none came in time.
    Ref<IGxApplication> GetGxApplication();
    // Runs the map application's command that starts the catalog.
    void LaunchCatalog(const Ref<IApplication>& pMapApp);
    // Makes the file's catalog object the selected location; false when it could not.
    Boolean SelectSurveyFile(const Ref<IGxApplication>& pApp, const Text& strFullFilePath);
    // Makes the view tab "Text" the current view.
    void SwitchToTextView(const Ref<IGxApplication>& pApp);

private:
    void GetGXApplicationHelper(Ref<IGxApplication>& catalog, Ref<IApplication>& map);
    void HighlightLineInRTB(RichTextBox& box, Long line);
    void HighlightLineInRTBHelper(RichTextBox& box, Long line, Long low, Long high);
    void SelectLineInRTB(RichTextBox& box, Long line, Long position);
};

}  // namespace tesl
