#pragma once

// What the grid rules' tests share: the data model registered, the Polish interface shell loaded
// (the grid's texts, the special VAT rates), and a VAT invoice whose rows are added as the client
// adds them. Amounts are shown with the C locale's separators ("1,234.50").

#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace ClientsalesTest {

inline void LoadPolishShell()
{
    static const bool loaded = [] {
        const std::array<int, 2> parts{20102, 10002};
        return Velmocommons::GTL_LoadMultiPartShellRes(parts);
    }();
    ASSERT_TRUE(loaded);
}

class GridRulesTest : public GxdataspaceTest::VatRowsTestBase
{
protected:
    static void SetUpTestSuite()
    {
        GxdataspaceTest::VatRowsTestBase::SetUpTestSuite();
        LoadPolishShell();
    }
};

} // namespace ClientdocumentsTest
