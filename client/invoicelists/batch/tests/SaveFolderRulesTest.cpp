/*
 * Checks the folder rules of the PDF save with plain strings and with a folder on disk. Blanks
 * around a typed folder are cut off, a text of blanks alone keeps the start disabled, and a
 * remembered folder gives way to the documents folder once it is gone.
 */
#include "client/invoicelists/batch/SaveFolderRules.h"

#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientinvoicelists;

TEST(SaveFolderRules, StartNeedsAFolderBesideBlanks)
{
    struct TCase
    {
        std::string text;
        bool enabled;
        std::string folder;
    };
    const TCase cases[] = {
        {"", false, ""}, {"   ", false, ""}, {"\t \n", false, ""}, {" /home/ala ", true, "/home/ala"}, {"/tmp", true, "/tmp"},
    };
    for (const TCase& c : cases) {
        // The text goes into the message because the loop shares one line between the rows.
        EXPECT_EQ(StartEnabled(c.text), c.enabled) << c.text;
        EXPECT_EQ(SaveFolderOf(c.text), c.folder) << c.text;
    }
}

TEST(SaveFolderRules, ARememberedFolderIsOfferedOnlyWhileItExists)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("folders");
    const std::string documents = "/home/ala/Dokumenty";
    EXPECT_EQ(InitialSaveFolder(folder.string(), documents), folder.string());
    EXPECT_EQ(InitialSaveFolder("", documents), documents);
    EXPECT_EQ(InitialSaveFolder((folder / "gone").string(), documents), documents);
    // An existing path is not enough: a plain file must not pass for a folder.
    TestSupport::WriteFile(folder / "file.pdf", "x");
    EXPECT_FALSE(FolderExists((folder / "file.pdf").string()));
    EXPECT_TRUE(FolderExists(folder.string()));
    EXPECT_FALSE(FolderExists(""));
}

} // namespace
