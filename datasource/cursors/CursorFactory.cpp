#include <tessaline/datasource/cursors/CursorFactory.h>

#include <unordered_map>

#include <tessaline/datasource/cursors/SvyAreaCursorHelper.h>
#include <tessaline/datasource/cursors/SvyAreaPointCursorHelper.h>
#include <tessaline/datasource/cursors/SvyCrossSectionCursorHelper.h>
#include <tessaline/datasource/cursors/SvyCrossSectionPointCursorHelper.h>
#include <tessaline/datasource/cursors/SvyProfileCursorHelper.h>
#include <tessaline/datasource/cursors/SvyProfilePointCursorHelper.h>
#include <tessaline/datasource/cursors/TrvLineCursorHelper.h>
#include <tessaline/datasource/cursors/TrvPointCursorHelper.h>

namespace tesl {
namespace {

using Maker = Ref<IPlugInCursorHelper> (*)(const CursorSource& source, const CursorRequest& request);

template <class Cursor, class Items>
void InitializeFrom(Cursor& cursor, const Ref<Items>& items, const CursorSource& source) {
    cursor.Initialize(items, source.csid);
}

// The area cursor also takes the survey's horizontal accuracy, its ring-closing tolerance.
void InitializeFrom(SvyAreaCursorHelper& cursor, const Ref<ISurveyAreaIterator>& areas, const CursorSource& source) {
    cursor.Initialize(areas, source.csid, source.tolerance);
}

// Creates the cursor and prepares it: its field map; then, when its data is loaded, Initialize,
// the object id and the envelope.
template <class Cursor, class Initialize>
Ref<IPlugInCursorHelper> Prepared(const CursorRequest& request, bool loaded, Initialize&& initialize) {
    Ref<Cursor> cursor = Cursor::Create();
    cursor->put_FieldMap(request.fieldMap);
    if (loaded) {
        initialize(*cursor);
        if (request.objectId) cursor->put_OID(Variant(*request.objectId));
        if (request.envelope) cursor->putref_QueryEnvelope(Variant(request.envelope));
    }
    return cursor;
}

// A cursor over one of the survey's collections; Collection is the survey's getter of the
// iterator that Initialize takes.
template <class Cursor, auto Collection>
Ref<IPlugInCursorHelper> Make(const CursorSource& source, const CursorRequest& request) {
    return Prepared<Cursor>(request, static_cast<bool>(source.survey), [&](Cursor& cursor) {
        InitializeFrom(cursor, (source.survey.get().*Collection)(), source);
    });
}

// A cursor whose Initialize takes the traverse itself.
template <class Cursor>
Ref<IPlugInCursorHelper> MakeOverTraverse(const CursorSource& source, const CursorRequest& request) {
    return Prepared<Cursor>(request, static_cast<bool>(source.traverse),
                            [&](Cursor& cursor) { cursor.Initialize(source.traverse, source.csid); });
}

const std::unordered_map<std::string_view, Maker> kCursors{
    {"CrossSections", Make<SvyCrossSectionCursorHelper, &ISurvey::CrossSections>},
    {"CrossSectionPoints", Make<SvyCrossSectionPointCursorHelper, &ISurvey::CrossSections>},
    {"Profiles", Make<SvyProfileCursorHelper, &ISurvey::ProfileCenterlines>},
    {"ProfilePoints", Make<SvyProfilePointCursorHelper, &ISurvey::ProfileCenterlines>},
    {"Areas", Make<SvyAreaCursorHelper, &ISurvey::Areas>},
    {"AreaPoints", Make<SvyAreaPointCursorHelper, &ISurvey::Areas>},
    {"Traverses", MakeOverTraverse<TrvLineCursorHelper>},
    {"TraversePoints", MakeOverTraverse<TrvPointCursorHelper>},
};

}  // namespace

Ref<IPlugInCursorHelper> CreateCursor(std::string_view classWord, const CursorSource& source,
                                      const CursorRequest& request) {
    const auto found = kCursors.find(classWord);
    return found == kCursors.end() ? Ref<IPlugInCursorHelper>() : found->second(source, request);
}

}  // namespace tesl
