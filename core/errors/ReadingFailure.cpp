/*
 * Counts the readings nested on a thread and sorts failures into running out of memory and the
 * rest.
 */
#include <tessaline/core/errors/ReadingFailure.h>

#include <new>

namespace tesl {
namespace {

thread_local int readings = 0;

}  // namespace

ReadingScope::ReadingScope() noexcept { ++readings; }

ReadingScope::~ReadingScope() { --readings; }

void PassOnDuringReading(const std::exception& failure) {
    if (readings > 0 && dynamic_cast<const std::bad_alloc*>(&failure)) throw;
}

void PassOnToOuterReading(const std::exception& failure) {
    // With a survey at 1 and its baseline file at 2, a failure at 2 passes on and one at 1 stays.
    // The inner scope must still be alive here.
    if (readings > 1 && dynamic_cast<const std::bad_alloc*>(&failure)) throw;
}

ComError RuntimeErrorFor(const std::exception& failure) {
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&failure) != nullptr;
    return MakeRuntimeError(outOfMemory ? OutOfMemory : InternalError);
}

Text FailureDescription(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const ComError*>(&failure)) return error->Description();
    return RuntimeErrorFor(failure).Description();
}

void PassOnOutOfMemory(const std::exception& failure) {
    const auto* error = dynamic_cast<const ComError*>(&failure);
    // Number 7 counts too, since RaiseAsComError may already have turned an allocation failure
    // into it.
    if (dynamic_cast<const std::bad_alloc*>(&failure) || (error && error->Number() == OutOfMemory)) throw;
}

}  // namespace tesl
