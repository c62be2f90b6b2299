#include <tessaline/platform/system/XmlPropertySet.h>

#include <map>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/system/Services.h>
#include <tessaline/platform/system/XmlCharacters.h>
#include <tessaline/platform/system/XmlPath.h>

namespace tesl {
namespace {

constexpr char kRootName[] = "metadata";

// Comments, processing instructions and a document type survive a load and a save; the
// declaration is written anew, since the text is always saved as UTF-8. Blanks between
// elements are indentation, but blanks that are an element's whole text are its value.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype |
                                   pugi::parse_ws_pcdata_single;

class TextWriter final : public pugi::xml_writer {
public:
    explicit TextWriter(Text& text) : text_(text) {}
    void write(const void* data, std::size_t size) override { text_.append(static_cast<const char*>(data), size); }

private:
    Text& text_;
};

// The value becomes the element's only text, in front of its child elements. A NUL is a
// character XML 1.0 cannot hold, and pugixml's texts end at one: it alone is left out here,
// so that the rest of the text is kept.
void SetText(pugi::xml_node element, const Text& value) {
    if (value.find('\0') != Text::npos) {
        Text kept = value;
        std::erase(kept, '\0');
        SetText(element, kept);
        return;
    }
    for (pugi::xml_node child = element.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) element.remove_child(child);
        child = next;
    }
    if (!value.empty()) element.prepend_child(pugi::node_pcdata).set_value(value.data(), value.size());
}

XmlResult FileFailure(const ComError& error) { return {XmlStatus::FileError, error.Number(), error.Description(), 0}; }

// The texts of a node: its value (element text, CDATA, comment, processing instruction,
// document type) and its attributes' values.
bool NodeHoldsNonXmlCharacter(const pugi::xml_node& node) {
    if (HoldsNonXmlCharacter(node.value())) return true;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (HoldsNonXmlCharacter(attribute.value())) return true;
    }
    return false;
}

// pugixml walks every node below the document without recursion, however deep it nests.

// Stops at the first node with a text that holds a character XML 1.0 cannot hold.
class NonXmlTextFinder final : public pugi::xml_tree_walker {
public:
    bool found = false;
    bool for_each(pugi::xml_node& node) override {
        found = NodeHoldsNonXmlCharacter(node);
        return !found;
    }
};

// Leaves those characters out of every text of every node.
class NonXmlTextRemover final : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (HoldsNonXmlCharacter(node.value())) {
            const Text kept = WithoutNonXmlCharacters(node.value());
            node.set_value(kept.data(), kept.size());
        }
        for (pugi::xml_attribute& attribute : node.attributes()) {
            if (!HoldsNonXmlCharacter(attribute.value())) continue;
            const Text kept = WithoutNonXmlCharacters(attribute.value());
            attribute.set_value(kept.data(), kept.size());
        }
        return true;
    }
};

void SaveIndented(const pugi::xml_document& xml, Text& text) {
    TextWriter writer(text);
    xml.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
}

}  // namespace

struct XmlPropertySet::Document {
    // Where the last look-up for an indexed step under a parent stopped: the builders write
    // entry after entry of a long repeated group, and walking on from here keeps that linear.
    struct Cursor {
        Long index;
        pugi::xml_node element;
    };

    pugi::xml_document xml;
    std::map<std::pair<const void*, Text>, Cursor> cursors;

    pugi::xml_node Root() const { return xml.document_element(); }

    // The parent's child at the step, created with the missing ones before it when `create`
    // is set; no node when it is missing and not created.
    pugi::xml_node Child(pugi::xml_node parent, const XmlPathStep& step, bool create) {
        const char* const name = step.name.c_str();
        const std::pair<const void*, Text> key(parent.internal_object(), step.name);
        const auto cursor = step.index > 0 ? cursors.find(key) : cursors.end();
        const bool resume = cursor != cursors.end() && cursor->second.index <= step.index;
        pugi::xml_node element = resume ? cursor->second.element : parent.child(name);
        Long index = resume ? cursor->second.index : 0;
        for (; element && index < step.index; ++index) element = element.next_sibling(name);
        if (!element) {
            if (!create) return {};
            // `index` now counts the children of that name.
            for (; index <= step.index; ++index) element = parent.append_child(name);
            index = step.index;
        }
        if (step.index > 0) cursors.insert_or_assign(key, Cursor{index, element});
        return element;
    }

