/*
 * Tries to open one path of each kind, then reads a ten-byte file near and at its end.
 */
#include "backend/api/bundle_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace glintrove::backend {
namespace {

TEST(BundleFile, OpensPlainFilesOnlyAndReadsThemInPieces) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder / "plain", "0123456789"));
    std::filesystem::create_symlink(folder / "plain", folder / "link");
    std::filesystem::create_directory(folder / "folder");
    std::filesystem::create_directory_symlink(folder / "folder", folder / "folder_link");
    // Nothing writes to this pipe, so an open that waited for a writer would hang here.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const char* name : {"link", "folder", "folder_link", "pipe", "missing"}) {
        EXPECT_FALSE(BundleFile::Open(folder / name)) << name;
    }

    const std::optional<BundleFile> plain = BundleFile::Open(folder / "plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Size(), 10U);
    std::array<char, 4> piece{};
    // Only two bytes are left from offset 8, so a piece of four comes back short; at offset 10 the
    // count is 0, which is no error.
    EXPECT_EQ(plain->Read(8, piece.data(), piece.size()), 2);
    EXPECT_EQ(std::string_view(piece.data(), 2), "89");
    EXPECT_EQ(plain->Read(10, piece.data(), piece.size()), 0);
}

}  // namespace
}  // namespace glintrove::backend
