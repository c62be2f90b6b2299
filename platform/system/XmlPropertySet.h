#pragma once
#include <memory>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/system/IXmlPropertySet.h>

namespace tesl TESL_API {

// A metadata document held in memory and written through element paths.
//
// A path names elements below the root element, step by step: "idinfo/citation/citeinfo/title".
// A step "name[i]" means the parent's child of that name at index i, counting from 0 among
// the children of that name; a step without an index means index 0. These paths are no XPath
// and no XPath engine ever sees them (ParseXmlPath gives the rules). Texts are UTF-8.
class TESL_API XmlPropertySet final : public IXmlPropertySet {
public:
    // An empty set: a document holding only its root element "metadata".
    static Ref<XmlPropertySet> Create();
    ~XmlPropertySet() override;

    // Takes the document of a metadata file in place of the one held. On failure (a file
    // that cannot be read, XML that does not parse) the held document stays as it was.
    XmlResult LoadFile(const Text& path) override;

    // Writes a value at a path, creating every missing element on the way (for "name[i]" the
    // missing ones up to index i). AddOrReplace sets the text of the element at the path and
    // keeps its child elements. AddDuplicate appends a new element of the last step's name,
    // which may carry no index, under the element the other steps name, with the value as
    // its text. False, and nothing written, for a path or action it refuses.
    Boolean SetPropertyX(const Text& path, const Text& value, XmlSetAction action) override;

    // Removes every child element called `name` of the element at the path (the root
    // element for an empty path), missing elements created for none; the number removed.
    Long RemoveElements(const Text& path, const Text& name) override;

    // Writes the document as GetXml gives it through FileSystem::WriteTextFile: a temporary
    // file renamed over the old one, which keeps its permission bits (through a symbolic
    // link, over the file the link names); a read-only file, or a link that names no file,
    // is refused.
    XmlResult SaveFile(const Text& path) const override;

    // The whole document as XML 1.0 text, one element a line, indented by two blanks a level.
    // A character XML 1.0 cannot hold (XmlCharacters.h) is left out of every text written; the
    // document held keeps it.
    Text GetXml() const override;

private:
    struct Document;

    XmlPropertySet();

    std::unique_ptr<Document> document_;
};

}  // namespace tesl
