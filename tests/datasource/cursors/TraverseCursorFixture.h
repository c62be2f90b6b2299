/*
 * Gives the traverse cursor tests their common ground: the two field lists, ways to open traverses
 * and baselines, and the expected text of an error box. Both kinds of file end up behind
 * ITraverse, so one test body can run over either. A typical test opens a traverse, hands it to a
 * cursor with one of the field lists and compares the rows. Where errors are expected in message
 * boxes, it compares Boxes() with Boxed().
 */
#pragma once
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/readers/qj/QJBaseline.h>
#include <tessaline/readers/traverse/ZKVTraverse.h>
#include "tests/datasource/cursors/CursorFixture.h"

namespace tesl {

// The Traverses class's fields as the field schema gives them.
inline Ref<Fields> TraverseLineFields() {
    // Fifteen fields, whose order the tests rely on: expected rows are written out by position, so
    // inserting or moving a field shifts the values after it.
    return MakeFields({{"OBJECTID", FieldTypeOID},
                       {"Shape", FieldTypeGeometry},
                       {"FileName", FieldTypeString},
                       {"JobNumber", FieldTypeString},
                       {"HorizontalDatum", FieldTypeString},
                       {"FieldBook", FieldTypeString},
                       {"PageNumber", FieldTypeString},
                       {"Zone", FieldTypeString},
                       {"Units", FieldTypeString},
                       {"HorizontalEpoch", FieldTypeString},
                       {"Title", FieldTypeString},
                       {"TravDate", FieldTypeDate},
                       {"HorizontalAccuracy", FieldTypeDouble},
                       {"HorizontalAccuracyClass", FieldTypeString},
                       {"Comments", FieldTypeString}});
}

// The TraversePoints class's fields as the field schema gives them.
inline Ref<Fields> TraversePointFields() {
    // Eighteen fields. The point cursor's tests build rows in this order and also pick values by
    // index, such as 4 for Station, 13 for ScaleFactor and 17 for TraverseOID, so a change here
    // has to be carried into them.
    return MakeFields({{"OBJECTID", FieldTypeOID},
                       {"Shape", FieldTypeGeometry},
                       {"StatName", FieldTypeString},
                       {"AltName", FieldTypeString},
                       {"Station", FieldTypeDouble},
                       {"Latitude", FieldTypeDouble},
                       {"Longitude", FieldTypeDouble},
                       {"BackGeoAzimuth", FieldTypeDouble},
                       {"ForwardGeoAzimuth", FieldTypeDouble},
                       {"MeasuredDistance", FieldTypeDouble},
                       {"AdjustedDistance", FieldTypeDouble},
                       {"MeasuredAngle", FieldTypeDouble},
                       {"AdjustedAngle", FieldTypeDouble},
                       {"ScaleFactor", FieldTypeDouble},
                       {"Convergence", FieldTypeDouble},
                       {"PlaneDistance", FieldTypeDouble},
                       {"PlaneAzimuth", FieldTypeDouble},
                       {"TraverseOID", FieldTypeInteger}});
}

// The example folder's traverse and baseline files, and the fixture files, read whole.
class TraverseCursorFixture : public CursorFixture {
protected:
    Ref<ITraverse> OpenExampleTraverse() const { return OpenTraverse(examples + "/AMT2107.83"); }
    Ref<ITraverse> OpenExampleBaseline() const { return OpenBaseline(examples + "/AMT2107.bl"); }
    Ref<ITraverse> OpenTraverseData(const char* name) const {
        return OpenTraverse(Text(TESSALINE_TEST_DATA) + "/traverse/" + name);
    }
    Ref<ITraverse> OpenBaselineData(const char* name) const {
        return OpenBaseline(Text(TESSALINE_TEST_DATA) + "/baseline/" + name);
    }

    // The message boxes' prompts, oldest first.
    std::vector<Text> Boxes() const {
        std::vector<Text> prompts;
        for (const RecordedMessageBox& box : services->MessageBoxes()) prompts.push_back(box.prompt);
        return prompts;
    }

private:
    static Ref<ITraverse> OpenTraverse(const Text& path) {
        Ref<ZKVTraverse> traverse = ZKVTraverse::Create();
        traverse->OpenTraverse(path);
        return traverse;
    }
    // Loads with OpenSurvey where a traverse uses OpenTraverse; returning ITraverse hides that
    // difference from the tests.
    static Ref<ITraverse> OpenBaseline(const Text& path) {
        Ref<QJBaseline> baseline = QJBaseline::Create();
        baseline->OpenSurvey(path);
        return baseline;
    }
};

// What a message box shows for one error reported by a cursor's member.
inline Text Boxed(const char* procedure, const char* module, const Text& number, const char* description) {
    // Tests compare this text whole, so every space, tab and line end counts. The number is passed
    // as text, so that codes such as -200010 and 13 go in as they are.
    return Text("An error has occured in the application.   Record the call stack sequence\r\n"
                "and the description of the error.\r\n\r\nError Call Stack Sequence \r\n\t") +
           procedure + " " + module + " \r\n\r\nError Number \r\n\t" + number + "\r\nDescription\r\n\t" + description +
           "\r\n\r\n";
}

}  // namespace tesl
