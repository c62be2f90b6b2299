/*
 * Writes text to a C temporary file and streams it back in 64 KiB blocks; closing the file also
 * deletes it.
 */
#include <tessaline/host/RowSpill.h>

#include <stdexcept>

namespace tesl {

RowSpill::RowSpill() : file_(std::tmpfile()) {
    if (!file_) throw std::runtime_error("no temporary file for the rows");
}

RowSpill::~RowSpill() { std::fclose(file_); }

void RowSpill::Append(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
        throw std::runtime_error("the rows could not be kept in a temporary file");
    }
}

void RowSpill::CopyTo(std::ostream& out) {
    // The stream may switch from writing to reading only after a flush or repositioning.
    std::rewind(file_);
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) out.write(buffer, static_cast<std::streamsize>(n));
}

}  // namespace tesl
