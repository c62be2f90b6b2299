#pragma once
#include <optional>
#include <string_view>

#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/platform/automation/Variant.h>
#include <tessaline/platform/geodatabase/IPlugInCursorHelper.h>
#include <tessaline/platform/geometry/IEnvelope.h>

namespace tesl {

// What the dataset holds for its cursors. Without a survey (or, for the traverse classes, a
// traverse) a cursor stays uninitialised.
struct CursorSource {
    Ref<ISurvey> survey = nullptr;
    Ref<ITraverse> traverse = nullptr;
    // The survey's horizontal accuracy: the area cursor's ring-closing tolerance.
    Double tolerance = 0.0;
    // The dataset's coordinate-system id.
    Long csid = 0;
};

// What a fetch asks of the cursor it makes.
struct CursorRequest {
    // The host's field map, given to the cursor as it is.
    Variant fieldMap;
    // Fetch by id: the object id the cursor is moved to.
    std::optional<Long> objectId = std::nullopt;
    // Fetch by envelope: the envelope the cursor filters by; the cursor keeps a copy.
    Ref<IEnvelope> envelope = nullptr;
};

// The cursor helper of a feature class, named by its class word ("CrossSections",
// "CrossSectionPoints", "Profiles", "ProfilePoints", "Areas", "AreaPoints", "Traverses",
// "TraversePoints"), prepared as a fetch prepares it: its field map set; then, when the source
// holds a survey, initialised with a new iterator of the survey's collection (the traverse
// classes: when it holds a traverse, with the traverse itself) and the coordinate-system id
// (the area cursor also with the tolerance), moved to the object id and given the envelope
// where the request has them. Without them the cursor stays uninitialised,
// holding its field map. No object for a word that names no cursor class. The cursors' own
// members report their failures; what the survey's getters raise reaches the caller.
Ref<IPlugInCursorHelper> CreateCursor(std::string_view classWord, const CursorSource& source,
                                      const CursorRequest& request);

}  // namespace tesl
