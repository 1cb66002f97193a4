// The batch loop with scripted steps over a real temporary folder: file names of equal numbers,
// files from earlier runs, the overwrite question, failed writes, signatures, abort and incomplete
// documents.
#include "client/invoicelists/batch/DocumentBatch.h"

#include "shared/datamodel/documents/BasicDocument.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

namespace {

using namespace Clientinvoicelists;
namespace fs = std::filesystem;

// Documents by id: their numbers, "" for one that misses data. Files are written with the
// document's number as their content.
class TScriptedSteps final : public TBatchOutputSteps
{
public:
    std::map<std::uint32_t, std::string> numbers;
    // Full paths, compared exactly as TargetOf built them, so a test fills this through Path().
    std::set<std::string> failingPaths;
    bool overwrite = true;
    // Abort is seen once this many documents were loaded.
    std::size_t abortAfter = 1000;

    // Ids in the order Load was called, including one whose load throws; its size also decides
    // when Aborted turns true.
    std::vector<std::uint32_t> loaded;
    std::vector<std::string> printed;
    std::vector<std::string> asked;
    std::vector<int> positions;
    // The copy headers mode and copy count of each Markup call, so its size tells how many
    // documents were rendered.
    std::vector<std::pair<int, int>> copies;
    // The printouts each document prints after itself, by its number; the kinds asked for.
    std::map<std::string, std::vector<std::string>> attached;
    // One entry per AttachedMarkup call, which shows both how often the batch asked and with which
    // kinds.
    std::vector<TAttachedSlips> attachedKinds;
    std::set<std::string> failingPrints;
    std::set<std::string> failingSignatures;
    std::vector<std::string> signedPaths;

