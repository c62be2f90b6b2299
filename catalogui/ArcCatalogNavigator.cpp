/*
 * Takes the user from a reported error to its line in a survey file, shown in the catalog
 * application's text view. JumpToError finds a running catalog or launches one from the map
 * application, selects the file, switches the view and then highlights the line. The order
 * matters: the text tab can be queried only once the view has been switched. The line is found by
 * binary search over character positions, since the box answers which line a position is on, and
 * the selection then grows from the position found to both ends of the line.
 */
#include <tessaline/catalogui/ArcCatalogNavigator.h>

#include <exception>

#include <tessaline/catalogui/CatalogUIGuids.h>
#include <tessaline/catalogui/SvyViewSourceTab.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/catalog/AppROT.h>
#include <tessaline/platform/catalog/IEnumGxObject.h>
#include <tessaline/platform/catalog/IMxApplication.h>
#include <tessaline/platform/catalog/MxApplication.h>
#include <tessaline/platform/system/MessageLoop.h>
#include <tessaline/platform/system/Services.h>
#include <tessaline/platform/system/UID.h>

namespace tesl {
namespace {

constexpr const char* kModule = "ArcCatalogNavigator";

// Constructed at namespace scope, so the class is registered during static initialization, without
// a call from elsewhere.
const ClassRegistration registration({
    "Tesl.ArcCatalogNavigator",
    Guid::Parse(guids::CLSID_ArcCatalogNavigator),
    true,
    [] { return Ref<IObject>(ArcCatalogNavigator::Create()); },
});

Procedure Handler(const char* name) { return {name, kModule, TopLevel, DisplayErrorDialog}; }

// The line, counted from 1, that holds a position of the box.
Long LineAt(const RichTextBox& box, Long position) { return box.GetLineFromChar(position) + 1; }

}  // namespace

Ref<ArcCatalogNavigator> ArcCatalogNavigator::Create() { return MakeRef<ArcCatalogNavigator>(); }

void ArcCatalogNavigator::JumpToError(Long lngErrorLine, const Text& strFileName) {
    guarded(Handler("JumpToError"), [&] {
        const Ref<IGxApplication> application = GetGxApplication();
        if (!application) return;
        if (!SelectSurveyFile(application, strFileName)) return;
        SwitchToTextView(application);
        // Lets pending messages run after the switch, before the view is asked for its tab.
        CurrentMessageLoop().DoEvents();

        const Ref<SvyViewSourceTab> tab = query<SvyViewSourceTab>(application->View());
        if (!tab) return;
        if (tab->m_InEditingMode()) {
            CurrentServices().MessageBox(
                "Please first click the 'Stop Editing' Button before attempting to view the error line.", vbOKOnly,
                "");
            return;
        }
        // Stops a failure to get the box from reaching the outer handler, which is set to display
        // an error dialog. HighlightLineInRTB catches its own exceptions.
        try {
            const Ref<RichTextBox> box = tab->GetRichTextBox();
            HighlightLineInRTB(*box, lngErrorLine);
        } catch (const std::exception&) {
        }
    });
}

Ref<IGxApplication> ArcCatalogNavigator::GetGxApplication() {
    return guarded(Handler("GetGxApplication"), Ref<IGxApplication>(), [&] {
        Ref<IGxApplication> catalog;
        Ref<IApplication> map;
        GetGXApplicationHelper(catalog, map);
        // A running catalog is used at once. With neither application running there is nothing to
        // launch from, so the result is null and JumpToError stops.
        if (catalog || !map) return catalog;

        LaunchCatalog(map);
        MessageLoop& loop = CurrentMessageLoop();
        // Looks before each wait, and once more when the time is up: if kCatalogWait were three
        // scans long, it would look four times and wait three. The result is still null if no
        // catalog has appeared by then.
        for (Long waited = 0;; waited += kCatalogScan) {
            GetGXApplicationHelper(catalog, map);
            if (catalog || waited >= kCatalogWait) break;
            loop.Wait(kCatalogScan);
        }
        return catalog;
    });
}

// Runs the map application's own command for opening the catalog. It returns without a catalog
// reference, so the caller has to poll for one.
void ArcCatalogNavigator::LaunchCatalog(const Ref<IApplication>& pMapApp) {
    const Ref<IUID> command = UID::Create(kLaunchCatalogCommand, kLaunchCatalogSubType);
    pMapApp->Document()->CommandBars()->Find(command, false, false)->Execute();
}

Boolean ArcCatalogNavigator::SelectSurveyFile(const Ref<IGxApplication>& pApp, const Text& strFullFilePath) {
    return guarded(Handler("SelectSurveyFile"), false, [&] {
        Long count = 0;
        const Ref<IObject> found = pApp->Catalog()->GetObjectFromFullName(strFullFilePath, count);
        // A count of 1 means the result is the object itself; otherwise it is read as an
        // enumeration and its first object is taken.
        const Ref<IGxObject> object = count != 1 ? query<IEnumGxObject>(found)->Next() : query<IGxObject>(found);
        pApp->Selection()->SetLocation(object, nullptr);
        // The body has no other result; false is the fallback value passed to guarded.
        return true;
    });
}

void ArcCatalogNavigator::SwitchToTextView(const Ref<IGxApplication>& pApp) {
    guarded(Handler("SwitchToTextView"),
            [&] { pApp->put_ViewClassID(UID::Create(Text(guids::ProgID_SvyViewSourceTab))); });
}

// Leaves a reference untouched when no such application is found. The search ends at the first
// catalog; until then a later map application replaces an earlier one.
void ArcCatalogNavigator::GetGXApplicationHelper(Ref<IGxApplication>& catalog, Ref<IApplication>& map) {
    guarded(Handler("GetGXApplicationHelper"), [&] {
        const Ref<AppROT> running = AppROT::Create();
        const Long count = running->Count();
        for (Long index = 0; index < count; ++index) {
            const Ref<IApplication> application = running->Item(index);
            if (const Ref<IGxApplication> found = query<IGxApplication>(application)) {
                catalog = found;
                return;
            }
            if (query<IMxApplication>(application)) map = application;
        }
    });
}

// Fails quietly: the user asked only to see the line.
void ArcCatalogNavigator::HighlightLineInRTB(RichTextBox& box, Long line) {
    try {
        const auto length = static_cast<Long>(box.Text().size());
        if (length == 0 || line < 1 || line > LineAt(box, length - 1)) {
            CurrentServices().MessageBox(
                "Warning, the error line that you are looking for does not exist or is past the last line of the "
                "file.",
                vbOKOnly, "");
            return;
        }
        HighlightLineInRTBHelper(box, line, 0, length);
    } catch (const std::exception&) {
    }
}

// A binary search for any position on the line, which lies between the lines of low and high.
void ArcCatalogNavigator::HighlightLineInRTBHelper(RichTextBox& box, Long line, Long low, Long high) {
    guarded(Handler("HighlightLineInRTBHelper"), [&] {
        for (;;) {
            // Adding as Double keeps the sum from overflowing Long. Halves go to the even
            // neighbour, so 0 and 1 give 0, which lets the search reach the first character.
            const Long middle = ToLong(RoundHalfEven((static_cast<Double>(low) + high) / 2));
            const Long middleLine = LineAt(box, middle);
            if (middleLine == line) {
                SelectLineInRTB(box, line, middle);
                return;
            }
            // The range test of the caller keeps the line inside the range, so this never
            // ends a search; it only bounds it.
            if (high - low <= 1) return;
            // The middle is on another line, so it can become an end of the range without losing
            // the target. From 0 to 100 the search tries 50, then 25 or 75.
            if (line < middleLine) {
                high = middle;
            } else {
                low = middle;
            }
        }
    });
}

// The line's break characters belong to it, and so to the selection.
void ArcCatalogNavigator::SelectLineInRTB(RichTextBox& box, Long line, Long position) {
    const auto length = static_cast<Long>(box.Text().size());
    Long first = position;
    while (first - 1 >= 0 && LineAt(box, first - 1) == line) --first;
    Long last = position;
    while (last + 1 < length && LineAt(box, last + 1) == line) ++last;
    // Keeps the selection visible while the box does not have the focus.
    box.put_HideSelection(false);
    box.put_SelStart(first);
    box.put_SelLength(last - first + 1);
}

}  // namespace tesl
