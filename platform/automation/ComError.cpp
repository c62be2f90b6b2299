/*
 * Stores the number and takes over both texts by moving them in.
 */
#include <tessaline/platform/automation/ComError.h>

#include <utility>

namespace tesl {

ComError::ComError(Long number, Text source, Text description)
    : number_(number), source_(std::move(source)), description_(std::move(description)) {}

}  // namespace tesl
