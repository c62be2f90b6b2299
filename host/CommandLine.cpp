/*
 * Turns the words after a command into a request struct, or throws CommandLineError at the first
 * word or combination that does not fit. Each parser makes one ArgumentWalk, takes the positional
 * arguments first and then whatever follows them. The walk is a single forward cursor, so the
 * order of calls on it decides how a word is understood. Requests keep their own copies of the
 * text, while the walk only looks at the caller's arguments.
 */
#include <tessaline/host/CommandLine.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include <tessaline/platform/automation/Conversions.h>

namespace tesl {
namespace {

[[noreturn]] void Refuse(std::string_view argument, std::string_view expected) {
    throw CommandLineError(Text(argument) + ": " + Text(expected));
}

// The arguments in order: the positional ones and the options met, each option once.
class ArgumentWalk {
public:
    // The command is held as a view and the arguments by reference, so both must outlive the walk.
    ArgumentWalk(std::string_view command, const Arguments& arguments) : command_(command), arguments_(arguments) {}

    bool AtEnd() const { return next_ == arguments_.size(); }
    // Two leading dashes make an option; a word such as -5 still counts as positional.
    bool AtOption() const { return !AtEnd() && arguments_[next_].starts_with("--"); }
    // There is no bounds check here: every caller must have ruled out AtEnd first.
    std::string_view Take() { return arguments_[next_++]; }

    // The next option, which must not have been met before.
    std::string_view TakeOption() {
        // The word is not tested for leading dashes. A stray plain word after the options
        // therefore arrives here too, and is refused when the parser finds no option of that name.
        const std::string_view option = Take();
        if (std::find(seen_.begin(), seen_.end(), option) != seen_.end()) Refuse(option, "given twice");
        seen_.push_back(option);
        return option;
    }
    // The value after an option.
    std::string_view TakeValue(std::string_view option, std::string_view what) {
        // Only a missing word is refused. The next word is the value even if it starts with
        // dashes, so "--find --all" searches for the text "--all" and does not set the all flag.
        if (AtEnd()) Refuse(option, "expected " + Text(what) + " after it");
        return Take();
    }
    [[noreturn]] void UnknownOption(std::string_view option) const {
        Refuse(option, "not an option of " + Text(command_));
    }

