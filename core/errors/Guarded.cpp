/*
 * Turns an exception caught in a procedure body into a call of HandleProcedureError. The public
 * overloads reduce their procedure to a text, a top-level flag and a display mode, and meet in
 * HandleFailure.
 */
#include <tessaline/core/errors/Guarded.h>

#include <tessaline/core/errors/ReadingFailure.h>

namespace tesl {

Text ProcedureText(const Procedure& procedure) {
    return procedure.name + " " + procedure.module + " " + LineNumberText(0);
}

namespace {

void HandleFailure(const Text& text, Boolean topLevel, Long displayMode, const std::exception& failure) {
    // Has to come first: it throws the exception in flight again, so an allocation failure during
    // a reading leaves before the handler sees it.
    PassOnDuringReading(failure);
    if (const auto* error = dynamic_cast<const ComError*>(&failure)) {
        HandleProcedureError(topLevel, text, *error, displayMode);
        return;
    }
    HandleProcedureError(topLevel, text, RuntimeErrorFor(failure), displayMode);
}

}  // namespace

void HandleProcedureFailure(const Procedure& procedure, const std::exception& failure) {
    HandleFailure(ProcedureText(procedure), procedure.topLevel, procedure.displayMode, failure);
}

void HandleProcedureFailure(const ProcedureSite& procedure, const std::exception& failure) {
    // The names become Text only here, on the failure path.
    HandleProcedureFailure(Procedure{procedure.name, procedure.module, procedure.topLevel, procedure.displayMode},
                           failure);
}

void HandleProcedureFailure(const ProcedureWithText& procedure, const std::exception& failure) {
    HandleFailure(procedure.text, procedure.topLevel, procedure.displayMode, failure);
}

}  // namespace tesl
