/*
 * Exercises TDumpStore on real folders below the system's temporary directory, which the fixture
 * makes before each test and removes after it. The tests cover how a dump is cut at its limit, how
 * names are numbered and a taken one is refused, how the oldest dumps go to keep the total, and
 * how a failed write leaves nothing behind. Where the total matters, TotalBytes is compared along
 * with the files, because the store's count has to follow what is on the disk.
 */
#include "server/framework/http/DumpStore.h"
#include "testsupport/server/ProtocolForm.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Velmoserver;

namespace {

std::string ReadDumpFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// One MiB a dump and one GiB in all, far more than the tests using it write, so neither limit cuts
// or removes anything there.
constexpr TDumpStore::TLimits Roomy{1 << 20, 1 << 30};

class DumpStoreFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep runs side by side out of each other's folder;
        // leftovers under the same name are removed before the subfolders are made.
        FFolder = std::filesystem::temp_directory_path() /
                  ("kv-dumps-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(Requests());
        std::filesystem::create_directories(Queries());
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    std::filesystem::path Requests() const { return FFolder / "Requests"; }
    std::filesystem::path Queries() const { return FFolder / "Queries"; }

    std::filesystem::path FFolder;
};

} // namespace

TEST_F(DumpStoreFolder, ADumpBeyondItsLimitKeepsItsStartAndSaysItIsCut)
{
    // The limit counts the lines with their CR LF, but not the closing note. In "cut in a line"
    // the form's 8 bytes, 2 for CR LF and 6 for objxml make 16. At a limit of 9 the cut falls
    // between CR and LF, so a lone CR stays before the line break that leads to the note.
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
        std::uint64_t limit;
        std::string expected;
    };
    const Case cases[] = {
        {"fits",
         {TestSupport::ActionForm(Protocol::ActionSelectQuery), "password="},
         21,
         TestSupport::ActionForm(Protocol::ActionSelectQuery) + "\r\npassword=\r\n"},
        {"fits exactly",
         {TestSupport::ActionForm(Protocol::ActionSelectQuery)},
         10,
         TestSupport::ActionForm(Protocol::ActionSelectQuery) + "\r\n"},
        {"cut in a line",
         {TestSupport::ActionForm(Protocol::ActionSelectQuery), "objxml=<a>0123456789</a>"},
         16,
         TestSupport::ActionForm(Protocol::ActionSelectQuery) +
             "\r\nobjxml\r\n[cut: only the first 16 bytes are kept]\r\n"},
        {"cut before a line end",
         {TestSupport::ActionForm(Protocol::ActionSelectQuery), "x=1"},
         9,
         TestSupport::ActionForm(Protocol::ActionSelectQuery) +
             "\r\r\n[cut: only the first 9 bytes are kept]\r\n"},
        // "ż" is two bytes: the limit falls between them and the whole letter goes.
        {"cut in a letter",
         {"name=\xC5\xBC\xC3\xB3\xC5\x82w"},
         6,
         "name=\r\n[cut: only the first 5 bytes are kept]\r\n"},
        {"cut after a letter",
         {"name=\xC5\xBC\xC3\xB3\xC5\x82w"},
         7,
         "name=\xC5\xBC\r\n[cut: only the first 7 bytes are kept]\r\n"},
    };
    TDumpStore store({Requests()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = store.NextName(Requests(), "20260115_104207", "_reqdump");
        ASSERT_EQ(store.Write(path, c.lines, {c.limit, 1 << 20}), TDumpStore::TOutcome::Written);
        EXPECT_EQ(ReadDumpFile(path), c.expected);
    }
}

TEST_F(DumpStoreFolder, NamesComeFromACounterAndATakenNameIsReported)
{
    // Query dumps are numbered apart from request dumps, and a new stamp starts again without a
    // number. None of these names is written to the disk, so the numbers cannot come from existing
    // files.
    TDumpStore store({Requests(), Queries()});
    EXPECT_EQ(store.NextName(Requests(), "20260115_104207", "_reqdump"),
              Requests() / "20260115_104207_reqdump");
    EXPECT_EQ(store.NextName(Requests(), "20260115_104207", "_reqdump"),
              Requests() / "20260115_104207_reqdump (1)");
    EXPECT_EQ(store.NextName(Queries(), "20260115_104207", "_qrydump"),
              Queries() / "20260115_104207_qrydump");
    EXPECT_EQ(store.NextName(Requests(), "20260115_104207", "_reqdump"),
              Requests() / "20260115_104207_reqdump (2)");
    EXPECT_EQ(store.NextName(Requests(), "20260115_104208", "_reqdump"),
              Requests() / "20260115_104208_reqdump");

    // A file left by someone else keeps its content and is not counted.
    std::ofstream(Requests() / "20260115_104209_reqdump") << "earlier run";
    TDumpStore fresh({Requests()}, 1);
    const std::uint64_t before = fresh.TotalBytes();
    // A new store starts its numbering afresh, so its first name is the one already on the disk;
    // the next one is free.
    const std::filesystem::path taken = fresh.NextName(Requests(), "20260115_104209", "_reqdump");
    EXPECT_EQ(fresh.Write(taken, {"a=1"}, Roomy), TDumpStore::TOutcome::NameTaken);
    EXPECT_EQ(ReadDumpFile(taken), "earlier run");
    EXPECT_EQ(fresh.TotalBytes(), before);
    const std::filesystem::path next = fresh.NextName(Requests(), "20260115_104209", "_reqdump");
    EXPECT_EQ(fresh.Write(next, {"a=1"}, Roomy), TDumpStore::TOutcome::Written);
    EXPECT_EQ(fresh.TotalBytes(), before + 5);
}

