/*
 * Checks how a program's own settings are merged into INI text that a user may have edited.
 * WithSettingsKeys replaces values and adds missing keys, WithMissingSettingsKeys only adds, and
 * both work on text alone. WriteSettingsKeys applies the replacing merge to a file on disk. The
 * keys to merge are passed as an in-memory INI object, which Keys builds from text.
 */
#include "server/framework/http/SettingsFileUpdate.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Velmocommons::TDBSafeMemIniFile;
using Velmoserver::WithMissingSettingsKeys;
using Velmoserver::WithSettingsKeys;

TDBSafeMemIniFile Keys(const std::string& text)
{
    TDBSafeMemIniFile ini;
    ini.SetText(text);
    return ini;
}

TEST(SettingsFileUpdate, OwnedKeysAreWrittenAndEveryOtherLineStays)
{
    struct TCase
    {
        const char* name;
        const char* file;
        const char* owned;
        const char* expected;
    };
    // Names match without regard to case and keep the file's spelling, but a rewritten line loses
    // the spaces around its equals sign: k = 0 becomes k=7. A line whose value is already equal is
    // not rewritten. A new key goes straight after the section's last key, ahead of the blank line
    // and the comment that belong to the next section.
    const TCase cases[] = {
        {"empty file", "", "[A]\nK=1\n", "[A]\nK=1\n"},
        {"value replaced in place, comments kept", "; top\n[A]\n; about K\nK=0\nOther=x\n", "[A]\nK=1\n",
         "; top\n[A]\n; about K\nK=1\nOther=x\n"},
        {"the file's spelling of the key and section", "[a]\nk = 0\n", "[A]\nK=7\n", "[a]\nk=7\n"},
        {"the first of two equal keys", "[A]\nK=0\nK=5\n", "[A]\nK=1\n", "[A]\nK=1\nK=5\n"},
        {"an equal value leaves the text as it is", "[A]\nK = 1  \n; x\n", "[A]\nK=1\n", "[A]\nK = 1  \n; x\n"},
        {"missing key after the section's last key", "[A]\nK=0\n\n; next\n[B]\nL=1\n", "[A]\nM=2\n",
         "[A]\nK=0\nM=2\n\n; next\n[B]\nL=1\n"},
        {"missing section at the end", "[A]\nK=0\n", "[B]\nL=1\n", "[A]\nK=0\n\n[B]\nL=1\n"},
        {"unknown keys and sections stay", "[A]\nK=0\nFuture=1\n[X]\nY=z\n", "[A]\nK=2\n",
         "[A]\nK=2\nFuture=1\n[X]\nY=z\n"},
        {"CR LF kept", "[A]\r\nK=0\r\n", "[A]\r\nK=1\r\nN=2\r\n", "[A]\r\nK=1\r\nN=2\r\n"},
        {"a value with spaces at an end is quoted", "[A]\nK=0\n", "[A]\nK=\" v \"\n", "[A]\nK=\" v \"\n"},
        {"the same key in another section is not touched", "[B]\nK=0\n[A]\nK=0\n", "[A]\nK=1\n",
         "[B]\nK=0\n[A]\nK=1\n"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(WithSettingsKeys(c.file, Keys(c.owned)), c.expected) << c.name;
    }
}

TEST(SettingsFileUpdate, MissingKeysAloneLeaveThePresentValues)
{
    // K keeps 0 although the owned value is 1; only N is added.
    EXPECT_EQ(WithMissingSettingsKeys("; c\n[A]\nK=0\n", Keys("[A]\nK=1\nN=2\n")), "; c\n[A]\nK=0\nN=2\n");
}

TEST(SettingsFileUpdate, TheFileIsReplacedWholeOrNotAtAll)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("settingsupdate");
    const std::filesystem::path file = folder / "kvserver.ini";
    Velmoserver::WriteSettingsKeys(Keys("[A]\nK=1\n"), file);
    // Plays the user's edit. The unnamed stream closes at the end of this statement, so the text
    // is on disk before the next merge reads it.
    std::ofstream(file, std::ios::app) << "; mine\n[Z]\nQ=1\n";
    Velmoserver::WriteSettingsKeys(Keys("[A]\nK=2\n"), file);
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[A]\nK=2\n; mine\n[Z]\nQ=1\n");
    // One entry means that no temporary file is left beside the settings file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    // A file that is no INI text is refused and stays as it was.
    std::ofstream(file, std::ios::trunc) << "[A]\nno key line\n";
    // The second line of the file has no equals sign, so the call must raise before it changes
    // anything.
    EXPECT_ANY_THROW(Velmoserver::WriteSettingsKeys(Keys("[A]\nK=3\n"), file));
    std::ifstream again(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), "[A]\nno key line\n");
    std::filesystem::remove_all(folder);
}

} // namespace
