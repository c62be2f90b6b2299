#include <tessaline/core/errors/Guarded.h>

#include <tessaline/core/errors/ReadingFailure.h>

namespace tesl {

Text ProcedureText(const Procedure& procedure) {
    return procedure.name + " " + procedure.module + " " + LineNumberText(0);
}

void HandleProcedureFailure(const Procedure& procedure, const std::exception& failure) {
    PassOnDuringReading(failure);
    const Text text = ProcedureText(procedure);
    if (const auto* error = dynamic_cast<const ComError*>(&failure)) {
        HandleProcedureError(procedure.topLevel, text, *error, procedure.displayMode);
        return;
    }
    HandleProcedureError(procedure.topLevel, text, RuntimeErrorFor(failure), procedure.displayMode);
}

}  // namespace tesl
