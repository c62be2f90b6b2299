#pragma once
#include <vector>

#include <tessaline/catalogui/frmErrorLog.h>
#include <tessaline/core/state/ThreadState.h>
#include "tests/core/reference/ReferenceFixture.h"
#include "tests/platform/controls/TreeLines.h"

namespace tesl {

// A new thread whose value-domain table (made on first use) is the scratch DOMAINS.csv below.
class LookupFixture : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        tables.Write("DOMAINS.csv",
                     "DOMAIN,KEY,VALUE\r\n"
                     "UNITS, ft ,us survey feet\r\n"
                     "CODE,MH,Domain manhole\r\n"
                     "CODE,WV,Water valve\r\n");
    }

    // The error log as the user sees it.
    static std::vector<Text> Logged() { return TreeLines(ThreadErrorLog()->TreeView1()); }
};

}  // namespace tesl
