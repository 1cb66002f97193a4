/*
 * Loads one pair of resources, activates a new shell for the second pair, then returns to shell 0;
 * a failed ASSERT leaves the function at once, skipping the remaining steps.
 */
#include "testsupport/storage/ServerShells.h"

#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <array>

namespace StorageTest {

void LoadServerShells()
{
    Velmocommons::InitGUITransl();
    ASSERT_TRUE(Velmocommons::GTL_LoadMultiPartShellRes(std::array{20102, 10002}))
        << Velmocommons::GTL_LastLoadError();
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(Velmocommons::GTL_CreateNewShell()));
    ASSERT_TRUE(Velmocommons::GTL_LoadMultiPartShellRes(std::array{20103, 10003}))
        << Velmocommons::GTL_LastLoadError();
    Velmocommons::GTL_ActivateShell(0);
}

} // namespace StorageTest
