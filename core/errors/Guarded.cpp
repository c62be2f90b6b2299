#include <tessaline/core/errors/Guarded.h>

#include <new>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

Text ProcedureText(const Procedure& procedure) {
    return procedure.name + " " + procedure.module + " " + LineNumberText(0);
}

namespace {

void HandleFailure(const Text& text, Boolean topLevel, Long displayMode, const std::exception& failure) {
    if (const auto* error = dynamic_cast<const ComError*>(&failure)) {
        HandleProcedureError(topLevel, text, *error, displayMode);
        return;
    }
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&failure) != nullptr;
    HandleProcedureError(topLevel, text, MakeRuntimeError(outOfMemory ? OutOfMemory : InternalError), displayMode);
}

}  // namespace

void HandleProcedureFailure(const Procedure& procedure, const std::exception& failure) {
    HandleFailure(ProcedureText(procedure), procedure.topLevel, procedure.displayMode, failure);
}

void HandleProcedureFailure(const ProcedureWithText& procedure, const std::exception& failure) {
    HandleFailure(procedure.text, procedure.topLevel, procedure.displayMode, failure);
}

}  // namespace tesl
