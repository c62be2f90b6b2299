/*
 * Lays an input's files out in the scratch folder under the names a target gives, then has the
 * first one read and checked. The folder is cleared beforehand, so a companion missing from this
 * input cannot be supplied by an earlier one.
 */
#include "fuzz/support/ReaderTarget.h"

#include <algorithm>
#include <vector>

#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/HostRead.h"
#include "fuzz/support/ScratchFiles.h"

namespace tesl::fuzz {

void ReadInput(const std::uint8_t* data, std::size_t size, std::string_view fileName,
               std::initializer_list<std::string_view> companions) {
    const std::vector<Text> files = SplitFiles(data, size);
    const ScratchFiles& scratch = ScratchFiles::Instance();
    scratch.Clear();
    scratch.Write(fileName, files[0]);
    Long lineCount = LineCountOf(files[0]);
    std::size_t index = 1;
    for (const std::string_view companion : companions) {
        if (index < files.size()) {
            scratch.Write(companion, files[index]);
            // The bound is the largest count among the files written, so a line number from a
            // longer companion passes: 3 and 10 lines give 10.
            lineCount = std::max(lineCount, LineCountOf(files[index]));
        }
        ++index;
    }
    CheckReading(scratch.PathOf(fileName), lineCount);
}

}  // namespace tesl::fuzz
