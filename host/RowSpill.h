#pragma once
#include <cstdio>
#include <ostream>
#include <string_view>

namespace tesl {

// Text printed ahead of a count that comes first: kept in an unnamed temporary file, so that
// the memory does not grow with what is kept, then copied out after the count.
class RowSpill {
public:
    // Raises std::runtime_error when no temporary file can be made.
    RowSpill();
    ~RowSpill();
    RowSpill(const RowSpill&) = delete;
    RowSpill& operator=(const RowSpill&) = delete;

    // Raises std::runtime_error when the text cannot be written.
    void Append(std::string_view text);
    // Copies everything appended to the stream.
    void CopyTo(std::ostream& out);

private:
    std::FILE* file_;
};

}  // namespace tesl
