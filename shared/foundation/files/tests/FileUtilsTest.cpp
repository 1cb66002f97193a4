/*
 * Runs the file helpers against a real folder on disk: temporary names, name cleaning, folder
 * creation, listing and sizes. Tests that touch the disk use a fixture that makes an empty folder
 * before the test and deletes it afterwards. The tests of temporary names also point TMPDIR into
 * that folder; the override is a local of the test body, so it ends before the folder is removed.
 * Tables pair inputs with expected results, and a trace names the row that failed.
 */
#include "shared/foundation/files/FileUtils.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace Velmocommons;
namespace fs = std::filesystem;

namespace {

class TempFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side apart, and the test name does so
        // within one program.
        m_folder =
            fs::temp_directory_path() / ("kv-files-" + std::to_string(::getpid()) + "-" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder under a reused process id; the tests count
        // on an empty one.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Without content this makes an empty file. The stream is a temporary, so the file is closed
    // and its bytes written out when the statement ends.
    void Write(const std::string& name, const std::string& content = {}) const
    {
        std::ofstream(m_folder / name, std::ios::binary) << content;
    }
    // Without a name the result is the folder with a trailing slash, since appending an empty path
    // adds the separator.
    std::string Path(const std::string& name = {}) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

// Points TMPDIR elsewhere for one test and puts it back.
class TmpDirOverride
{
public:
    explicit TmpDirOverride(const std::string& folder)
    {
        // The value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TMPDIR"))
            m_old = old;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TmpDirOverride()
    {
        if (m_old)
            setenv("TMPDIR", m_old->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    // Empty when TMPDIR was not set at all, so that the destructor removes it again instead of
    // leaving an empty value.
    std::optional<std::string> m_old;
};

// Listing order depends on the file system, so lists are compared sorted. The order is by bytes:
// ".cache" before "B.TXT" before "a.txt".
std::vector<std::string> Sorted(std::vector<std::string> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

TEST_F(TempFolder, TempFileNamesWithNumberZeroAreCreatedAndUnique)
{
    const TmpDirOverride tmp(Path());
    // Number 0 asks for a unique name and creates the file, so the second call cannot return the
    // first name again.
    const std::string first = GetTempFileNameWithPrefix("abcdef", 0);
    const std::string second = GetTempFileNameWithPrefix("abcdef", 0);
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second}) {
        SCOPED_TRACE(name);
        const fs::path path(name);
        EXPECT_EQ(path.parent_path(), m_folder);
        // Only the first three characters of the prefix are used.
        EXPECT_EQ(path.filename().string().substr(0, 3), "abc");
        EXPECT_EQ(path.extension(), ".tmp");
        ASSERT_TRUE(fs::is_regular_file(path));
        EXPECT_EQ(fs::file_size(path), 0u);
        // The file is readable and writable by its owner alone (mode 0600).
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(fs::path(GetTempFileNameWithPrefix("", 0)).parent_path(), m_folder);
}

TEST_F(TempFolder, TempFileNamesWithANumberAreOnlyFormed)
{
    const TmpDirOverride tmp(Path());
    // A number other than 0 goes into the name as upper-case hex of its low 16 bits, without
    // padding: 0x1234A gives 234A, and 1 gives 1. The prefix is cut to three characters, not
    // bytes, so "żółw" keeps "żół", and a slash in it becomes an underscore.
    const std::pair<std::pair<const char*, unsigned>, const char*> cases[] = {
        {{"kv", 0x1234Au}, "kv234A.tmp"},
        {{"", 1u}, "1.tmp"},
        {{"żółw", 0xFFFFu}, "żółFFFF.tmp"},
        {{"a/b", 0x10u}, "a_b10.tmp"},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(GetTempFileNameWithPrefix(input.first, input.second), Path(expected));
    }
    EXPECT_TRUE(fs::is_empty(m_folder));
}

TEST_F(TempFolder, TempFileInAMissingFolderFails)
{
    const TmpDirOverride tmp(Path("missing"));
    EXPECT_THROW(GetTempFileNameWithPrefix("kv", 0), EFileError);
}

TEST(FileUtils, InvalidFileNameCharsBecomeUnderscores)
{
    struct Case
    {
        const char* input;
        const char* expected;
        int length;
    };
    // The length returned counts characters: the third text has 27, though its four Polish letters
    // take two bytes each in UTF-8.
    const Case cases[] = {
        {"a:b?c", "a_b_c", 5},
        {"<>*?\\/:\"|", "_________", 9},
        {"Faktura 1/2024 \"zażółć\".pdf", "Faktura 1_2024 _zażółć_.pdf", 27},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::string text = c.input;
        EXPECT_EQ(ReplaceInvalidFileNameChars(text), c.length);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(SanitizedFileName(c.input), c.expected);
    }
}

TEST(FileUtils, ExtractFileBaseNameDropsFolderAndLastExtension)
{
    // Only a dot after the last slash starts an extension, so "/dir.d/file" keeps "file". A name
    // that begins with its only dot is all extension, which leaves nothing of ".bashrc".
    const std::pair<const char*, const char*> cases[] = {
        {"/dir/archive.tar.gz", "archive.tar"},
        {"/dir/README", "README"},
        {"/dir.d/file", "file"},
        {"relative/name.pdf", "name"},
        {"name.", "name"},
        {".bashrc", ""},
        {"/dir/", ""},
        {"", ""},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ExtractFileBaseName(path), expected);
    }
}

TEST_F(TempFolder, ForceDirectoryPathCreatesEveryLevel)
{
    // Repeated slashes count as one, and blanks around a level's name are trimmed: " sub " is
    // created as "sub".
    EXPECT_TRUE(ForceDirectoryPath(Path() + "//new/ sub /"));
    EXPECT_TRUE(fs::is_directory(m_folder / "new" / "sub"));
    EXPECT_TRUE(ForceDirectoryPath(Path("new/sub"))); // all there already
    EXPECT_TRUE(ForceDirectoryPath("/"));

    // Relative and empty paths are refused.
    EXPECT_FALSE(ForceDirectoryPath("data/new"));
    EXPECT_FALSE(ForceDirectoryPath(""));

    Write("file");
    EXPECT_FALSE(ForceDirectoryPath(Path("file/below")));

    // The levels made before the failing one stay.
    EXPECT_FALSE(ForceDirectoryPath(Path("a/b/") + std::string(300, 'x') + "/c"));
    // The 300-character name is longer than the 255 bytes common file systems allow, so creation
    // stops there.
    EXPECT_TRUE(fs::is_directory(m_folder / "a" / "b"));
}

TEST_F(TempFolder, ListFilesFiltersByMaskAndAttributes)
{
    for (const char* name : {"a.txt", "B.TXT", ".hidden.txt", "readonly.txt", "c.pdf", "noext"})
        Write(name, "x");
    fs::permissions(m_folder / "readonly.txt", fs::perms::owner_read);
    fs::create_directory(m_folder / "sub.txt");
    fs::create_directory(m_folder / ".cache");

    struct Case
    {
        const char* mask;
        int attributes;
        std::vector<std::string> expected;
    };
    // Masks ignore case, "?" stands for exactly one character, and "*.*" also takes names without
    // a dot. Hidden entries need faHidden besides their kind: faDirectory alone leaves out
    // ".cache". Attributes 0 match nothing.
    const Case cases[] = {
        {"*.txt", faArchive, {"B.TXT", "a.txt", "readonly.txt"}},
        {"*.TxT", faArchive | faHidden, {".hidden.txt", "B.TXT", "a.txt", "readonly.txt"}},
        {"?.txt", faArchive, {"B.TXT", "a.txt"}},
        {"*", faDirectory, {".", "..", "sub.txt"}},
        // A hidden plain file shares the hidden bit.
        {"*", faDirectory | faHidden, {".", "..", ".cache", ".hidden.txt", "sub.txt"}},
        {"*.txt", faReadOnly, {"readonly.txt"}},
        {"*.*", faArchive, {"B.TXT", "a.txt", "c.pdf", "noext", "readonly.txt"}},
        {"*.*",
         faAnyFile,
         {".", "..", ".cache", ".hidden.txt", "B.TXT", "a.txt", "c.pdf", "noext", "readonly.txt", "sub.txt"}},
        {"*.txt", 0, {}},
        {"*.doc", faAnyFile, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.attributes));
        // The old item must be gone afterwards: the list is replaced, not extended.
        std::vector<std::string> list{"old"};
        ListFiles(list, Path(c.mask), c.attributes);
        EXPECT_EQ(Sorted(list), c.expected);
    }

    // A missing folder gives an empty list, not an exception.
    std::vector<std::string> list{"old"};
    ListFiles(list, Path("missing/*"), faAnyFile);
    EXPECT_TRUE(list.empty());
}

TEST_F(TempFolder, FileSizeOfReadsTheSizeOrFails)
{
    Write("data.bin", std::string(12345, '\0'));
    Write("empty");
    EXPECT_EQ(FileSizeOf(Path("data.bin")), 12345);
    EXPECT_EQ(FileSizeOf(Path("empty")), 0);
    EXPECT_THROW(FileSizeOf(Path("missing")), EFileError);
    EXPECT_THROW(FileSizeOf(Path()), EFileError); // a folder
}
