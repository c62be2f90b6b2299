#pragma once
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/readers/SurveyFactory.h>
#include "tests/core/reference/ReferenceFixture.h"

namespace tesl {

// The value domains the metadata looks its texts up in.
inline Text MetadataDomains() {
    return "DOMAIN,KEY,VALUE\r\n"
           "HORIZONTAL_DATUM,NAD83,North American Datum 1983\r\n"
           "VERTICAL_DATUM,NAVD88,North American Vertical Datum 1988\r\n"
           "UNITS,US SURVEY FEET,US Survey Foot\r\n"
           "PROJECTION,LA SOUTH,1702\r\n";
}

inline Text DatasourceData(const Text& name) { return Text(TESSALINE_TEST_DATA) + "/datasource/" + name; }

// A new thread's state with the metadata's value domains.
class MetadataFixture : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        tables.Write("DOMAINS.csv", MetadataDomains());
    }

    static Ref<IObject> Open(const Text& path) { return SurveyFactory::Create()->OpenSurveyFile(path).AsObject(); }
};

}  // namespace tesl
