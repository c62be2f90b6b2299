// The writing half of Registry.h: the file is read as lines, changed, and written whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <new>
#include <optional>
#include <vector>

#include <sys/stat.h>

#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/system/Registry.h>
#include <tessaline/platform/system/RegistryFormat.h>
#include <tessaline/platform/system/Services.h>
#include <tessaline/platform/system/TemporaryFile.h>

namespace tesl {
namespace {

// Writers of one process take turns, each reading what the one before wrote.
std::mutex& WriterTurn() {
    static std::mutex turn;
    return turn;
}

// The registry file as lines without their ends; written back with the file's own line end.
struct RegistryLines {
    std::vector<Text> lines;
    Text lineEnd = "\n";
    std::optional<mode_t> mode;
    std::optional<FileOwner> owner;
};

std::optional<RegistryLines> ReadLines(const Text& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    file.exceptions(std::ios::badbit);
    RegistryLines read;
    Text line;
    bool first = true;
    while (std::getline(file, line)) {
        const bool crlf = !line.empty() && line.back() == '\r';
        if (crlf) line.pop_back();
        if (first && crlf) read.lineEnd = "\r\n";
        first = false;
        read.lines.push_back(std::move(line));
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        read.mode = status.st_mode & 07777;
        read.owner = FileOwner{status.st_uid, status.st_gid};
    }
    return read;
}

Long ErrorCodeOf(const ComError& error) {
    switch (error.Number()) {
        case PermissionDenied: return kRegistryAccessDenied;
        case PathNotFound: return kRegistryKeyMissing;
        default: return kRegistryWriteFailed;
    }
}

Long WriteLines(const Text& path, const RegistryLines& file) {
    if (file.mode && (*file.mode & 0222) == 0) return kRegistryAccessDenied;
    try {
        // A step of the thread's file system, so a failure of any one of them can be tried.
        TemporaryFile written(path, CurrentServices().Steps());
        Text text;
        for (const Text& line : file.lines) text += line + file.lineEnd;
        written.Write(text);
        written.Commit(file.mode, true, file.owner);
        return 0;
    } catch (const ComError& error) {
        return ErrorCodeOf(error);
    }
}

// A key name the file can hold: no line break or ']', no empty part.
bool KeyNameFits(std::string_view keyName) {
    if (keyName.find_first_of("\r\n]") != std::string_view::npos) return false;
    return keyName.empty() ||
           (keyName.front() != '\\' && keyName.back() != '\\' && keyName.find("\\\\") == std::string_view::npos);
}

// The positions of the section lines that start the key's own sections (exact) or that belong
// to it (the key or a subkey).
std::vector<std::size_t> Sections(const RegistryLines& file, std::string_view key, bool withSubkeys) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const auto section = RegistrySectionOf(file.lines[i]);
        if (!section) continue;
        if (withSubkeys ? RegistrySectionBelongsToKey(*section, key) : SameRegistryName(*section, key)) {
            found.push_back(i);
        }
    }
    return found;
}

// The position after the last line of the section that starts at `header`.
std::size_t SectionEnd(const RegistryLines& file, std::size_t header) {
    std::size_t end = header + 1;
    while (end < file.lines.size() && !RegistrySectionOf(file.lines[end])) ++end;
    return end;
}

// The file as read, or nothing when it is missing; raises nothing.
std::optional<RegistryLines> ReadOrNothing(const Text& path, Long& failure) {
    try {
        return ReadLines(path);
    } catch (const std::ios_base::failure&) {
        failure = kRegistryWriteFailed;
        return std::nullopt;
    }
}

void CreateFolderOf(const Text& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
}

}  // namespace

// The thread's open batch: the file's lines as changed so far, under the writers' turn.
struct RegistryBatch::State {
    std::unique_lock<std::mutex> turn{WriterTurn()};
    Text path = RegistryFilePath();
    std::optional<RegistryLines> file;
    Long readFailure = 0;
    bool changed = false;
};

