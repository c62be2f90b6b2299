/*
 * Makes a document whose command bars exist from construction on.
 */
#include <tessaline/platform/catalog/Document.h>

namespace tesl {

Ref<Document> Document::Create() { return MakeRef<Document>(); }

}  // namespace tesl
