#include <tessaline/core/errors/Guarded.h>

#include <new>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

Text ProcedureText(const Procedure& procedure) {
    return procedure.name + " " + procedure.module + " " + LineNumberText(0);
}

void HandleProcedureFailure(const Procedure& procedure, const std::exception& failure) {
    const Text text = ProcedureText(procedure);
    if (const auto* error = dynamic_cast<const ComError*>(&failure)) {
        HandleProcedureError(procedure.topLevel, text, *error, procedure.displayMode);
        return;
    }
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&failure) != nullptr;
    HandleProcedureError(procedure.topLevel, text, MakeRuntimeError(outOfMemory ? OutOfMemory : InternalError),
                         procedure.displayMode);
}

}  // namespace tesl