TEST_F(DumpStoreFolder, TheOldestDumpsGiveWayToKeepTheTotal)
{
    // Dumps of an earlier run count too, the oldest first.
    std::ofstream(Queries() / "old_qrydump") << std::string(38, 'q');
    std::ofstream(Requests() / "older_reqdump") << std::string(38, 'r');
    const auto now = std::filesystem::file_time_type::clock::now();
    // The times are set by hand because the files are made moments apart. The two lie in different
    // folders, so the steps below also show that age is compared across folders.
    std::filesystem::last_write_time(Requests() / "older_reqdump", now - std::chrono::hours(2));
    std::filesystem::last_write_time(Queries() / "old_qrydump", now - std::chrono::hours(1));

    TDumpStore store({Requests(), Queries()}, 1);
    EXPECT_EQ(store.TotalBytes(), 76u);
    const TDumpStore::TLimits limits{100, 100};
    const std::string line(38, 'n'); // 40 bytes a dump
    struct Step
    {
        const char* name;
        std::vector<std::string> requests;
        std::vector<std::string> queries;
        std::uint64_t total;
    };
    // Traced from 76 bytes with 40 added each time: new_a makes 116, so the 38 of older_reqdump go
    // and 78 stay; new_b makes 118, old_qrydump goes and 80 stay; new_c makes 120 and new_a goes.
    const Step steps[] = {
        {"new_a", {"new_a"}, {"old_qrydump"}, 78},
        {"new_b", {"new_a", "new_b"}, {}, 80},
        {"new_c", {"new_b", "new_c"}, {}, 80},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_EQ(store.Write(Requests() / step.name, {line}, limits), TDumpStore::TOutcome::Written);
        EXPECT_EQ(FileNames(Requests()), step.requests);
        EXPECT_EQ(FileNames(Queries()), step.queries);
        EXPECT_EQ(store.TotalBytes(), step.total);
    }
    // A dump that alone exceeds the total is not written and removes nothing.
    EXPECT_EQ(store.Write(Requests() / "huge", {std::string(200, 'h')}, {1000, 100}),
              TDumpStore::TOutcome::Failed);
    // The huge dump needs 202 bytes with its line end, which is within its own limit of 1000 but
    // over the total of 100.
    EXPECT_EQ(FileNames(Requests()), (std::vector<std::string>{"new_b", "new_c"}));

    // On the disk a dump takes whole blocks: small dumps count as one block each.
    TDumpStore blocks({Queries()}, 4096);
    // Each dump of 5 bytes counts as 4096, so the third would make 12288 against a total of 8192,
    // and q1 goes.
    for (const char* name : {"q1", "q2", "q3"}) {
        ASSERT_EQ(blocks.Write(Queries() / name, {"a=1"}, {1000, 8192}), TDumpStore::TOutcome::Written);
    }
    EXPECT_EQ(FileNames(Queries()), (std::vector<std::string>{"q2", "q3"}));
    EXPECT_EQ(blocks.TotalBytes(), 8192u);
}

TEST_F(DumpStoreFolder, ADumpThatCannotBeWrittenLeavesNoPartOfIt)
{
    TDumpStore store({Requests()}, 1);
    // Files may grow to 4 KiB only: the write fails as on a full disk.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Growing a file past the limit raises SIGXFSZ, which by default ends the process; when it is
    // ignored, the write returns an error instead.
    const auto previous = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
    // again.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Kept in a variable and checked once the process-wide limit and signal handling are restored,
    // so that the checks and their output do not run under them.
    const TDumpStore::TOutcome outcome =
        store.Write(Requests() / "big_reqdump", {std::string(10000, 'x')}, Roomy);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);

    EXPECT_EQ(outcome, TDumpStore::TOutcome::Failed);
    EXPECT_TRUE(std::filesystem::is_empty(Requests()));
    EXPECT_EQ(store.TotalBytes(), 0u);
    // A folder that is gone fails the same way.
    EXPECT_EQ(store.Write(FFolder / "Gone" / "x_reqdump", {"a=1"}, Roomy), TDumpStore::TOutcome::Failed);
    // The store goes on working after both failures, and its total counts only the dump that was
    // written.
    EXPECT_EQ(store.Write(Requests() / "small_reqdump", {"a=1"}, Roomy), TDumpStore::TOutcome::Written);
    EXPECT_EQ(store.TotalBytes(), 5u);
}
