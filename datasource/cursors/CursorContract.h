#pragma once
// The cursor helper contract: what every survey cursor shares, written once.
//
// A cursor helper is the row source of one feature class for one fetch. The dataset helper
// creates it (CursorFactory.h), sets its FieldMap, then, when the survey is loaded, calls
// Initialize with a new iterator of the survey's collection and the coordinate-system id, then
// OID when fetching by id, then QueryEnvelope when fetching by envelope. The host reads the
// record the cursor stands on (QueryValues, QueryShape), moves on with NextRecord (which raises
// -200010 "No next record" at the end) and asks IsFinished. The first record is handed over
// without an envelope test; NextRecord filters. The envelope filter skips records but counts
// them, so a record's object id never depends on the envelope.
//
// A cursor class plugs in by giving only what is its own:
//
// 1. Its dispatch interface "_<Class>.h": Initialize(iterator, CSID), put_CSID, put_FieldMap,
//    put_OID, putref_QueryEnvelope, declared in the order of the slot list it takes as kSlots
//    (kCursorSlots, kCursorSlotsInitializeLast for the benchmark and gage cursors,
//    kTraverseCursorSlots for the traverse cursors).
// 2. Its CursorClass (CursorClass.h), the differences held as data: the class name (module
//    of its reports, source of its errors), its texts, the procedure texts of its setters,
//    whether NextRecord tests for a missing iterator first, whether CSID has a handler,
//    dialog or message box, the scratch shape and the relational tests of its envelope filter.
// 3. Its field table (FieldTable.h) with the marker rules of MarkerRules.h: as is, Null if
//    undefined, Null if undefined date, name of, and TextOf for texts (UTF-8).
// 4. Its shape: DrawShape, which fills the emptied geometry and sets the awareness it shows
//    (CursorShapes.h has the common pieces).
//
// A record cursor (one record per object of the iterator) derives from
// RecordCursor<_Class, Iterator>; its Initialize calls Start(iterator, CSID). A point cursor
// (one record per survey point of every parent, parent after parent) derives from
// PointCursor<_Class, ParentIterator> and also gives FirstPoints(parent), the parent's first
// list of points, and, where a parent holds several lists (an area's rings), NextPoints(); its
// field table reads a PointRecord (the point and its parent's index). A class with more state
// (the area cursor's tolerance) keeps it itself and sets it in its Initialize. The traverse
// cursors take the traverse itself, not an iterator of a survey's collection, and so build on
// CursorCore directly.
//
// Then the class registers itself with ClassRegistration ("Tesl." + class name, a CLSID in
// CursorGuids.h) and joins the table of CursorFactory.cpp.
//
// Every handled member (Initialize, FieldMap, OID, QueryEnvelope, CSID where the class says so,
// IsFinished, QueryValues, QueryShape) reports its errors through the common handler and
// returns normally (QueryValues then answers 0); NextRecord has no handler, so the end signal,
// and error 91 of a cursor never initialized, reach the caller.
#include <tessaline/datasource/cursors/CursorClass.h>
#include <tessaline/datasource/cursors/CursorCore.h>
#include <tessaline/datasource/cursors/CursorShapes.h>
#include <tessaline/datasource/cursors/FieldTable.h>
#include <tessaline/datasource/cursors/MarkerRules.h>
#include <tessaline/datasource/cursors/PointCursor.h>
#include <tessaline/datasource/cursors/RecordCursor.h>
