/*
 * Hands the path on as given and returns what ReadTextFile answers.
 */
#include <tessaline/core/files/ReadAllText.h>

#include <tessaline/platform/system/Services.h>

namespace tesl {

Text ReadAllText(const Text& path) { return CurrentServices().ReadTextFile(path); }

}  // namespace tesl
