#pragma once
#include <cstddef>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/system/IFileNames.h>

namespace tesl TESL_API {

// A list of file names in the order they were added.
class TESL_API FileNames final : public IFileNames {
public:
    static Ref<FileNames> Create() { return MakeRef<FileNames>(); }

    void Add(const Text& name, const Boolean& isDirectory) override;
    void Reset() override;
    Text Next() override;
    Boolean IsDirectory() override;
    void Remove() override;

    // The names left in the list, in order.
    std::vector<Text> Names() const;

private:
    // A removed name stays in place, marked, so a walk that removes names stays linear.
    struct Entry {
        Text name;
        Boolean isDirectory;
        bool removed = false;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::vector<Entry> entries_;
    // Where Next looks first.
    std::size_t next_ = 0;
    // The name Next returned last, while it is still in the list.
    std::size_t current_ = kNone;
};

}  // namespace tesl
