#pragma once
#include <utility>

#include <tessaline/core/model/ISurveyError.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// The one error record: what a reader found, where, and how bad. It keeps no error number.
class TESL_API GenericSurveyError final : public ISurveyError {
public:
    static Ref<GenericSurveyError> Create();

    Text Filename() override { return filename_; }
    Long LineNumber() override { return lineNumber_; }
    Text Description() override { return description_; }
    Text ToString() override;
    Long severity() override { return severity_; }

    void put_Description(Text value) { description_ = std::move(value); }
    void put_LineNumber(Long value) { lineNumber_ = value; }
    void put_Filename(Text value) { filename_ = std::move(value); }
    void put_severity(Long value) { severity_ = value; }

private:
    Text description_;
    Long lineNumber_ = 0;
    Text filename_;
    Long severity_ = 1;
};

}  // namespace tesl
