// The per-window state files: which names may become files, a UTF-8 round trip, and writes that
// replace a file whole or leave the old one.
#include "client/objectwindows/lists/ListStateStore.h"

#include "shared/foundation/application/Exceptions.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Velmocommons;

// Sorts the names because directory_iterator gives no fixed order and the tests compare whole
// lists. Subfolders are listed as well as files, and a folder that does not exist throws.
std::vector<std::string> FileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ListStateStoreTest : public testing::Test
{
protected:
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    // Set up again for each test, since the test framework builds a new fixture object every time;
    // TearDown removes it with all it holds.
    std::filesystem::path FFolder = TestSupport::FreshTestFolder("liststate");
};

TEST_F(ListStateStoreTest, OnlyPlainNamesBecomeFiles)
{
    struct TCase
    {
        std::string name;
        bool accepted;
    };
    // The length limit is tried on both sides, 64 characters accepted and 65 refused. The last
    // name is built with an explicit length of 3, as a plain literal would end at the zero byte
    // and try "a" instead.
    const TCase cases[] = {
        {"HistoryWnd", true},
        {"Customers_2", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {"../HistoryWnd", false},
        {"a/b", false},
        {"Łódź", false},
        {"History.xml", false},
        {std::string("a\0b", 3), false},
    };
    const TListStateStore store(FFolder / "lists");
    for (const TCase& c : cases) {
        EXPECT_EQ(TListStateStore::IsWindowName(c.name), c.accepted) << c.name;
        // A refused name does not throw: the write does nothing and the read after it gives an
        // empty string.
        store.Write(c.name, "<filters/>");
        EXPECT_EQ(store.Read(c.name), c.accepted ? "<filters/>" : "") << c.name;
    }
    // The store makes the "lists" folder itself. Had "../HistoryWnd" been written, its file would
    // stand beside that folder as a second entry.
    EXPECT_EQ(FileNames(FFolder), std::vector<std::string>{"lists"}) << "nothing outside the folder";
    EXPECT_EQ(FileNames(FFolder / "lists").size(), 3u);
}

TEST_F(ListStateStoreTest, AWriteReplacesTheWindowsFileAndNoOther)
{
    const TListStateStore store(FFolder);
    EXPECT_EQ(store.Read("HistoryWnd"), "") << "no file yet";
    store.Write("HistoryWnd", "<value>Łódź</value>");
    store.Write("OtherWnd", "other");
    store.Write("HistoryWnd", "<value>Żółć</value>");
    EXPECT_EQ(store.Read("HistoryWnd"), "<value>Żółć</value>");
    EXPECT_EQ(TestSupport::ReadFile(FFolder / "HistoryWnd.xml"), "<value>Żółć</value>");
    EXPECT_EQ(store.Read("OtherWnd"), "other");
    EXPECT_EQ(FileNames(FFolder), (std::vector<std::string>{"HistoryWnd.xml", "OtherWnd.xml"}))
        << "no temporary file is left";
}

TEST_F(ListStateStoreTest, AFailedWriteLeavesTheOldStateAndAnUnreadableOneReadsAsNone)
{
    const TListStateStore store(FFolder);
    store.Write("HistoryWnd", "old");
    // A folder where the temporary file would be renamed to cannot be replaced.
    std::filesystem::create_directory(FFolder / "OtherWnd.xml");
    // The rename onto a folder fails and surfaces as EFileError. The listing below still shows
    // OtherWnd.xml, which is that folder, and no leftover temporary file.
    EXPECT_THROW(store.Write("OtherWnd", "new"), EFileError);
    EXPECT_EQ(store.Read("OtherWnd"), "");
    EXPECT_EQ(store.Read("HistoryWnd"), "old");
    EXPECT_EQ(FileNames(FFolder), (std::vector<std::string>{"HistoryWnd.xml", "OtherWnd.xml"}));

    // The parent of this store's folder is a regular file, so the folder cannot be created and the
    // write fails before it touches any state.
    const TListStateStore beneathAFile(FFolder / "HistoryWnd.xml" / "lists");
    EXPECT_THROW(beneathAFile.Write("HistoryWnd", "new"), EFileError);
    EXPECT_EQ(store.Read("HistoryWnd"), "old");
}

} // namespace