    pugi::xml_node Walk(const std::vector<XmlPathStep>& steps, std::size_t count, bool create) {
        pugi::xml_node element = Root();
        for (std::size_t i = 0; i < count && element; ++i) element = Child(element, steps[i], create);
        return element;
    }
};

XmlPropertySet::XmlPropertySet() : document_(std::make_unique<Document>()) {
    document_->xml.append_child(kRootName);
}

XmlPropertySet::~XmlPropertySet() = default;

Ref<XmlPropertySet> XmlPropertySet::Create() { return Ref<XmlPropertySet>(std::shared_ptr<XmlPropertySet>(new XmlPropertySet)); }

XmlResult XmlPropertySet::LoadFile(const Text& path) {
    Text bytes;
    try {
        bytes = CurrentServices().ReadTextFile(path);
    } catch (const ComError& error) {
        return FileFailure(error);
    }
    auto loaded = std::make_unique<Document>();
    const pugi::xml_parse_result parsed = loaded->xml.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_auto);
    if (!parsed) return {XmlStatus::ParseError, 0, parsed.description(), parsed.offset};
    // The parser takes a fragment too; a second root element would never save as XML.
    for (pugi::xml_node node = loaded->Root().next_sibling(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) return {XmlStatus::ParseError, 0, "More than one root element", node.offset_debug()};
    }
    document_ = std::move(loaded);
    return {};
}

Boolean XmlPropertySet::SetPropertyX(const Text& path, const Text& value, XmlSetAction action) {
    const std::optional<std::vector<XmlPathStep>> steps = ParseXmlPath(path);
    if (!steps) return false;
    switch (action) {
        case XmlSetAction::AddOrReplace:
            SetText(document_->Walk(*steps, steps->size(), true), value);
            return true;
        case XmlSetAction::AddDuplicate: {
            const XmlPathStep& last = steps->back();
            if (last.indexed) return false;
            pugi::xml_node parent = document_->Walk(*steps, steps->size() - 1, true);
            SetText(parent.append_child(last.name.c_str()), value);
            return true;
        }
    }
    return false;
}

Long XmlPropertySet::RemoveElements(const Text& path, const Text& name) {
    if (!IsXmlName(name)) return 0;
    pugi::xml_node parent = document_->Root();
    if (!path.empty()) {
        const std::optional<std::vector<XmlPathStep>> steps = ParseXmlPath(path);
        if (!steps) return 0;
        parent = document_->Walk(*steps, steps->size(), false);
    }
    Long removed = 0;
    for (pugi::xml_node child = parent.child(name.c_str()); child;) {
        const pugi::xml_node next = child.next_sibling(name.c_str());
        parent.remove_child(child);
        child = next;
        ++removed;
    }
    // The cursors may name removed elements or stand at indices that moved.
    if (removed > 0) document_->cursors.clear();
    return removed;
}

XmlResult XmlPropertySet::SaveFile(const Text& path) const {
    try {
        CurrentServices().WriteTextFile(path, GetXml());
    } catch (const ComError& error) {
        return FileFailure(error);
    }
    return {};
}

// A character XML 1.0 cannot hold would be written as a reference that other readers refuse
// (pugixml writes "&#01;"), so it is left out of a copy of the document; a document without
// one, nearly every document, is written as it stands.
Text XmlPropertySet::GetXml() const {
    Text text;
    NonXmlTextFinder finder;
    document_->xml.traverse(finder);
    if (!finder.found) {
        SaveIndented(document_->xml, text);
        return text;
    }
    pugi::xml_document kept;
    kept.reset(document_->xml);
    NonXmlTextRemover remover;
    kept.traverse(remover);
    SaveIndented(kept, text);
    return text;
}

}  // namespace tesl
