#include <tessaline/platform/system/FileSystem.h>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include <tessaline/platform/system/Registry.h>
#include <tessaline/platform/system/XmlPropertySet.h>
#include "tests/platform/system/AnotherUser.h"
#include "tests/platform/system/ScopedRegistry.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

// Ids no account of the machine needs to have: the system stores them all the same.
constexpr uid_t kOwner = 4321;
constexpr gid_t kGroup = 8765;
constexpr uid_t kSaver = 1234;
constexpr gid_t kSaverGroup = 1234;

struct Owned {
    uid_t user;
    gid_t group;
    mode_t mode;
    bool operator==(const Owned&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Owned& owned) {
    return out << owned.user << ':' << owned.group << " mode " << std::oct << owned.mode << std::dec;
}

Owned OwnedNow(const Text& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return {status.st_uid, status.st_gid, status.st_mode & 07777};
}

// A file as another user left it: owner, group and mode set in that order, since a change of
// owner may clear the set-id bits.
Text GiveAway(const Text& path, Owned owned) {
    EXPECT_EQ(::chown(path.c_str(), owned.user, owned.group), 0);
    EXPECT_EQ(::chmod(path.c_str(), owned.mode), 0);
    return path;
}

class SavedFileOwner : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can hand files to other users to test with";
    }
    ScratchFolder folder;
};

// Every save of a user's file (a write of its bytes, the metadata document, the registry file)
// puts a new file in its place: it keeps who owned the old one, and its mode, set-id bits too.
TEST_F(SavedFileOwner, ASaveKeepsTheOwnerGroupAndMode) {
    struct Save {
        const char* what;
        Owned before;
        bool registry;
        std::function<void(const Text& path)> run;
        const char* written;
    };
    const Save saves[] = {
        {"a file's bytes", {kOwner, kGroup, 0640}, false,
         [](const Text& path) { FileSystem().WriteTextFile(path, "new\r\n"); }, "new\r\n"},
        {"set-id bits", {kOwner, kGroup, 06754}, false,
         [](const Text& path) { FileSystem().WriteTextFile(path, "new\r\n"); }, "new\r\n"},
        {"a metadata document", {kOwner, kGroup, 0664}, false,
         [](const Text& path) {
             const Ref<XmlPropertySet> set = XmlPropertySet::Create();
             set->SetPropertyX("idinfo/descript/supplinf", "new", XmlSetAction::AddOrReplace);
             set->SaveFile(path);
         },
         "<supplinf>new</supplinf>"},
        {"the registry file", {kOwner, kGroup, 0600}, true,
         [](const Text&) { CreateRegistryKey(HKEY_LOCAL_MACHINE, "Software\\KORVA\\Tessaline\\Paths"); },
         "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths]"},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.what);
        ScopedRegistry registry("[HKEY_LOCAL_MACHINE\\Software\\Other]\n");
        const Text path = save.registry ? RegistryFilePath() : folder.Write("a.qj.xml", "old\r\n");
        GiveAway(path, save.before);
        save.run(path);
        EXPECT_EQ(OwnedNow(path), save.before);
        EXPECT_NE(FileSystem().ReadTextFile(path).find(save.written), Text::npos);
    }
}

// A new file is the saver's as any file it makes.
TEST_F(SavedFileOwner, ANewFileIsTheSavers) {
    const Text path = folder.Path("b.qj.xml");
    FileSystem().WriteTextFile(path, "new\r\n");
    EXPECT_EQ(OwnedNow(path).user, ::geteuid());
    EXPECT_EQ(OwnedNow(path).group, ::getegid());
}

// Run as a user that may write the files but not give them away: the save is made all the
// same, keeps the group where the saver belongs to it, and the mode.
TEST_F(SavedFileOwner, WhatTheSystemRefusesAnotherUserIsNoFailure) {
    struct Case {
        const char* what;
        Owned before;
        Owned after;
    };
    const Case cases[] = {
        {"a group the saver is in", {kOwner, kGroup, 0664}, {kSaver, kGroup, 0664}},
        {"a group the saver is not in", {kOwner, kOwner, 0666}, {kSaver, kSaverGroup, 0666}},
        {"the saver's own file", {kSaver, kGroup, 0640}, {kSaver, kGroup, 0640}},
    };
    ::chmod(folder.Path().c_str(), 0777);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Text path = GiveAway(folder.Write("a.qj", "old\r\n"), c.before);
        const gid_t groups[] = {kGroup};
        EXPECT_EQ(AsAnotherUser(kSaver, kSaverGroup, groups, [&] {
                      FileSystem().WriteTextFile(path, "new\r\n");
                      return Text();
                  }),
                  Text());
        EXPECT_EQ(OwnedNow(path), c.after);
        EXPECT_EQ(FileSystem().ReadTextFile(path), "new\r\n");
    }
}

}  // namespace
}  // namespace tesl
