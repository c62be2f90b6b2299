#include <tessaline/platform/system/FilePaths.h>

namespace tesl {
namespace {

// "C:name" names a file in the current folder of drive C on the system the field files come
// from, so it is no plain name there.
bool HasDrive(std::string_view name) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return name.size() >= 2 && isLetter(name[0]) && name[1] == ':';
}

}  // namespace

Text JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return Text(name);
    Text path(folder);
    if (path.back() != kPathSeparator) path += kPathSeparator;
    return path.append(name);
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    return !HasDrive(name);
}

}  // namespace tesl