    // The positional arguments up to the first option: at least `least`, at most `most`, as
    // the synopsis names them.
    std::vector<Text> Positional(std::size_t least, std::size_t most, std::string_view synopsis) {
        std::vector<Text> values;
        while (!AtEnd() && !AtOption()) {
            // The limit is tested before taking, so the message names the first surplus word.
            if (values.size() == most) Refuse(Take(), "unexpected; expected " + Text(command_) + " " + Text(synopsis));
            values.emplace_back(Take());
        }
        // Positional arguments must come before the options: in "show --class A FOLDER" the loop
        // stops at once with no values, and the command is refused here.
        if (values.size() < least) Refuse(command_, "expected " + Text(synopsis));
        return values;
    }

private:
    std::string_view command_;
    const Arguments& arguments_;
    std::size_t next_ = 0;
    std::vector<std::string_view> seen_;
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text: "12x" stops at the x and gives nothing. An empty text,
    // a leading space or plus sign, and a number too large for the type fail as well.
    if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars accepts "inf" and "nan" for floating types, which are no usable bounds.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Four numbers separated by commas.
std::optional<std::array<Double, 4>> ParseEnvelope(std::string_view text) {
    std::array<Double, 4> bounds{};
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        // The last number takes all the text that is left. With "1,2,3,4,5" that is "4,5", which
        // ParseNumber refuses, and with "1,2,3" the third round finds no comma, so exactly four
        // numbers pass.
        const std::size_t comma = i + 1 < bounds.size() ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const auto value = ParseNumber<Double>(text.substr(0, comma));
        if (!value) return std::nullopt;
        bounds[i] = *value;
        // On the last round comma + 1 is one past the end, and remove_prefix must not be given
        // more than the text's length.
        text.remove_prefix(std::min(text.size(), comma + 1));
    }
    return bounds;
}

Text OptionAndValue(std::string_view option, std::string_view value) { return Text(option) + " " + Text(value); }

}  // namespace

ShowRequest ParseShow(const Arguments& arguments) {
    ArgumentWalk walk("show", arguments);
    // Positional throws unless it has exactly one value, so index 0 exists.
    ShowRequest request{walk.Positional(1, 1, "FOLDER")[0], {}, {}, {}};
    while (!walk.AtEnd()) {
        const std::string_view option = walk.TakeOption();
        if (option == "--class") {
            request.className = Text(walk.TakeValue(option, "a class name"));
        } else if (option == "--oid") {
            const std::string_view value = walk.TakeValue(option, "an object id");
            request.oid = ParseNumber<Long>(value);
            // ParseNumber reads a signed number, so "-1" parses and has to be turned away
            // separately.
            if (!request.oid || *request.oid < 0) {
                Refuse(OptionAndValue(option, value), "expected an object id, a whole number from 0 to " +
                                                          FormatLong(std::numeric_limits<Long>::max()));
            }
        } else if (option == "--envelope") {
            const std::string_view value = walk.TakeValue(option, "XMIN,YMIN,XMAX,YMAX");
            request.envelope = ParseEnvelope(value);
            if (!request.envelope) Refuse(OptionAndValue(option, value), "expected four numbers XMIN,YMIN,XMAX,YMAX");
        } else {
            walk.UnknownOption(option);
        }
        // Tested after each option rather than after the loop, so the message names whichever of
        // the two came second.
        if (request.oid && request.envelope) {
            Refuse(option, option == "--oid" ? "not with --envelope: one fetch at a time" : "not with --oid: one fetch at a time");
        }
    }
    // Object ids are counted in each class on its own: an id names a row of one class only.
    if (request.oid && !request.className) Refuse("--oid", "needs --class: an object id names a row of one class");
    return request;
}

MetadataRequest ParseMetadata(const Arguments& arguments) {
    ArgumentWalk walk("metadata", arguments);
    const std::vector<Text> positional = walk.Positional(2, 2, "FOLDER NAME [--save]");
    MetadataRequest request{positional[0], positional[1], false};
    while (!walk.AtEnd()) {
        const std::string_view option = walk.TakeOption();
        // UnknownOption throws, so only --save gets past this line.
        if (option != "--save") walk.UnknownOption(option);
        request.save = true;
    }
    return request;
}

ViewRequest ParseView(const Arguments& arguments) {
    ArgumentWalk walk("view", arguments);
    ViewRequest request{walk.Positional(1, 1, "FILE")[0], {}, {}, {}, false, false, false, false};
    while (!walk.AtEnd()) {
        const std::string_view option = walk.TakeOption();
        if (option == "--all") {
            request.all = true;
        } else if (option == "--save") {
            request.save = true;
        } else if (option == "--match-case") {
            request.matchCase = true;
        } else if (option == "--whole-word") {
            request.wholeWord = true;
        } else if (option == "--line") {
            const std::string_view value = walk.TakeValue(option, "a line number");
            // Only the form is checked: 0 and -3 are taken, while "3.5" is refused.
            request.line = ParseNumber<Long>(value);
            if (!request.line) Refuse(OptionAndValue(option, value), "expected a line number, a whole number");
        } else if (option == "--find") {
            request.find = Text(walk.TakeValue(option, "the text to find"));
            // An empty text is found nowhere, and would replace nothing without a word.
            if (request.find->empty()) Refuse(option, "expected the text to find, not an empty text");
        } else if (option == "--replace") {
            // An empty replacement is accepted, and still satisfies --all below because those
            // checks ask whether the option was given, not what it holds.
            request.replace = Text(walk.TakeValue(option, "the replacement"));
        } else {
            walk.UnknownOption(option);
        }
    }
    // These checks wait until all options are read, so --replace may stand before --find. Since
    // --all needs --replace, it needs --find through it.
    if (request.replace && !request.find) Refuse("--replace", "needs --find");
    if (request.matchCase && !request.find) Refuse("--match-case", "needs --find");
    if (request.wholeWord && !request.find) Refuse("--whole-word", "needs --find");
    if (request.all && !request.replace) Refuse("--all", "needs --replace");
    return request;
}

FileOperationRequest ParseFileOperation(std::string_view command, const Arguments& arguments) {
    ArgumentWalk walk(command, arguments);
    FileOperationRequest request{};
    if (command == "copy") {
        const std::vector<Text> values = walk.Positional(3, 4, "FOLDER NAME TARGETFOLDER [COPYNAME]");
        // Without a fourth word the copy name falls back to the dataset's name as typed.
        request = {FileOperation::Copy, values[0], values[1], values[2], values.size() == 4 ? values[3] : values[1]};
    } else if (command == "rename") {
        const std::vector<Text> values = walk.Positional(3, 3, "FOLDER NAME NEWNAME");
        request = {FileOperation::Rename, values[0], values[1], {}, values[2]};
    } else {
        // Any command word other than copy and rename is parsed as a delete, so the caller must
        // pass only the three known words.
        const std::vector<Text> values = walk.Positional(2, 2, "FOLDER NAME");
        request = {FileOperation::Delete, values[0], values[1], {}, {}};
    }
    // These commands have no options. Positional has already refused surplus plain words, so a
    // word left here starts with two dashes.
    if (!walk.AtEnd()) walk.UnknownOption(walk.Take());
    return request;
}

}  // namespace tesl
