#include <tessaline/host/CommandLine.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace tesl {
namespace {

// The arguments in order: the positional ones and the options met, each option once.
class ArgumentWalk {
public:
    explicit ArgumentWalk(const Arguments& arguments) : arguments_(arguments) {}

    bool AtEnd() const { return next_ == arguments_.size(); }
    bool AtOption() const { return !AtEnd() && arguments_[next_].starts_with("--"); }
    std::string_view Take() { return arguments_[next_++]; }
    // The value after an option; none at the end.
    std::optional<std::string_view> TakeValue() {
        if (AtEnd()) return std::nullopt;
        return Take();
    }
    // False when the option was met before.
    bool FirstTime(std::string_view option) {
        for (std::string_view seen : seen_) {
            if (seen == option) return false;
        }
        seen_.push_back(option);
        return true;
    }

private:
    const Arguments& arguments_;
    std::size_t next_ = 0;
    std::vector<std::string_view> seen_;
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Four numbers separated by commas.
std::optional<std::array<Double, 4>> ParseEnvelope(std::string_view text) {
    std::array<Double, 4> bounds{};
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const std::size_t comma = i + 1 < bounds.size() ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const auto value = ParseNumber<Double>(text.substr(0, comma));
        if (!value) return std::nullopt;
        bounds[i] = *value;
        text.remove_prefix(std::min(text.size(), comma + 1));
    }
    return bounds;
}

// The positional arguments up to the first option: at least `least`, at most `most`.
std::optional<std::vector<Text>> Positional(ArgumentWalk& walk, std::size_t least, std::size_t most) {
    std::vector<Text> values;
    while (!walk.AtEnd() && !walk.AtOption()) values.emplace_back(walk.Take());
    if (values.size() < least || values.size() > most) return std::nullopt;
    return values;
}

}  // namespace

std::optional<ShowRequest> ParseShow(const Arguments& arguments) {
    ArgumentWalk walk(arguments);
    const auto positional = Positional(walk, 1, 1);
    if (!positional) return std::nullopt;
    ShowRequest request{(*positional)[0], {}, {}, {}};
    while (!walk.AtEnd()) {
        const std::string_view option = walk.Take();
        const auto value = walk.TakeValue();
        if (!value || !walk.FirstTime(option)) return std::nullopt;
        if (option == "--class") {
            request.className = Text(*value);
        } else if (option == "--oid") {
            request.oid = ParseNumber<Long>(*value);
            if (!request.oid) return std::nullopt;
        } else if (option == "--envelope") {
            request.envelope = ParseEnvelope(*value);
            if (!request.envelope) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (request.oid && request.envelope) return std::nullopt;
    return request;
}

std::optional<MetadataRequest> ParseMetadata(const Arguments& arguments) {
    ArgumentWalk walk(arguments);
    const auto positional = Positional(walk, 2, 2);
    if (!positional) return std::nullopt;
    MetadataRequest request{(*positional)[0], (*positional)[1], false};
    while (!walk.AtEnd()) {
        const std::string_view option = walk.Take();
        if (option != "--save" || !walk.FirstTime(option)) return std::nullopt;
        request.save = true;
    }
    return request;
}

std::optional<ViewRequest> ParseView(const Arguments& arguments) {
    ArgumentWalk walk(arguments);
    const auto positional = Positional(walk, 1, 1);
    if (!positional) return std::nullopt;
    ViewRequest request{(*positional)[0], {}, {}, {}, false, false};
    while (!walk.AtEnd()) {
        const std::string_view option = walk.Take();
        if (!walk.FirstTime(option)) return std::nullopt;
        if (option == "--all") {
            request.all = true;
        } else if (option == "--save") {
            request.save = true;
        } else if (option == "--line" || option == "--find" || option == "--replace") {
            const auto value = walk.TakeValue();
            if (!value) return std::nullopt;
            if (option == "--line") {
                request.line = ParseNumber<Long>(*value);
                if (!request.line) return std::nullopt;
            } else if (option == "--find") {
                request.find = Text(*value);
            } else {
                request.replace = Text(*value);
            }
        } else {
            return std::nullopt;
        }
    }
    if ((request.replace && !request.find) || (request.all && !request.replace)) return std::nullopt;
    return request;
}

std::optional<FileOperationRequest> ParseFileOperation(std::string_view command, const Arguments& arguments) {
    ArgumentWalk walk(arguments);
    if (command == "copy") {
        const auto positional = Positional(walk, 3, 4);
        if (!positional || !walk.AtEnd()) return std::nullopt;
        const std::vector<Text>& values = *positional;
        return FileOperationRequest{FileOperation::Copy, values[0], values[1], values[2],
                                    values.size() == 4 ? values[3] : values[1]};
    }
    if (command == "rename") {
        const auto positional = Positional(walk, 3, 3);
        if (!positional || !walk.AtEnd()) return std::nullopt;
        return FileOperationRequest{FileOperation::Rename, (*positional)[0], (*positional)[1], {}, (*positional)[2]};
    }
    if (command == "delete") {
        const auto positional = Positional(walk, 2, 2);
        if (!positional || !walk.AtEnd()) return std::nullopt;
        return FileOperationRequest{FileOperation::Delete, (*positional)[0], (*positional)[1], {}, {}};
    }
    return std::nullopt;
}

}  // namespace tesl
