#pragma once

// What the warehouse lists' tests check the same way in each list: Clone offered for one selected
// row only, and a VAT number typed with dashes filtering by its digits. GUI thread only.
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>

namespace WarehouseListsTest {

// Off with every row selected, on with the row of id alone (which stays selected).
template <typename TList> void ExpectCloneForOneRowOnly(TList& list, const QAction& clone, std::uint32_t id)
{
    list.Frame().List().selectAll();
    list.UpdateActions();
    EXPECT_FALSE(clone.isEnabled());
    list.Frame().SelectByKey(id);
    list.UpdateActions();
    ASSERT_TRUE(clone.isEnabled());
}

// The NIP 526-025-02-74 typed into the VAT number filter leaves one row; cleared, all rows show again.
template <typename TList> void ExpectVatNumberWithDashesFilters(TList& list, int all)
{
    const auto shown = [&list] { return list.Frame().List().model()->rowCount(); };
    QLineEdit* edit = list.TextFilter("VatNumberFilter")->ValueEdit();
    edit->setFocus();
    GuiTest::TypeText(edit, QStringLiteral("526-025-02-74"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == 1; }));
    edit->clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == all; }));
}

} // namespace WarehouseListsTest
