#pragma once

// What the sale window tests type with keys: a line edit's text, the purchaser's name, address,
// country and NIP, products picked from the dictionary into the items grid and a grid cell, and the
// file Save as PDF writes. GUI thread only.
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace SalesEditorTest {

using GuiTest::TypeInto;

// A domestic purchaser: name, address, Poland and the NIP, each typed.
inline void TypePurchaser(Clientdictionaries::TCustomerFrame& frame, const QString& name, const QString& nip)
{
    TypeInto(&GuiTest::Child<QLineEdit>(frame, "EName"), name);
    TypeInto(&GuiTest::Child<QPlainTextEdit>(frame, "MAddress"), QStringLiteral("ul. Łąkowa 5, 02-495 Warszawa"));
    QComboBox* country = GuiTest::Child<Clientdictionaries::TCountryFrame>(frame, "Country1Frame").findChild<QComboBox*>();
    ASSERT_NE(country, nullptr);
    country->setFocus();
    GuiTest::TypeText(country, QStringLiteral("PL"));
    ASSERT_EQ(country->currentText(), QStringLiteral("PL"));
    TypeInto(&GuiTest::Child<QLineEdit>(frame, "ENIP"), nip);
}

// Every product the pick window lists (count of them) picked into the grid of window.
inline void PickAllProducts(Clientdictionaries::TProductsPickWnd& pick, Clientdocuments::TProductsGridFrame& grid,
                            QWidget& window, int count)
{
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        ASSERT_EQ(pick.Frame().GetRecordCount(), count);
        pick.Frame().List().selectAll();
        QTest::keyClick(&pick.Frame().List(), Qt::Key_Return);
    }});
    QTest::mouseClick(&GuiTest::Child<QPushButton>(grid, "BAddFromList"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    ASSERT_EQ(grid.GetItemCount(), count);
}

// The grid's row showing the product name; -1 when none does.
inline int RowOf(Clientdocuments::TProductsGridFrame& grid, const QString& name)
{
    const int nameColumn = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Name);
    for (int row = 0; row < grid.GetItemCount(); ++row) {
        if (grid.ListView().Items().GetItems(row).GetValues(nameColumn).toString() == name)
            return row;
    }
    return -1;
}

// The cell edited by keys: its first letter opens the editor, Enter ends it.
inline void TypeIntoCell(Clientdocuments::TProductsGridFrame& grid, const QString& product,
                         Clientdocuments::TGridColumn column, const QString& text)
{
    const int row = RowOf(grid, product);
    ASSERT_GE(row, 0) << product.toStdString();
    Listcontrols::TSmartListView& list = grid.ListView();
    list.Items().Select(list.Items().GetItems(row), grid.Rules().Columns().IndexOf(column));
    list.setFocus();
    GuiTest::TypeText(&list, text.left(1));
    ASSERT_TRUE(list.Editing());
    GuiTest::TypeText(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The file dialog answered with path; a window shown before it (the save's progress) is left to
// end by itself.
inline GuiTest::TModalAction ChooseFileWhenAsked(const QString& path)
{
    return [path](QWidget& modal) {
        if (qobject_cast<QFileDialog*>(&modal) == nullptr) {
            GuiTest::AnswerModals({ChooseFileWhenAsked(path)});
            return;
        }
        GuiTest::ChooseFile(path)(modal);
    };
}

// Save as PDF from the window's command, the file dialog answered with path; the document is saved
// first and the window stays open.
inline void SaveAsPdf(QWidget& window, const QString& path)
{
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    GuiTest::AnswerModals({ChooseFileWhenAsked(path)});
    GuiTest::Child<QAction>(window, "popSaveAsPdf").trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

} // namespace SalesEditorTest
