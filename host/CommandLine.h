#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The host's commands but `read`, as their command lines give them. Options may come in any
// order, each once; a command line of any other form raises CommandLineError.

// What is wrong with a command line, in one line: the argument and what was expected
// ("--oid abc: expected an object id, a whole number from 0 to 2147483647").
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// show FOLDER [--class NAME] [--oid N] [--envelope XMIN,YMIN,XMAX,YMAX]
// --oid (0 or more) and --envelope choose the fetch and exclude each other; --oid needs --class.
struct ShowRequest {
    Text folder;
    // A class's full name, or its name after the dataset's ("CrossSections").
    std::optional<Text> className;
    std::optional<Long> oid;
    std::optional<std::array<Double, 4>> envelope;
};

// metadata FOLDER NAME [--save]
struct MetadataRequest {
    Text folder;
    Text name;
    bool save = false;
};

// view FILE [--line N] [--find TEXT [--match-case] [--whole-word] [--replace TEXT] [--all]] [--save]
// --all replaces every occurrence and needs --replace, which needs --find, as do
// --match-case and --whole-word, the find window's Match Case and Whole Word Only.
struct ViewRequest {
    Text file;
    std::optional<Long> line;
    std::optional<Text> find;
    std::optional<Text> replace;
    bool all = false;
    bool save = false;
    bool matchCase = false;
    bool wholeWord = false;
};

// copy FOLDER NAME TARGETFOLDER [COPYNAME] | rename FOLDER NAME NEWNAME | delete FOLDER NAME
enum class FileOperation { Copy, Rename, Delete };
struct FileOperationRequest {
    FileOperation operation;
    Text folder;
    Text name;
    // The folder a copy goes to; empty for the others.
    Text targetFolder;
    // The copy's name (NAME when not given) or the new name; empty for a delete.
    Text newName;
};

using Arguments = std::vector<std::string_view>;

// Each takes the arguments after the command word.
ShowRequest ParseShow(const Arguments& arguments);
MetadataRequest ParseMetadata(const Arguments& arguments);
ViewRequest ParseView(const Arguments& arguments);
// `command` is "copy", "rename" or "delete".
FileOperationRequest ParseFileOperation(std::string_view command, const Arguments& arguments);

}  // namespace tesl
