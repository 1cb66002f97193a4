// The invoices list opened by its main window command over a real kvserver, driven by keys: it
// opens with the focus on its rows, the current one selected, so that Down goes to them and
// touches no filter; the focus comes back to the rows when an invoice opened from them by Enter
// closes by Escape, when the command shows the list again after the focus went to a filter, and
// when the list is opened anew.
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"

#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace ListFocus {
namespace {

using namespace WindowsOverKvserver;
using KeySteps::Press;

class ListFocusOverKvserver : public TWindowsOverKvserver
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TWindowsOverKvserver::SetUp());
        for (const char* number : {"FV/1/2026", "FV/2/2026"}) {
            Gxdataspace::TRegularInvoice invoice;
            invoice.Header<"serial_no">().SetValue(number);
            invoice.Header<"document_type">().SetValue(Protocol::Code(Protocol::TDocumentKind::Vat));
            invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
            invoice.Header<"base_currency">().SetValue(1u);
            GxdataspaceTest::AddRow(*invoice.GetRecords(),
                                    {.priceGrosze = 10000, .rate = 23, .name = "Przegląd"})
                ->SetInserted(true);
            ASSERT_GT(seed.Save(invoice), 0u);
        }
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    }

    // The list the main window's command shows.
    Clientinvoicelists::TInvoicesListWnd* OpenList()
    {
        mainWindow->Action("AInvoiceList")->trigger();
        return dynamic_cast<Clientinvoicelists::TInvoicesListWnd*>(
            mainWindow->Registry().Shown("InvoicesListWnd"));
    }

    static testing::AssertionResult FocusOnRows(Clientinvoicelists::TInvoicesListWnd& list)
    {
        QTableView* rows = &list.Frame().List();
        if (QTest::qWaitFor([rows] { return QApplication::focusWidget() == rows; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the focus is on " << GuiTest::WidgetPath(QApplication::focusWidget()).toStdString();
    }

    // What each combo and line of the list shows.
    static QStringList FilterTexts(const QWidget& list)
    {
        QStringList texts;
        for (const QComboBox* combo : list.findChildren<QComboBox*>())
            texts.append(combo->currentText());
        for (const QLineEdit* line : list.findChildren<QLineEdit*>())
            texts.append(line->text());
        return texts;
    }

    ConnectionTest::TSeedStore seed{connection};
};

TEST_F(ListFocusOverKvserver, TheListOpensAndComesBackWithTheFocusOnItsRows)
{
    Clientinvoicelists::TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    QTableView& rows = list->Frame().List();
    ASSERT_EQ(rows.model()->rowCount(), 2);
    EXPECT_TRUE(FocusOnRows(*list)) << "opened";
    // As when Tab enters the rows: the row the keys act on shows.
    EXPECT_EQ(list->Frame().GetSelectedCount(), 1);

    // Down goes to the rows, the filters as they were.
    const std::vector<QWidget*> stops = GuiTest::ShownTabStops(*list);
    const QStringList filters = FilterTexts(*list);
    Press(Qt::Key_Down);
    EXPECT_EQ(FilterTexts(*list), filters);
    EXPECT_TRUE(FocusOnRows(*list)) << "after Down";

    // An invoice opened by Enter and closed by Escape.
    bool opened = false;
    GuiTest::AnswerModals({[&opened](QWidget& invoice) {
        opened = true;
        ASSERT_TRUE(GuiTest::ActivateWindow(invoice));
        Press(Qt::Key_Escape);
        if (invoice.isVisible())
            invoice.close();
    }});
    Press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(FocusOnRows(*list)) << "after the invoice closed";

    // The focus sent to the list's first stop, then the command again.
    ASSERT_FALSE(stops.empty());
    ASSERT_NE(stops.front(), &rows);
    stops.front()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), stops.front());
    EXPECT_EQ(OpenList(), list);
    EXPECT_TRUE(FocusOnRows(*list)) << "shown again";

    // Closed by Escape and opened anew.
    Press(Qt::Key_Escape);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return mainWindow->Registry().Shown("InvoicesListWnd") == nullptr; }));
    list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(FocusOnRows(*list)) << "opened anew";
}

} // namespace
} // namespace ListFocus
