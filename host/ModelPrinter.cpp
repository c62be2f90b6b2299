/*
 * Writes a model object as text by walking its Members list, with one pass for single-line values
 * and another for nested members. Nested, Object and Collection call one another down the object
 * tree, handing on a level that sets the indent. An object's values go out on one line before its
 * nested members follow below it. All output goes to the one stream given to the constructor.
 */
#include <tessaline/host/ModelPrinter.h>

#include <type_traits>

#include <tessaline/host/ModelMembers.h>
#include <tessaline/host/PrintedValues.h>

namespace tesl {
namespace {

template <class T>
Text NameOf(const Ref<T>& object) {
    return object ? QuotedText(object->Name()) : Text(kNone);
}

Text ValueText(const ValueMember& value) {
    return std::visit(
        [](const auto& held) -> Text {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, Text>) {
                return QuotedText(held);
            } else if constexpr (std::is_same_v<T, Double>) {
                return NumberText(held);
            } else if constexpr (std::is_same_v<T, Long>) {
                return IdText(held);
            } else if constexpr (std::is_same_v<T, Boolean>) {
                return BooleanText(held);
            } else if constexpr (std::is_same_v<T, Date>) {
                return DateValueText(held);
            } else {
                // Only the benchmark and gage references are left here; a new value type without a
                // branch of its own must be a reference to something with a Name to compile.
                return NameOf(held);
            }
        },
        value);
}

}  // namespace

void ModelPrinter::PrintHeader(ISurvey& survey) { Header(survey); }
void ModelPrinter::PrintHeader(ITraverse& traverse) { Header(traverse); }
void ModelPrinter::PrintSections(ISurvey& survey) { Nested(survey, 0); }
void ModelPrinter::PrintSections(ITraverse& traverse) { Nested(traverse, 0); }

// Every member is read once, by the pass that prints it: some getters queue errors.
template <class I>
void ModelPrinter::Header(I& object) {
    for (const Member<I>& member : Members<I>::list) {
        if (member.value) out_ << member.name << ": " << ValueText(member.value(object)) << '\n';
    }
}

template <class I>
void ModelPrinter::Nested(I& object, int level) {
    for (const Member<I>& member : Members<I>::list) {
        if (!member.nested) continue;
        std::visit(
            [&](const auto& held) {
                using Target = std::decay_t<decltype(*held)>;
                // Having GetNext marks a collection, even a null one, as the test looks only at
                // the type.
                if constexpr (requires(Target& items) { items.GetNext(); }) {
                    Collection(member.name, held, level);
                } else if (held) {
                    Object(Text(member.name) + ":", *held, level);
                } else {
                    Indent(level);
                    out_ << member.name << ": " << kNone << '\n';
                }
            },
            member.nested(object));
    }
}

// The lead and the object's values on one line, its nested members below.
template <class I>
void ModelPrinter::Object(std::string_view lead, I& object, int level) {
    // All values are read before anything is written, so a getter that throws leaves no
    // half-written line.
    const Text values = ValueMembers(object);
    Indent(level);
    out_ << lead << values << '\n';
    Nested(object, level + 1);
}

template <class Iterator>
void ModelPrinter::Collection(std::string_view name, const Ref<Iterator>& items, int level) {
    Indent(level);
    if (!items) {
        out_ << name << ": " << kNone << '\n';
        return;
    }
    out_ << name << ": " << items->Size() << '\n';
    items->Initialize();
    Long number = 0;
    // A null item ends the loop, not the count printed above.
    while (const auto item = items->GetNext()) {
        Text label(1, '#');
        label += std::to_string(++number);
        Object(label, *item, level + 1);
    }
}

// " Name=value" for each value member.
template <class I>
Text ModelPrinter::ValueMembers(I& object) {
    Text line;
    for (const Member<I>& member : Members<I>::list) {
        if (!member.value) continue;
        // The leading blank lets Object put the lead directly in front.
        line += ' ';
        line += member.name;
        line += '=';
        line += ValueText(member.value(object));
    }
    return line;
}

// Level 3 gives six spaces. The level must not be negative, as the cast would turn it into a huge
// size.
void ModelPrinter::Indent(int level) { out_ << Text(static_cast<std::size_t>(level) * 2, ' '); }

}  // namespace tesl
