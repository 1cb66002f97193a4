/*
 * Checks the rules behind the import tab: when an import may start, how the archive's time is
 * shown and where the predecessor's data file is found. The first two are plain functions run over
 * tables of cases. The search reads uninstall entries through an interface, so a fake list of
 * entries stands in for the system's, while the folders it points to are real ones made for the
 * test.
 */
#include "manager/ImportTabRules.h"
#include "manager/PredecessorSearch.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <limits>

namespace ImportTabRulesTest {
namespace {

using namespace Kvmanager;

TEST(ImportTabRules, AnImportNeedsAPath)
{
    // Spaces and tabs alone count as no path, but a path with spaces around it is accepted.
    const std::pair<const char*, bool> cases[] = {{"", false}, {"   ", false}, {" \t", false},
                                                  {"/dane/lm.dat", true}, {" a ", true}};
    for (const auto& [path, enabled] : cases) {
        EXPECT_EQ(CanStartImport(path), enabled) << '"' << path << '"';
    }
}

TEST(ImportTabRules, TheArchiveTimeInTheShellsFormat)
{
    // 46000.75 is 9 December 2025, 18:00.
    const struct
    {
        // No time, NaN and a number of days beyond the calendar all give the question marks; 1e9
        // days would be more than two million years.
        std::optional<Velmocommons::TDateTime> created;
        Velmocommons::TFormatSettings format;
        const char* label;
    } cases[] = {
        {46000.75, Velmocommons::PolishFormatSettings(), "Czas utworzenia archiwum: 09.12.2025 18:00:00"},
        {46000.75, Velmocommons::EnglishFormatSettings(), "Czas utworzenia archiwum: 09/12/2025 18:00:00"},
        {std::nullopt, Velmocommons::PolishFormatSettings(), "Czas utworzenia archiwum: ???"},
        {1e9, Velmocommons::PolishFormatSettings(), "Czas utworzenia archiwum: ???"},
        {std::numeric_limits<double>::quiet_NaN(), Velmocommons::PolishFormatSettings(),
         "Czas utworzenia archiwum: ???"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ArchiveTimeLabel(test.created, test.format), test.label);
    }
}

class TFakeUninstallEntries : public TUninstallEntries
{
public:
    // Kept in a vector because the order of the entries decides which match wins.
    std::vector<std::pair<std::string, std::optional<std::string>>> Entries;

    std::vector<std::string> EntryNames() const override
    {
        std::vector<std::string> names;
        for (const auto& entry : Entries) {
            names.push_back(entry.first);
        }
        return names;
    }
    std::optional<std::string> InstallLocation(const std::string& name) const override
    {
        for (const auto& entry : Entries) {
            if (entry.first == name) {
                return entry.second;
            }
        }
        return std::nullopt;
    }
};

TEST(PredecessorSearch, TakesTheFirstEntryThatHoldsTheDataFile)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("lmsearch");
    TestSupport::WriteFile(folder / "second" / "lm.dat", "x");
    TestSupport::WriteFile(folder / "third" / "lm.dat", "x");
    TFakeUninstallEntries entries;
    // The first entry has no location and the second has the file but a name that does not match.
    // The third matches whatever its letter case and wins over the fourth, which would match too.
    entries.Entries = {{"LumeoFirst", std::nullopt},
                       {"Other", (folder / "third").string()},
                       {"LUMEO 2.1", (folder / "second").string()},
                       {"lumeo-old", (folder / "third").string()}};
    EXPECT_EQ(FindLmDatabase(entries), folder / "second" / "lm.dat");
    // Each entry fails for its own reason: a name too short, an empty location, a folder without
    // the data file.
    entries.Entries = {{"Lum", (folder / "second").string()}, {"lumeo", ""}, {"Lumeo", (folder / "none").string()}};
    EXPECT_EQ(FindLmDatabase(entries), std::nullopt);
    EXPECT_EQ(FindLmDatabase(TNoUninstallEntries()), std::nullopt);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace ImportTabRulesTest
