#pragma once

// Typing into a cell of the items grids (Listcontrols::TSmartListView) as a user does: the first
// key opens the cell's editor, Enter ends it. GUI thread only.
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

namespace GuiTest {

inline void TypeIntoCell(Listcontrols::TSmartListView& list, int row, int column, const QString& text)
{
    list.Items().Select(list.Items().GetItems(row), column);
    list.setFocus();
    TypeText(&list, text.left(1));
    ASSERT_TRUE(list.Editing());
    TypeText(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

} // namespace GuiTest
