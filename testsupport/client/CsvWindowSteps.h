#pragma once

// The data exchange windows' steps by keys, as a user works them without the mouse: a drop-down's
// entry, the ticked columns of the columns list, a line's text typed anew.
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace GuiTest {

inline void ChooseByKeys(QComboBox& combo, int index)
{
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(&combo, Qt::Key_Down);
    }
    ASSERT_EQ(combo.currentIndex(), index);
}

// Ticks exactly the columns (a row's column is its Qt::UserRole), row by row with Space.
inline void TickOnly(QListWidget& list, const std::vector<std::uint32_t>& columns)
{
    list.setFocus();
    for (int row = 0; row < list.count(); ++row) {
        list.setCurrentRow(row);
        const std::uint32_t column = list.item(row)->data(Qt::UserRole).toUInt();
        const bool wanted = std::ranges::find(columns, column) != columns.end();
        if ((list.item(row)->checkState() == Qt::Checked) != wanted) {
            QTest::keyClick(&list, Qt::Key_Space);
        }
    }
}

// Deletes the line's text and types the new one; the focus stays in the line.
inline void RetypeText(QLineEdit& edit, const QString& text)
{
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    TypeText(&edit, text);
}

} // namespace GuiTest
