#pragma once
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Export.h>

namespace tesl TESL_API {

// The run-time errors of the automation language, with their fixed numbers and texts.
enum RuntimeError : Long {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    InternalError = 51,
    BadFileName = 52,
    FileNotFound = 53,
    FileAlreadyExists = 58,
    DiskFull = 61,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
    ObjectNotSet = 91,
    InvalidUseOfNull = 94,
    CannotCreateObject = 429,
    ObjectDoesNotSupportMember = 438,
    WrongArgumentCount = 450,
    DuplicateKey = 457,
};

// The error's fixed description ("Overflow", "Subscript out of range", ...).
Text RuntimeErrorText(RuntimeError number);

// Builds the ComError for a run-time error; its source is kRuntimeErrorSource.
ComError MakeRuntimeError(RuntimeError number);

[[noreturn]] void RaiseRuntimeError(RuntimeError number);

extern const char* const kRuntimeErrorSource;

}  // namespace tesl
