#pragma once
#include <ostream>

#include <tessaline/host/CommandLine.h>
#include <tessaline/host/Outcome.h>

namespace tesl {

// `view`: a survey file in the catalog's view tab "Text", as a person at the catalog sees it.
// The host plays the catalog: it shows the file's folder and the file, adds the view tab and
// lets the navigator jump to the line (or selects the file and switches to the tab itself).
// Find and replace go through the tab's find and replace window (Ctrl+F in the text), inside
// an edit session the host starts as the user would; --match-case and --whole-word check its
// Match Case and Whole Word Only, which are clear otherwise; --save clicks Save Edits. The
// catalog closes at the end, so an unsaved change meets the tab's save question, which is
// answered No.
//
//   File: "<full path>"
//   View: "<name>" | NONE                the catalog's current view
//   Editing: True|False
//   Lines: <n>
//   Selection: <start> <length> Line: <n>  the caret's line, counted from 1
//   Selected: "<text>"
//   StatusBar: "<message>"
//   [>] <n> "<line>"                      the lines around the selection; ">" marks those
//                                         the selection touches; each line with its break
//
// FILE, --find and --replace are typed as the host prints them (TypedText): the file name is
// found among its folder's, and the texts meet the file's text in its encoding. The navigator
// is asked for a line of a survey file only.
//
// The sections of ClosingSections follow. Failed (Outcome): a file the tab does not show (no
// survey file, or one it reported it could not read), a find or replacement with a character
// the file's encoding lacks (nothing is found, replaced or saved then), a text the find window
// did not find (nothing is replaced then), and a save the tab reported unsuccessful, with the
// system's reason.
void ShowTextView(std::ostream& out, const ViewRequest& request, Outcome& outcome);

}  // namespace tesl
