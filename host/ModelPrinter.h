#pragma once
#include <ostream>
#include <string_view>

#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ITraverse.h>

namespace tesl {

// Prints a survey or a traverse through its model members, each in slot order and each read
// once (some getters queue errors).
//
// Header: one line per value member, "Name: value".
// Sections: one per collection, "Name: Size", then one line per item two spaces deeper:
// "#n" (counting from 1) and " Name=value" for each of the item's value members. Below an
// item, two spaces deeper again, come its own collections in the same form and its point or
// ring: "Point:" or "AreaRing:" with that object's values, or "Point: <none>".
// Texts are quoted; a benchmark or gage shows as its quoted Name, or <none>.
class ModelPrinter {
public:
    explicit ModelPrinter(std::ostream& out) : out_(out) {}

    void PrintHeader(ISurvey& survey);
    void PrintHeader(ITraverse& traverse);
    void PrintSections(ISurvey& survey);
    void PrintSections(ITraverse& traverse);

private:
    template <class I>
    void Header(I& object);
    template <class I>
    void Nested(I& object, int level);
    template <class I>
    void Object(std::string_view lead, I& object, int level);
    template <class Iterator>
    void Collection(std::string_view name, const Ref<Iterator>& items, int level);
    template <class I>
    Text ValueMembers(I& object);
    void Indent(int level);

    std::ostream& out_;
};

}  // namespace tesl
