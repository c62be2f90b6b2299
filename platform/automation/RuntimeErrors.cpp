/*
 * Turns a run-time error number into an exception. RaiseRuntimeError throws what MakeRuntimeError
 * builds, and that takes its description from RuntimeErrorText. An error that is raised and one
 * that is only built therefore carry the same number, source and text.
 */
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

const char* const kRuntimeErrorSource = "Tesl";

Text RuntimeErrorText(RuntimeError number) {
    switch (number) {
        case InvalidProcedureCall: return "Invalid procedure call or argument";
        case Overflow: return "Overflow";
        case OutOfMemory: return "Out of memory";
        case SubscriptOutOfRange: return "Subscript out of range";
        case DivisionByZero: return "Division by zero";
        case TypeMismatch: return "Type mismatch";
        case InternalError: return "Internal error";
        case BadFileName: return "Bad file name or number";
        case FileNotFound: return "File not found";
        case FileAlreadyExists: return "File already exists";
        case DiskFull: return "Disk full";
        case PermissionDenied: return "Permission denied";
        case PathFileAccessError: return "Path/File access error";
        case PathNotFound: return "Path not found";
        case ObjectNotSet: return "Object variable or With block variable not set";
        case InvalidUseOfNull: return "Invalid use of Null";
        case CannotCreateObject: return "ActiveX component can't create object";
        case ObjectDoesNotSupportMember: return "Object doesn't support this property or method";
        case WrongArgumentCount: return "Wrong number of arguments or invalid property assignment";
        case DuplicateKey: return "This key is already associated with an element of this collection";
    }
    // Reached by a number without a case, such as one cast from an integer. The switch has no
    // default label, so a compiler can warn when a new enumerator lacks its text.
    return "Application-defined or object-defined error";
}

ComError MakeRuntimeError(RuntimeError number) {
    return ComError(number, kRuntimeErrorSource, RuntimeErrorText(number));
}

// Control never comes back from here, which lets callers such as Ref::get use the checked value on
// the very next line.
void RaiseRuntimeError(RuntimeError number) { throw MakeRuntimeError(number); }

}  // namespace tesl