namespace {

thread_local RegistryBatch::State* openBatch = nullptr;

// Runs one change on the file, in turn with the other writers (or in the thread's batch). The
// change answers whether the file must be written, or an error code.
template <class Change>
Long Rewrite(Long root, std::string_view keyName, bool createFile, Change change) {
    const auto key = RegistrySectionName(root, keyName);
    if (!key) return kRegistryKeyMissing;
    if (!KeyNameFits(keyName)) return kRegistryInvalidName;
    if (openBatch) {
        RegistryBatch::State& batch = *openBatch;
        if (batch.readFailure != 0) return batch.readFailure;
        if (!batch.file) {
            if (!createFile) return kRegistryKeyMissing;
            batch.file.emplace();
        }
        const std::optional<Long> changed = change(*batch.file, *key);
        if (changed) return *changed;
        batch.changed = true;
        return 0;
    }
    const Text path = RegistryFilePath();
    if (path.empty()) return kRegistryKeyMissing;
    const std::lock_guard<std::mutex> turn(WriterTurn());
    Long failure = 0;
    std::optional<RegistryLines> file = ReadOrNothing(path, failure);
    if (failure != 0) return failure;
    if (!file) {
        if (!createFile) return kRegistryKeyMissing;
        CreateFolderOf(path);
        file.emplace();
    }
    const std::optional<Long> changed = change(*file, *key);
    if (changed) return *changed;
    return WriteLines(path, *file);
}

}  // namespace

RegistryBatch::RegistryBatch() : state_(std::make_unique<State>()) {
    if (!state_->path.empty()) state_->file = ReadOrNothing(state_->path, state_->readFailure);
    if (state_->path.empty()) state_->readFailure = kRegistryKeyMissing;
    openBatch = state_.get();
}

RegistryBatch::~RegistryBatch() {
    if (openBatch == state_.get()) openBatch = nullptr;
}

Long RegistryBatch::Commit() {
    if (openBatch == state_.get()) openBatch = nullptr;
    if (state_->readFailure != 0) return state_->readFailure;
    if (!state_->changed) return 0;
    state_->changed = false;
    CreateFolderOf(state_->path);
    return WriteLines(state_->path, *state_->file);
}

Long CreateRegistryKey(Long root, std::string_view keyName) {
    return Rewrite(root, keyName, true, [](RegistryLines& file, const Text& key) -> std::optional<Long> {
        if (!Sections(file, key, false).empty()) return Long{0};
        file.lines.push_back("[" + key + "]");
        return std::nullopt;
    });
}

Long DeleteRegistryKey(Long root, std::string_view keyName) {
    return Rewrite(root, keyName, false, [](RegistryLines& file, const Text& key) -> std::optional<Long> {
        const std::vector<std::size_t> sections = Sections(file, key, true);
        if (sections.empty()) return kRegistryKeyMissing;
        std::vector<Text> kept;
        std::size_t next = 0;
        for (const std::size_t header : sections) {
            kept.insert(kept.end(), std::make_move_iterator(file.lines.begin() + static_cast<std::ptrdiff_t>(next)),
                        std::make_move_iterator(file.lines.begin() + static_cast<std::ptrdiff_t>(header)));
            next = SectionEnd(file, header);
        }
        kept.insert(kept.end(), std::make_move_iterator(file.lines.begin() + static_cast<std::ptrdiff_t>(next)),
                    std::make_move_iterator(file.lines.end()));
        file.lines = std::move(kept);
        return std::nullopt;
    });
}

Long SetRegistryValue(Long root, std::string_view keyName, std::string_view valueName, const RegistryValue& value) {
    const auto line = FormatRegistryValueLine(valueName, value);
    if (!line) return kRegistryInvalidName;
    return Rewrite(root, keyName, false, [&](RegistryLines& file, const Text& key) -> std::optional<Long> {
        if (Sections(file, key, true).empty()) return kRegistryKeyMissing;
        // Earlier lines of the value go, in every section of the key; the new line ends the
        // key's last section, or a new one when the key so far has only subkeys.
        std::vector<Text> kept;
        bool inKey = false;
        std::optional<std::size_t> lastSectionEnd;
        for (Text& current : file.lines) {
            if (const auto section = RegistrySectionOf(current)) {
                inKey = SameRegistryName(*section, key);
            } else if (inKey) {
                const auto parsed = ParseRegistryValueLine(current);
                if (parsed && SameRegistryName(parsed->first, valueName)) continue;
            }
            kept.push_back(std::move(current));
            if (inKey) lastSectionEnd = kept.size();
        }
        if (lastSectionEnd) {
            kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(*lastSectionEnd), *line);
        } else {
            kept.push_back("[" + key + "]");
            kept.push_back(*line);
        }
        file.lines = std::move(kept);
        return std::nullopt;
    });
}

}  // namespace tesl
