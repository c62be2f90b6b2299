#pragma once
#include <stdexcept>

#include "bench/SurveyText.h"

namespace tesl {

// A line of a fixed-column format, filled left to right: each field starts in its column,
// counted from 1, and the gap before it is blank. A field that would start inside the one
// before it is a fault of the writer, not something to cut silently.
class FixedColumnLine {
public:
    template <class... Args>
    FixedColumnLine& At(std::size_t column, const char* format, Args... args) {
        if (line_.size() >= column) throw std::logic_error("field overlaps the one before it: " + line_);
        line_.resize(column - 1, ' ');
        line_ += Formatted(format, args...);
        return *this;
    }
    const Text& Line() const { return line_; }

private:
    Text line_;
};

}  // namespace tesl
