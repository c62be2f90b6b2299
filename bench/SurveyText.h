#pragma once
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// One printf-style field, at most 160 characters. A text without arguments is taken as it
// stands, so no format that is not a literal reaches printf by itself.
template <class... Args>
Text Formatted(const char* format, Args... args) {
    if constexpr (sizeof...(Args) == 0) {
        return Formatted("%s", format);
    } else {
        char field[161];
        // snprintf answers the length the whole field would have had (negative on a failed
        // conversion); the buffer holds at most its size less the closing NUL.
        const int length = std::snprintf(field, sizeof field, format, args...);
        return Text(field, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof field) - 1)));
    }
}

// A survey file's text, line by line with CR LF ends. A synthetic file of 10^6 points has
// hundreds of thousands of lines: appending to one buffer keeps the writing cheap.
class SurveyText {
public:
    template <class... Args>
    void Add(const char* format, Args... args) {
        AddLine(Formatted(format, args...));
    }
    void AddLine(const Text& line) {
        text_ += line;
        text_ += "\r\n";
    }
    void WriteTo(const Text& path) const { std::ofstream(path, std::ios::binary) << text_; }
    std::size_t Size() const { return text_.size(); }

private:
    std::string text_;
};

}  // namespace tesl