    std::unique_ptr<Gxdataspace::TBasicDocument> Load(const TBatchRow& row) override
    {
        // Recorded before the check below, so that a test can see which row ended the batch.
        loaded.push_back(row.id);
        if (!numbers.contains(row.id)) {
            throw std::runtime_error("Obiekt nie istnieje.");
        }
        auto document = std::make_unique<Gxdataspace::TBasicDocument>();
        document->Header<"serial_no">().SetValue(numbers.at(row.id));
        return document;
    }
    std::vector<std::string> Markup(const Gxdataspace::TBasicDocument& document, int copyHeaders,
                                    int copyCount) override
    {
        copies.emplace_back(copyHeaders, copyCount);
        // The markup is just the number, which lets printed and the written files be compared with
        // plain document numbers.
        return {document.Header<"serial_no">().GetValue()};
    }
    std::vector<std::vector<std::string>> AttachedMarkup(const Gxdataspace::TBasicDocument& document,
                                                         const TAttachedSlips& kinds) override
    {
        // The kinds are recorded but not applied: the script returns the listed slips whatever was
        // chosen.
        attachedKinds.push_back(kinds);
        std::vector<std::vector<std::string>> printouts;
        const auto found = attached.find(document.Header<"serial_no">().GetValue());
        for (const std::string& slip : found != attached.end() ? found->second : std::vector<std::string>()) {
            printouts.push_back({slip});
        }
        return printouts;
    }
    TOutputFailure Print(const std::vector<std::string>& markup) override
    {
        // Documents and slips both carry their name as the first markup line, so failingPrints can
        // hit either; a failed print does not appear in printed.
        if (failingPrints.contains(markup.front())) {
            return "paper jam";
        }
        printed.push_back(markup.front());
        return std::nullopt;
    }
    TOutputFailure WritePdf(const std::vector<std::string>& markup, const std::string& path) override
    {
        // Fails before touching the disk, which keeps the promise of WritePdf that a file to be
        // replaced stays as it was.
        if (failingPaths.contains(path)) {
            return "disk full";
        }
        TestSupport::WriteFile(path, markup.front());
        return std::nullopt;
    }
    // A failed signature removes the file, as the real step does.
    TOutputFailure SignPdf(const std::string& path) override
    {
        if (failingSignatures.contains(path)) {
            fs::remove(path);
            return "wrong password";
        }
        signedPaths.push_back(path);
        return std::nullopt;
    }
    bool AskOverwrite(const std::string& path) override
    {
        asked.push_back(path);
        return overwrite;
    }
    void ShowDocument(const std::string&) override {}
    void ShowPosition(int percent) override { positions.push_back(percent); }
    // With abortAfter = 2 the polls before rows one and two see 0 and 1 loaded, and the poll
    // before row three is the first to return true.
    bool Aborted() override { return loaded.size() >= abortAfter; }
};

// GoogleTest builds a new fixture for each test, so the records in steps start empty; within one
// test they add up over several runs unless cleared.
class DocumentBatch : public testing::Test
{
protected:
    // The kind is 1 throughout, as the scripted steps look at the id alone.
    std::vector<TBatchRow> Rows(std::initializer_list<std::uint32_t> ids)
    {
        std::vector<TBatchRow> rows;
        for (const std::uint32_t id : ids) {
            rows.push_back({1, id});
        }
        return rows;
    }
    TBatchReport Save(std::initializer_list<std::uint32_t> ids, bool askOverwrite = false)
    {
        // Filled in member order: copy headers, copy count, save, folder, askOverwrite. The sign
        // option keeps its default false.
        return RunDocumentBatch(Rows(ids), {1, 1, true, folder.string(), askOverwrite}, steps);
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    std::string Content(const std::string& name) const { return TestSupport::ReadFile(folder / name); }

    fs::path folder = TestSupport::FreshTestFolder("batch");
    TScriptedSteps steps;
};

TEST_F(DocumentBatch, EqualNamesInOneBatchGetNumberedInTurn)
{
    // The "/" of a number becomes "_" in the file name, as the expected paths show.
    steps.numbers = {{1, "FV/1/2026"}, {2, "FV/1/2026"}, {3, "fv/1/2026"}};
    const TBatchReport report = Save({1, 2, 3}, true);
    // The third name differs only in case. The expected plain path relies on a case-sensitive file
    // system, where "fv_1_2026.pdf" does not exist yet and TargetOf returns it before looking at
    // the written set.
    EXPECT_EQ(report.written, (std::vector<std::string>{Path("FV_1_2026.pdf"), Path("FV_1_2026 (1).pdf"),
                                                        Path("fv_1_2026.pdf")}));
    EXPECT_EQ(report.done, 3u);
    // No question although asking is on: the file that document two runs into is the batch's own.
    EXPECT_TRUE(steps.asked.empty());
    EXPECT_EQ(steps.positions, (std::vector<int>{33, 66, 100}));
}

TEST_F(DocumentBatch, ThreeEqualNamesGivePlainThenOneThenTwo)
{
    steps.numbers = {{1, "FV 7"}, {2, "FV 7"}, {3, "FV 7"}};
    const TBatchReport report = Save({1, 2, 3});
    // For the third document the plain name and " (1)" are both on disk, so the search stops at n
    // = 2.
    EXPECT_EQ(report.written, (std::vector<std::string>{Path("FV 7.pdf"), Path("FV 7 (1).pdf"), Path("FV 7 (2).pdf")}));
}

TEST_F(DocumentBatch, ANumberedFileOfAnEarlierRunIsPassedOver)
{
    TestSupport::WriteFile(folder / "FV 7 (1).pdf", "earlier");
    steps.numbers = {{1, "FV 7"}, {2, "FV 7"}, {3, "FV 7"}};
    const TBatchReport report = Save({1, 2, 3}, true);
    // Document two finds " (1)" taken by the earlier run and moves to " (2)"; document three finds
    // both taken and gets " (3)".
    EXPECT_EQ(report.written, (std::vector<std::string>{Path("FV 7.pdf"), Path("FV 7 (2).pdf"), Path("FV 7 (3).pdf")}));
    EXPECT_EQ(Content("FV 7 (1).pdf"), "earlier");
    // A numbered target is a name no file holds, so it never leads to the question.
    EXPECT_TRUE(steps.asked.empty());
}

TEST_F(DocumentBatch, OverwriteAnsweredNoKeepsTheOldFileAndWritesNothing)
{
    TestSupport::WriteFile(folder / "FV 7.pdf", "earlier");
    steps.numbers = {{1, "FV 7"}, {2, "FV 8"}};
    steps.overwrite = false;
    const TBatchReport report = Save({1, 2}, true);
    // Only "FV 7.pdf" is asked about, as "FV 8.pdf" does not exist; the refusal does not keep the
    // second document from being saved.
    EXPECT_EQ(steps.asked, std::vector<std::string>{Path("FV 7.pdf")});
    EXPECT_EQ(Content("FV 7.pdf"), "earlier");
    EXPECT_EQ(report.written, std::vector<std::string>{Path("FV 8.pdf")});
    EXPECT_EQ(report.refused, 1u);
    // A refusal is the user's choice and has its own count, apart from the failures.
    EXPECT_EQ(report.failed, 0u);
}

TEST_F(DocumentBatch, AnOldFileIsReplacedAfterYesOrWithoutTheQuestion)
{
    for (const bool ask : {true, false}) {
        // Put back in each pass, since the pass before replaced its content. Each run has its own
        // TBatchFileNames, so the file counts as older again.
        TestSupport::WriteFile(folder / "FV 7.pdf", "earlier");
        steps.numbers = {{1, "FV 7"}};
        // The steps outlive the pass, and the question of the first one would otherwise be counted
        // in the second.
        steps.asked.clear();
        const TBatchReport report = Save({1}, ask);
        EXPECT_EQ(steps.asked.size(), ask ? 1u : 0u);
        EXPECT_EQ(Content("FV 7.pdf"), "FV 7") << ask;
        EXPECT_EQ(report.written, std::vector<std::string>{Path("FV 7.pdf")});
    }
}

TEST_F(DocumentBatch, AFailingWriteKeepsTheOldFileAndIsReported)
{
    TestSupport::WriteFile(folder / "FV 7.pdf", "earlier");
    steps.numbers = {{1, "FV 7"}, {2, "FV 8"}, {3, "FV 9"}};
    // The failures lie on both sides of a success, and one of the two paths has an older file
    // while the other has none.
    steps.failingPaths = {Path("FV 7.pdf"), Path("FV 9.pdf")};
    const TBatchReport report = Save({1, 2, 3});
    EXPECT_EQ(Content("FV 7.pdf"), "earlier");
    EXPECT_FALSE(fs::exists(folder / "FV 9.pdf"));
    EXPECT_EQ(report.failed, 2u);
    EXPECT_EQ(report.firstFailure, "disk full");
    EXPECT_EQ(report.done, 1u);
    // The batch went on after the first failure and reached the last row.
    EXPECT_EQ(steps.loaded.size(), 3u);
}

TEST_F(DocumentBatch, AFailedNameIsNotTakenAsWrittenByTheBatch)
{
    // The first write fails: the second document of that name is asked about the old file, not
    // sent to " (1)".
    TestSupport::WriteFile(folder / "FV 7.pdf", "earlier");
    steps.numbers = {{1, "FV 7"}, {2, "FV 7"}};
    steps.failingPaths = {Path("FV 7.pdf")};
    Save({1, 2}, true);
    // Asked twice for the same path, because Written is not called after a failed write. The
    // default Yes leads both documents on to the write, which fails again.
    EXPECT_EQ(steps.asked, (std::vector<std::string>{Path("FV 7.pdf"), Path("FV 7.pdf")}));
    EXPECT_FALSE(fs::exists(folder / "FV 7 (1).pdf"));
}

TEST_F(DocumentBatch, SignedSavingSignsEveryWrittenFileAndCountsAFailedSignature)
{
    steps.numbers = {{1, "FV/1"}, {2, "FV/2"}, {3, "FV/3"}};
    steps.failingPaths = {Path("FV_2.pdf")};
    // One document for each outcome: the first is written and signed, the second fails at the
    // write, the third at the signature.
    steps.failingSignatures = {Path("FV_3.pdf")};
    TBatchOptions options{1, 1, true, folder.string(), false};
    options.sign = true;
    const TBatchReport report = RunDocumentBatch(Rows({1, 2, 3}), options, steps);
    EXPECT_EQ(steps.signedPaths, std::vector<std::string>{Path("FV_1.pdf")}) << "a failed write is not signed";
    EXPECT_EQ(report.written, std::vector<std::string>{Path("FV_1.pdf")});
    EXPECT_EQ(report.done, 1u);
    EXPECT_EQ(report.failed, 2u);
    // The write of document two fails before the signature of document three, so its reason is the
    // one kept, not "wrong password".
    EXPECT_EQ(report.firstFailure, "disk full");
    EXPECT_FALSE(fs::exists(Path("FV_3.pdf")));
    options.sign = false;
    steps.signedPaths.clear();
    // "FV_1.pdf" is still there from the first run and is replaced without a question, as
    // askOverwrite is false.
    EXPECT_EQ(RunDocumentBatch(Rows({1}), options, steps).done, 1u);
    EXPECT_TRUE(steps.signedPaths.empty()) << "unsigned unless asked";
}

TEST_F(DocumentBatch, AbortStopsBeforeTheNextRowAndKeepsWhatWasDone)
{
    steps.numbers = {{1, "FV 1"}, {2, "FV 2"}, {3, "FV 3"}};
    steps.abortAfter = 2;
    // Save is false here, so the documents are printed and the empty folder is not used for any
    // file.
    const TBatchReport report = RunDocumentBatch(Rows({1, 2, 3}), {0, 2, false, {}, false}, steps);
    EXPECT_TRUE(report.aborted);
    EXPECT_EQ(steps.loaded, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(steps.printed, (std::vector<std::string>{"FV 1", "FV 2"}));
    // The percentage is of all three rows, so the aborted run stops at 66 and does not reach 100.
    EXPECT_EQ(steps.positions, (std::vector<int>{33, 66}));
}

TEST_F(DocumentBatch, AnAbortBeforeTheFirstRowLoadsNothing)
{
    steps.numbers = {{1, "FV 1"}};
    // Zero loaded documents already satisfy the limit, so the first poll aborts.
    steps.abortAfter = 0;
    const TBatchReport report = Save({1});
    EXPECT_TRUE(report.aborted);
    EXPECT_TRUE(steps.loaded.empty());
}

TEST_F(DocumentBatch, IncompleteDocumentsAreSkippedAndCounted)
{
    // An empty serial number is what makes the document report missing data.
    steps.numbers = {{1, ""}, {2, "FV 2"}, {3, ""}};
    const TBatchReport report = RunDocumentBatch(Rows({1, 2, 3}), {0, 3, false, {}, false}, steps);
    EXPECT_EQ(report.incomplete, 2u);
    EXPECT_EQ(report.done, 1u);
    EXPECT_EQ(steps.printed, std::vector<std::string>{"FV 2"});
    // Markup ran once, for document two only, and got the mode 0 and the 3 copies from the
    // options.
    EXPECT_EQ(steps.copies, (std::vector<std::pair<int, int>>{{0, 3}}));
    // Skipped documents count as progress, so the bar still ends at 100.
    EXPECT_EQ(steps.positions, (std::vector<int>{33, 66, 100}));
}

TEST_F(DocumentBatch, ALoadErrorEndsTheBatchAndKeepsWhatWasDone)
{
    // Id 2 has no number, so its Load throws. Save then returns no report, and what was done shows
    // only in the steps and on disk.
    steps.numbers = {{1, "FV 1"}, {3, "FV 3"}};
    EXPECT_THROW(Save({1, 2, 3}), std::runtime_error);
    EXPECT_EQ(steps.loaded, (std::vector<std::uint32_t>{1, 2}));
    // The file of document one was complete before the error and nothing rolls it back.
    EXPECT_EQ(TestSupport::ReadFile(folder / "FV 1.pdf"), "FV 1");
}

TEST_F(DocumentBatch, APrintedDocumentIsFollowedByItsAttachedSlipsOfTheChosenKinds)
{
    steps.numbers = {{1, "FV 1"}, {2, "FV 2"}, {3, ""}};
    // An empty list for "FV 2" still means a call to AttachedMarkup, whereas the incomplete third
    // document gets none.
    steps.attached = {{"FV 1", {"KP 1", "PRZ 1"}}, {"FV 2", {}}};
    TBatchOptions options{0, 1, false, {}, false};
    options.attached = {true, false, true};
    const TBatchReport report = RunDocumentBatch(Rows({1, 2, 3}), options, steps);
    // Slips come right after their own document and before the next one.
    EXPECT_EQ(steps.printed, (std::vector<std::string>{"FV 1", "KP 1", "PRZ 1", "FV 2"}));
    EXPECT_EQ(steps.attachedKinds, (std::vector<TAttachedSlips>{options.attached, options.attached}))
        << "asked once per printed document, never for an incomplete one";
    EXPECT_EQ(report.done, 2u) << "the slips are no documents of the list";
    EXPECT_EQ(steps.positions, (std::vector<int>{33, 66, 100}));
}

TEST_F(DocumentBatch, ASlipThatFailsToPrintEndsItsDocumentsSlipsOnly)
{
    steps.numbers = {{1, "FV 1"}, {2, "FV 2"}};
    steps.attached = {{"FV 1", {"KP 1", "KW 1"}}, {"FV 2", {"KP 2"}}};
    steps.failingPrints = {"KP 1"};
    const TBatchReport report = RunDocumentBatch(Rows({1, 2}), {0, 1, false, {}, false}, steps);
    // "KW 1" is missing because PrintAttached returns at the failed "KP 1"; the next document and
    // its slip are printed as usual.
    EXPECT_EQ(steps.printed, (std::vector<std::string>{"FV 1", "FV 2", "KP 2"}));
    EXPECT_EQ(report.failed, 1u);
    EXPECT_EQ(report.firstFailure, "paper jam");
    // "FV 1" itself was printed, so it stays in done while its slip makes up the one failure.
    EXPECT_EQ(report.done, 2u);
}

TEST_F(DocumentBatch, SavingWritesNoAttachedSlips)
{
    steps.numbers = {{1, "FV 1"}};
    steps.attached = {{"FV 1", {"KP 1"}}};
    const TBatchReport report = Save({1});
    // The slip is set up but not even asked for, as only the printing branch calls PrintAttached.
    EXPECT_TRUE(steps.attachedKinds.empty());
    EXPECT_EQ(report.written, std::vector<std::string>{Path("FV 1.pdf")});
}

} // namespace
