/*
 * Turns a slash-separated element path into a list of steps and decides which texts may serve as
 * element names. ParseXmlPath cuts the path at each '/' and hands the piece to ParseStep, which
 * splits off a bracketed index and checks the name with IsXmlName. One refused piece refuses the
 * whole path, so a caller never gets a partial list.
 */
#include <tessaline/platform/system/XmlPath.h>

#include <charconv>

namespace tesl {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsMultiByte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

bool IsNameStart(char c) { return IsAsciiLetter(c) || c == '_' || IsMultiByte(c); }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c) || c == '-' || c == '.' || c == ':'; }

std::optional<XmlPathStep> ParseStep(std::string_view text) {
    XmlPathStep step;
    const auto open = text.find('[');
    step.name = Text(text.substr(0, open));
    if (!IsXmlName(step.name)) return std::nullopt;
    if (open == std::string_view::npos) return step;

    const std::string_view index = text.substr(open + 1);
    // "a[2]" leaves "2]" here, while "a[]" leaves just "]", too short to hold a digit.
    if (index.size() < 2 || index.back() != ']') return std::nullopt;
    const std::string_view digits = index.substr(0, index.size() - 1);
    // from_chars would take a leading minus sign, so the digits are checked first.
    for (const char c : digits) {
        if (!IsDigit(c)) return std::nullopt;
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), step.index);
    if (error != std::errc() || end != digits.data() + digits.size() || step.index > kMaxXmlPathIndex) return std::nullopt;
    step.indexed = true;
    return step;
}

}  // namespace

bool IsXmlName(std::string_view name) {
    if (name.empty() || !IsNameStart(name.front())) return false;
    for (const char c : name) {
        if (!IsNameChar(c)) return false;
    }
    return true;
}

std::optional<std::vector<XmlPathStep>> ParseXmlPath(std::string_view path) {
    if (path.empty()) return std::nullopt;
    std::vector<XmlPathStep> steps;
    for (;;) {
        const auto slash = path.find('/');
        std::optional<XmlPathStep> step = ParseStep(path.substr(0, slash));
        if (!step) return std::nullopt;
        steps.push_back(std::move(*step));
        if (slash == std::string_view::npos) return steps;
        // After a trailing '/' the rest is empty, and the next ParseStep refuses it as a name.
        path.remove_prefix(slash + 1);
    }
}

}  // namespace tesl
