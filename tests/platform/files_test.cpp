/*
 * Checks that a file write replaces the whole content or nothing, and which relative paths count
 * as plain. The write tests work in a temporary folder and count its entries at the end, because a
 * forgotten draft would show only there.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/temp_folder.h"

namespace glintrove {
namespace {

namespace fs = std::filesystem;

TEST(Files, WriteReplacesTheContentAndLeavesNoDraft) {
    const TempFolder folder;
    // The length is given because the string would otherwise end at the zero byte.
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(WriteFile(folder / "new/token", "a longer text"));
    ASSERT_TRUE(WriteFile(folder / "new/token", bytes, FileAccess::OwnerOnly));

    EXPECT_EQ(ReadFile(folder / "new/token"), bytes);
    EXPECT_EQ(fs::status(folder / "new/token").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(WriteFile(folder / "new", "a folder is in the way"));
    EXPECT_EQ(ReadFile(folder / "new"), std::nullopt);
    // These are the folder and its token; a draft left by one of the three writes would be another
    // entry.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 2);
}

TEST(Files, AWriteThatFailsHalfWayLeavesTheEarlierContentWhole) {
    const TempFolder folder;
    const std::string earlier(100, 'a');
    ASSERT_TRUE(WriteFile(folder / "settings", earlier));

    // No file may grow past 1 KB for a moment, as on a full disk.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit usual = limit;
    limit.rlim_cur = 1024;
    // Going past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool isWritten = WriteFile(folder / "settings", std::string(4096, 'b'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(isWritten);
    EXPECT_EQ(ReadFile(folder / "settings"), earlier);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, NamesThatLeaveTheirFolderAreNotPlain) {
    // "..a" is plain because two dots lead out of a folder only as a whole path component.
    for (const char* path : {"a", "a.b/c", "..a"}) EXPECT_TRUE(IsPlainRelativePath(path)) << path;
    for (const char* path : {"", "..", "/a", "a/../b", "a//b", "a/", "a\\b", "a\n"}) {
        EXPECT_FALSE(IsPlainRelativePath(path)) << path;
    }
}

}  // namespace
}  // namespace glintrove
