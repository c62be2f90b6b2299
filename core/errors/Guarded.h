#pragma once
#include <concepts>
#include <exception>
#include <utility>

#include <tessaline/core/errors/ErrorHandling.h>

namespace tesl {

inline constexpr Boolean TopLevel = true;
inline constexpr Boolean RaiseAgain = false;

// A procedure that carries the common error handler: where it is and how it fails.
struct Procedure {
    Text name;
    Text module;
    Boolean topLevel;
    Long displayMode;
};

// A procedure whose text is not its name and module: a window that writes its own name, a
// colon and the procedure's name, or a handler that gives its name alone. The text is whole.
struct ProcedureWithText {
    Text text;
    Boolean topLevel;
    Long displayMode;
};

// A procedure named by texts that outlive every call, as literals do: nothing is copied unless
// the procedure fails, for members called once per row.
struct ProcedureSite {
    const char* name;
    const char* module;
    Boolean topLevel;
    Long displayMode;
};

// Name, module and line text, blank-separated; the line is never known, so it ends with a blank.
Text ProcedureText(const Procedure& procedure);

// Hands a failure caught in the procedure to HandleProcedureError: a ComError as it is,
// std::bad_alloc as run-time error 7, any other exception as run-time error 51.
// Raises again unless the procedure is top level. During a reading an allocation failure is
// not handled but raised again as it is: it ends the reading.
void HandleProcedureFailure(const Procedure& procedure, const std::exception& failure);
void HandleProcedureFailure(const ProcedureWithText& procedure, const std::exception& failure);
void HandleProcedureFailure(const ProcedureSite& procedure, const std::exception& failure);

namespace detail {

template <class P, class Body>
void GuardedBody(const P& procedure, Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& failure) {
        HandleProcedureFailure(procedure, failure);
    }
}

template <class R, class P, class Body>
R GuardedResult(const P& procedure, R fallback, Body&& body) {
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& failure) {
        HandleProcedureFailure(procedure, failure);
    }
    return fallback;
}

}  // namespace detail

// Runs a procedure body under the common handler.
template <class Body>
void guarded(const Procedure& procedure, Body&& body) {
    detail::GuardedBody(procedure, std::forward<Body>(body));
}
template <class Body>
void guarded(const ProcedureWithText& procedure, Body&& body) {
    detail::GuardedBody(procedure, std::forward<Body>(body));
}
// A template on the procedure's type, so that a braced procedure never means this one.
template <class P, class Body>
    requires std::same_as<P, ProcedureSite>
void guarded(const P& procedure, Body&& body) {
    detail::GuardedBody(procedure, std::forward<Body>(body));
}

// Returns what the body returns; a top-level procedure that failed returns the fallback.
template <class R, class Body>
R guarded(const Procedure& procedure, R fallback, Body&& body) {
    return detail::GuardedResult(procedure, std::move(fallback), std::forward<Body>(body));
}
template <class R, class Body>
R guarded(const ProcedureWithText& procedure, R fallback, Body&& body) {
    return detail::GuardedResult(procedure, std::move(fallback), std::forward<Body>(body));
}
template <class R, class P, class Body>
    requires std::same_as<P, ProcedureSite>
R guarded(const P& procedure, R fallback, Body&& body) {
    return detail::GuardedResult(procedure, std::move(fallback), std::forward<Body>(body));
}

// The body fills a result that starts at its default value; a top-level procedure that
// failed returns whatever result it held when the failure happened.
template <class R, class Body>
R guardedResult(const Procedure& procedure, Body&& body) {
    R result{};
    guarded(procedure, [&] { std::forward<Body>(body)(result); });
    return result;
}

}  // namespace tesl
