#pragma once
#include <tessaline/platform/automation/ComError.h>

namespace tesl {

// The number of the error that the call raises, or 0 when it raises none.
template <class Call>
Long ErrorNumberOf(Call&& call) {
    try {
        call();
    } catch (const ComError& error) {
        return error.Number();
    }
    return 0;
}

}  // namespace tesl
