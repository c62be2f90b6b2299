#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Every file directly in a folder, name to bytes: what a failed operation must leave as it
// found it, temporary files included.
using FolderSnapshot = std::map<Text, Text>;

inline FolderSnapshot SnapshotOf(const Text& folder) {
    FolderSnapshot files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream stream(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            Text(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    return files;
}

}  // namespace tesl
