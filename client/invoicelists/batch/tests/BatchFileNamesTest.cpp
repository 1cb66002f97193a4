/*
 * Checks TBatchFileNames against real files in a test folder, calling Written by hand where the
 * batch loop does so after a write.
 */
#include "client/invoicelists/batch/BatchFileNames.h"

#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using Clientinvoicelists::TBatchFileNames;

TEST(BatchFileNames, TheFolderGetsOneDelimiter)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("names");
    // Without and with the trailing "/": both have to give the same path, with no doubled
    // delimiter.
    for (const std::string& given : {folder.string(), folder.string() + "/"}) {
        const TBatchFileNames names(given);
        EXPECT_EQ(names.TargetOf("FV 1").path, (folder / "FV 1.pdf").string());
    }
}

TEST(BatchFileNames, AFileOfAnotherRunIsTheCallersAndOneOfThisBatchIsNumbered)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("names");
    TBatchFileNames names(folder.string());
    const std::string plain = (folder / "Faktura ąę.pdf").string();
    EXPECT_FALSE(names.TargetOf("Faktura ąę").replacesOlder);
    TestSupport::WriteFile(plain, "x");
    // The same file changes its meaning at Written: before the call it is an older file, after it
    // the next target is numbered.
    EXPECT_TRUE(names.TargetOf("Faktura ąę").replacesOlder);
    names.Written(plain);
    // Letter case is ignored, Polish letters too.
    EXPECT_TRUE(names.WroteFile((folder / "FAKTURA ĄĘ.pdf").string()));
    const TBatchFileNames::TTarget next = names.TargetOf("Faktura ąę");
    EXPECT_EQ(next.path, (folder / "Faktura ąę (1).pdf").string());
    EXPECT_FALSE(next.replacesOlder);
}

} // namespace
