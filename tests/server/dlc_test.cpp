/*
 * Runs the asset manager against a shipped archive built on the spot and a test server, and
 * compares what is loaded, saved and reported. The fixture points the download address and the
 * pinned key at that server and collects batch results in reports. A server answer has to be set
 * before the download that needs it, and Settle has to run before the result of a transfer is
 * read.
 */
#include <archive.h>
#include <archive_entry.h>
#include <gmock/gmock.h>

#include "platform/sqlite.h"
#include "server/dlc/dlc_manager.h"
#include "support/server_test.h"

namespace glintrove {
namespace {

using testing::ElementsAre;

// Packs the entries as regular files in the given order. Libarchive wants the format chosen before
// the output is opened, and each header, with the size already in it, written before its data.
void Write7z(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
    archive* writer = archive_write_new();
    archive_write_set_format_7zip(writer);
    archive_write_open_filename(writer, file.c_str());
    for (const ZipEntry& entry : entries) {
        archive_entry* header = archive_entry_new();
        archive_entry_set_pathname(header, entry.name.c_str());
        archive_entry_set_size(header, std::ssize(entry.bytes));
        archive_entry_set_mode(header, AE_IFREG | 0644);
        archive_write_header(writer, header);
        archive_write_data(writer, entry.bytes.data(), entry.bytes.size());
        archive_entry_free(header);
    }
    // Freeing also closes the archive, and closing is what completes a 7-Zip file, so nothing may
    // read it earlier.
    archive_write_free(writer);
}

class DlcTest : public ServerTest {
protected:
    DlcTest() {
        Configure(
            {{"DOWNLOAD_SERVER_BASE_URL", server.Address() + "/"}, {"DOWNLOAD_SERVER_PUBLIC_KEY_HASH", server.Pin()}});
    }

    Callback<bool> Report() {
        return {Forever(), [this](bool isSaved) { reports.push_back(isSaved); }};
    }

    DLCManager& dlc = *DLCManager::GetInstance();
    std::vector<bool> reports;
};

TEST_F(DlcTest, AssetsComeFromTheShippedArchiveOrTheServerAndStayInTheirFolder) {
    SqliteDatabase(home / "map.db")
        .Execute(
            "CREATE TABLE assetmapping (key, content); INSERT INTO assetmapping VALUES ('a', 'shipped'), ('b', "
            "'remote')");
    dlc.packagedArchive = home / "data.7z";
    // The second entry is a bundle whose name climbs out of its folder with "../".
    Write7z(dlc.packagedArchive,
            {{"db/AssetMapping.db", *ReadFile(home / "map.db")}, {"../shipped", PackZip({{"a.txt", "one"}})}});
    WriteFile(home / "dlc/data.7z", "left over from an interrupted start");
    dlc.ReadAssetMapping();
    EXPECT_EQ(dlc.LoadAssetBundle<std::string>("a"), "one");
    // The bundle loads in spite of its name, yet nothing may be written next to the dlc folder.
    EXPECT_FALSE(std::filesystem::exists(home / "shipped"));

    server.Answer("/remote", {PackZip({{"b.txt", "two"}})});
    std::vector<std::optional<std::string>> loaded;
    // The pass with downloads off comes first: once "two" had been fetched, a nullopt could no
    // longer be expected with certainty.
    for (const bool isEnabled : {false, true}) {
        dlc.isDownloadFromServer = isEnabled;
        dlc.LoadAssetBundleAsync<std::string>(
            "b", {Forever(), [&](std::optional<std::string> text) { loaded.push_back(text); }});
        Settle();
    }
    EXPECT_THAT(loaded, ElementsAre(std::nullopt, "two"));
}

TEST_F(DlcTest, ABatchReportsOnceAndCountsOnlyWholeFilesAsSaved) {
    // The batch has 22 names: 20 are answered in full, one would leave the folder and one is cut
    // off, hence 20 successes and 2 failures.
    std::vector<std::string> names = {"../escape", "cut"};
    server.Answer("/cut", {"half", 200, TlsServer::Reply::Fault::CutOff});
    // emplace_back returns the new name, so one statement extends the batch and sets the answer
    // for it.
    for (int i = 0; i < 20; ++i) server.Answer("/" + names.emplace_back(std::to_string(i)), {"bytes"});
    const auto progress = dlc.DownloadFilesBatch(names, Report());
    Settle();
    EXPECT_EQ(progress->succeedTaskCount, 20);
    EXPECT_EQ(progress->failedTaskCount, 2);
    EXPECT_FALSE(std::filesystem::exists(home / "dlc/cut"));

    // Both files were saved by the first batch, so no task is made, and the callback still reports
    // true without another Settle.
    EXPECT_EQ(dlc.DownloadFilesBatch({"0", "19"}, Report())->totalTaskCount, 0);
    EXPECT_THAT(reports, ElementsAre(false, true));
}

}  // namespace
}  // namespace glintrove
