// Gives the whole input to every field parser as the field's text. A parser reports and
// answers its marker; the only errors it may raise are the run-time errors of checked
// arithmetic and of a bad fixed-column range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <tessaline/core/parse/DateParsers.h>
#include <tessaline/core/parse/MeasureParsers.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/parse/NumericParsers.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/DateParts.h>
#include "fuzz/support/Check.h"

namespace tesl::fuzz {
namespace {

// A message quotes at most 2,000 bytes of a line; the label and the fixed text add little.
constexpr std::size_t kLongestMessage = 4096;

class KeepingMonitor final : public IMonitor {
public:
    Text Filename() override { return "fuzz.qj"; }
    Long LineNumber() override { return 1; }
    void put_LineNumber(const Long&) override {}
    void AppendError(const Text& message) override {
        Require(message.size() <= kLongestMessage, "a message longer than any quoting allows");
        ++messages;
    }
    Ref<ISurveyErrorQueue> errorQueue() override { return nullptr; }

    int messages = 0;
};

void RequireFinite(Double value, const char* parser) {
    Require(std::isfinite(value), Text(parser) + " answered a value that is no number");
}

// Runs one parser; a ComError is an answer too.
template <typename Parse>
void Try(Parse parse) {
    try {
        parse();
    } catch (const ComError&) {
    }
}

void ParseEverything(const Text& text) {
    const auto keeper = std::make_shared<KeepingMonitor>();
    const Ref<IMonitor> monitor{keeper};
    const Text label = "Label";

    Try([&] { RequireFinite(ParseDouble(monitor, text, label), "ParseDouble"); });
    Try([&] { ParseLong(monitor, text, label); });
    Try([&] {
        Text value = text;
        const Date time = ParseTime(monitor, value, label);
        Require(time == UndefinedDate || (time.serial >= 0 && time.serial < 1), "ParseTime answered no time of day");
    });
    Try([&] {
        const Date date = ParseDate(monitor, text, label);
        Require(date == UndefinedDate || Year(date) >= 1000, "ParseDate answered a year below 1000");
    });
    Try([&] { RequireFinite(ParseStation(monitor, text, label), "ParseStation"); });
    Try([&] { RequireFinite(ParseAngle(monitor, text, label), "ParseAngle"); });
    Try([&] {
        Text pairLabel = label;
        for (const Double element : ParseCoordinatePair(monitor, text, pairLabel)) {
            RequireFinite(element, "ParseCoordinatePair");
        }
    });
    for (const Text delimiter : {" ", ",", "-"}) {
        std::size_t total = 0;
        for (const Text& piece : SplitNonEmpty(text, delimiter)) {
            Require(!piece.empty() && piece.find(delimiter) == Text::npos, "SplitNonEmpty kept a delimiter");
            total += piece.size();
        }
        Require(total <= text.size(), "SplitNonEmpty made text");
    }
    const Long start = static_cast<Long>(text.size() % 40);
    const Long length = static_cast<Long>(text.size() % 23) - 2;
    Try([&] { Require(GetFixedField(text, start, length).size() <= text.size(), "GetFixedField made text"); });
}

}  // namespace
}  // namespace tesl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tesl::fuzz::ParseEverything(tesl::Text(reinterpret_cast<const char*>(data), size));
    return 0;
}
