#pragma once
#include <vector>

#include "tests/datasource/DatasourceFixture.h"

namespace tesl {

// The log's entry for a survey that is not placed, as the log prints it under its file, for the
// four words in the order GetCoordinateSystemId takes them.
inline Text InvalidParametersEntry(const Text& projection, const Text& datum, const Text& epoch, const Text& units) {
    return "  Invalid Coordinate System Parameters; Check values of Horizontal Datum, Zone, and Units attributes. For "
           "PRO and TXB830 files, check that the T01,T02, and T03 records are formatted correctly. As read: "
           "Horizontal Datum \"" + datum + "\", Zone \"" + projection + "\", Units \"" + units +
           "\", Horizontal Epoch \"" + epoch + "\"";
}

// Coordinate-system lookups file their entries under the file opened last.
class CoordinateSystemFixture : public DatasourceFixture {
protected:
    using Lines = std::vector<Text>;

    void SetUp() override {
        DatasourceFixture::SetUp();
        CurrentThreadState().LastSurveyFileName = "/svy/last.qj";
    }
};

}  // namespace tesl
