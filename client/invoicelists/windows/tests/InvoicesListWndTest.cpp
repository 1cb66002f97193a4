// The invoices list over a real kvserver on 127.0.0.1, in the window manager's multi-window view:
// each view with each payment view option runs its query with the plan's parameters and shows one
// width per shown column; the view options dialog stores what it offers; the sums and the caption;
// opening a row hands its kind and id to the main window's hook; Esc closes it; a duplicate shows
// no receivable of its own.
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/commons/paymentdocs/SaleFollowUps.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/results/SumsStrip.h"
#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/windows/InvoicesListPaymentsWnd.h"
#include "client/invoicelists/windows/tests/InvoicesListFixture.h"
#include "client/listcontrols/filters/windows/ListFilterWnd.h"
#include "client/sales/frames/documents/InvoiceTypeFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"
#include "shared/fieldnames/FieldIds.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace Clientinvoicelists;
using ClientTest::TLoggedInKvServer;
using InvoiceListsTest::InvoicesListWndOverKvserver;

// Compares the window with what PlanInvoiceListView returns for the same kind, switches and
// period. The expected values come from the planner itself, so a new view or column needs no
// change here as long as the window follows its plan.
TEST_F(InvoicesListWndOverKvserver, EveryViewAndPaymentOptionShowsOneWidthPerColumn)
{
    SaveInvoice("FV/1/2026", false);
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    // The fourth switch comes from the logged-in user, not from the settings, so it stays the same
    // through both loops.
    const bool history = server.connection.User()->ProvideObjectsHistory;
    for (std::uint32_t kind = 0; kind < InvoiceListViewCount; ++kind) {
        // Each bit drives one setting, so 0 to 7 covers the eight combinations. For example 5 is
        // binary 101: payment terms and accounting information on, order terms off.
        for (int bits = 0; bits < 8; ++bits) {
            settings.ShowPaymentTerms = (bits & 1) != 0;
            settings.ShowOrderTerms = (bits & 2) != 0;
            settings.ShowAccountingInformation = (bits & 4) != 0;
            server.recorder.requests.clear();
            // The settings must be changed before this call, because it makes the window plan its
            // columns again. The inner loop passes the same kind eight times, so SetViewKind may
            // not return early when the kind is unchanged.
            list->SetViewKind(kind);
            const TInvoiceListSwitches switches{settings.ShowPaymentTerms, settings.ShowOrderTerms,
                                                settings.ShowAccountingInformation, history};
            // The period is read back from the filter after the view was set, so both plans are
            // made for the same dates.
            const TInvoiceListViewPlan expected =
                PlanInvoiceListView(kind, switches, list->PeriodFilter().GetValue(0).toStdString(),
                                    list->PeriodFilter().GetValue(1).toStdString());
            EXPECT_EQ(list->Query.GetQueryId(), static_cast<std::uint32_t>(expected.queryId)) << kind;
            EXPECT_EQ(list->ViewPlan().parameters, expected.parameters) << kind << " " << bits;
            EXPECT_EQ(list->ObjectTypeId, expected.objectType) << kind;
            const std::vector<Velmocommons::TFrameColumn>& shown = list->Frame().Model().Columns();
            std::vector<std::uint32_t> ids;
            for (const Velmocommons::TFrameColumn& column : shown) {
                ids.push_back(column.id);
            }
            // Comparing the vectors checks the order of the columns as well as their presence.
            EXPECT_EQ(ids, expected.shownColumns) << kind << " " << bits;
            EXPECT_EQ(list->Frame().ColumnLayout.size(), shown.size()) << kind << " " << bits;
        }
    }
    // The invoice saved above gives the filter a month to offer; with no documents its value is
    // empty, as a later test checks.
    EXPECT_FALSE(list->PeriodFilter().GetValue(0).isEmpty());
}

TEST_F(InvoicesListWndOverKvserver, ShowsTheViewsAndSumsEachNumberOnce)
{
    SaveInvoice("FV/1/2026", false);
    // Differs from the first number only in case and in the duplicate flag. It is still a row of
    // its own, which is why three records are expected and the title says 3.
    SaveInvoice("fv/1/2026", true);
    SaveInvoice("FV/2/2026", false);
    settings.ShowPaymentTerms = true;
    settings.HilightOverduePayments = true;
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->SetViewKind(1);
    ASSERT_EQ(list->Frame().GetRecordCount(), 3);
    EXPECT_TRUE(
        list->windowTitle().startsWith(QStringLiteral("Zapisane faktury VAT (łącznie: 3 / widoczne: 3)")))
        << list->windowTitle().toStdString();
    // The strip is read after the rows are selected and the pending events have run, so that it
    // has had the chance to fill its cells.
    list->Frame().SelectAll();
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->Frame().Sums().CellText(2714).isEmpty());
    // The parent is the MDI sub-window around the list, so resizing it sets the list's size, and
    // the screenshots take in its frame and title.
    QWidget& shot = *list->parentWidget();
    shot.resize(1180, 420);
    for (std::uint32_t kind = 0; kind < InvoiceListViewCount; ++kind) {
        list->SetViewKind(kind);
        // Taken once the columns have their widths, as a user sees the view.
        Velmocommons::TSelectResultFrame& frame = list->Frame();
        // Column widths are settled after SetViewKind has returned. The wait keeps the event loop
        // running until they are, and fails the test for this kind if it times out.
        ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.ColumnsFitted(); })) << kind;
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(shot, QStringLiteral("InvoicesList%1").arg(kind)));
    }
}

// Before, Tab from the filters went round them and the View button for good and never reached the
// list or the buttons under it.
TEST_F(InvoicesListWndOverKvserver, TabGoesFromTheFiltersThroughTheListToTheButtonsUnderIt)
{
    // Presses Tab from the customer filter, notes the object name of each widget that gets the
    // focus, and then checks the order in which four named widgets were first reached.
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(GuiTest::ActivateWindow(*list->window()));
    list->ValueFilter("CustomerFilter")->Combo()->setFocus();
    std::vector<QString> stops;
    // Twelve presses is an upper bound, not the expected number of stops. The loop also ends if
    // nothing has the focus, since there would be no widget to send the key to.
    for (int press = 0; press < 12 && QApplication::focusWidget() != nullptr; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops.push_back(QApplication::focusWidget()->objectName());
    }
    // Starts below the first index, so a name found at position 0 still passes the comparison.
    // Other stops may lie in between: positions 2, 3, 6 and 7 pass, while 3, 2, 6 and 7 fail at
    // the second name.
    std::ptrdiff_t previous = -1;
    // New is disabled here: no window makes invoices.
    for (const char* name : {"BView", "List", "BMenu", "Button1"}) {
        // Finds the first visit, so a Tab chain that comes round again within the twelve presses
        // doesn't upset the order.
        const auto found = std::find(stops.begin(), stops.end(), QLatin1String(name));
        ASSERT_NE(found, stops.end()) << name << " never had the focus";
        EXPECT_GT(found - stops.begin(), previous) << name;
        previous = found - stops.begin();
    }
}

// Before, the period was captioned with its frame's placeholder, "Opis filtra:".
TEST_F(InvoicesListWndOverKvserver, ThePeriodIsCaptionedAsTheIssueDate)
{
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->PeriodFilter().GetDescription(), QStringLiteral("Data wystawienia:"));
}

// The months come after the window is laid out: the period's box still shows its month whole, as
// wide as a box that shows only that name needs.
TEST_F(InvoicesListWndOverKvserver, ThePeriodShowsItsMonthWhole)
{
    // Without a stored invoice the period would be empty and there would be no month to measure.
    SaveInvoice("FV/1/2026", false);
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    // The size is set and the events are run before measuring, so that the box has the width the
    // layout gives it in a window this wide.
    list->parentWidget()->resize(1180, 420);
    QCoreApplication::processEvents();
    const QComboBox& period = *list->PeriodFilter().Combo();
    ASSERT_FALSE(period.currentText().isEmpty());
    // A box for comparison that is never shown. With the same font and this one item, its size
    // hint is the width needed for the text together with the frame and the arrow, which the
    // text's width alone would miss.
    QComboBox whole;
    whole.setFont(period.font());
    whole.addItem(period.currentText());
    EXPECT_GE(period.width(), whole.sizeHint().width()) << period.currentText().toStdString();
}

// At the window's usual width every view's captions and texts stay whole (a duplicate's number is
// the longest); a view whose columns fit fills the list exactly, the others scroll sideways.
TEST_F(InvoicesListWndOverKvserver, EveryViewKeepsItsColumnsReadableAndScrollsOnlyWhenNeeded)
{
    // A duplicate repeats a stored invoice.
    SaveInvoice("FV/1/2026", false);
    // Here both invoices have exactly the same number, so the longer text in the number column
    // comes from the duplicate's mark alone.
    SaveInvoice("FV/1/2026", true);
    settings.ShowPaymentTerms = true;
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->parentWidget()->resize(1180, 420);
    // Set by the branch each view takes. Both must be true at the end; otherwise the views would
    // have tested only the fitting case or only the scrolling one.
    bool scrolled = false;
    bool filled = false;
    for (std::uint32_t kind = 0; kind < InvoiceListViewCount; ++kind) {
        list->SetViewKind(kind);
        Velmocommons::TSelectResultFrame& frame = list->Frame();
        ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.ColumnsFitted(); })) << kind;
        QCoreApplication::processEvents();
        const QHeaderView& header = *frame.List().horizontalHeader();
        const QAbstractItemView& rows = frame.List();
        int needed = 0;
        int widths = 0;
        for (int column = 0; column < header.count(); ++column) {
            // A column is readable when it holds both its caption and its widest measured cell.
            // With a caption needing 90 pixels and cells needing 140, the column must be at least
            // 140 wide.
            const int readable = std::max(header.sectionSizeHint(column), rows.sizeHintForColumn(column));
            EXPECT_GE(header.sectionSize(column), readable) << kind << " column " << column;
            needed += readable;
            widths += header.sectionSize(column);
        }
        // The duplicate's number is drawn with its mark, and measured with it.
        const std::vector<Velmocommons::TFrameColumn>& shown = frame.Model().Columns();
        const auto number =
            std::find_if(shown.begin(), shown.end(),
                         [](const Velmocommons::TFrameColumn& column) { return column.id == 1793; });
        // A view without rows, or without the number column, draws no number, so there is nothing
        // to compare with the marked text.
        if (frame.GetRecordCount() > 0 && number != shown.end()) {
            const int marked = rows.fontMetrics().horizontalAdvance(QStringLiteral("FV/1/2026 (duplikat)"));
            // The measured text has no cell margins, so the column has to be strictly wider than
            // it.
            EXPECT_GT(header.sectionSize(static_cast<int>(number - shown.begin())), marked) << kind;
        }
        const int usable = frame.List().viewport()->width();
        // Needed is the sum of the smallest readable widths, widths the sum of the real ones. If
        // 1100 is needed and 1150 is usable, the columns must stretch to exactly 1150 with no
        // scroll bar; if 1300 is needed, the bar must show.
        if (needed <= usable) {
            EXPECT_EQ(widths, usable) << kind;
            EXPECT_FALSE(frame.List().horizontalScrollBar()->isVisible()) << kind;
        } else {
            EXPECT_TRUE(frame.List().horizontalScrollBar()->isVisible()) << kind;
        }
        (needed <= usable ? filled : scrolled) = true;
    }
    // The frame still shows the last kind of the loop, so this also proves that the widths were
    // checked for a view with no rows.
    EXPECT_EQ(list->Frame().GetRecordCount(), 0) << "the last view lists no invoices";
    EXPECT_TRUE(filled);
    EXPECT_TRUE(scrolled);
}

// Drives the options dialog twice, first with OK and then with Cancel, and checks the settings,
// the number of saves and the columns after each.
TEST_F(InvoicesListWndOverKvserver, ViewOptionsOnOkApplyTheColumnsAndSave)
{
    int saves = 0;
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    // Replaces the window's save hook with a counter that reports success, so the test can tell
    // one save from none or from several.
    list->SaveCustomSettings = [&saves](std::string&) {
        ++saves;
        return true;
    };
    list->SetViewKind(1);
    // Taken before the dialog changes anything; the count after OK is compared with it.
    const std::size_t before = list->Frame().Model().Columns().size();
    TInvoicesListPaymentsWnd& dialog = list->PaymentsWnd();
    // Has to be queued before BView is clicked, because that click returns only once the dialog
    // has closed. The timer fires inside the dialog's own event loop, and the checks after the
    // click see the finished result.
    QTimer::singleShot(0, &dialog, [&dialog] {
        EXPECT_FALSE(dialog.CBHighlightOverdue->isEnabled());
        // A real click near the left edge, halfway down, lands on the box itself. It goes the way
        // a user's click does, and must enable the overdue option that was disabled a moment
        // before.
        QTest::mouseClick(dialog.CBShowPaymentTerms, Qt::LeftButton, {},
                          QPoint(6, dialog.CBShowPaymentTerms->height() / 2));
        EXPECT_TRUE(dialog.CBHighlightOverdue->isEnabled());
        dialog.CBShowOrderTerms->setChecked(true);
        // One step up brings the number of days to the 2 that is checked after OK.
        QTest::keyClick(dialog.EOverdue, Qt::Key_Up);
        EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("InvoicesListPayments")));
        dialog.findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    });
    list->findChild<QPushButton*>(QStringLiteral("BView"))->click();
    EXPECT_TRUE(settings.ShowPaymentTerms);
    EXPECT_TRUE(settings.ShowOrderTerms);
    EXPECT_EQ(settings.PaymentOverdue, 2u);
    EXPECT_EQ(saves, 1);
    // The plan held by the window has changed too, so OK has applied the new switches to the open
    // list and not just stored them.
    EXPECT_EQ(list->ViewPlan().parameters[3], "1");
    EXPECT_EQ(list->ViewPlan().parameters[6], "1");
    // The four payment columns the default view lacks (what is left to pay it shows), and the
    // order's number and the scope.
    EXPECT_EQ(list->Frame().Model().Columns().size(), before + 4 + 2);

    // Cancel stores nothing.
    QTimer::singleShot(0, &dialog, [&dialog] {
        // The box is really unticked before Cancel, so the setting that is still true below shows
        // that the change was dropped.
        dialog.CBShowPaymentTerms->setChecked(false);
        dialog.findChild<QPushButton*>(QStringLiteral("BCancel"))->click();
    });
    list->findChild<QPushButton*>(QStringLiteral("BView"))->click();
    EXPECT_TRUE(settings.ShowPaymentTerms);
    // The counter still stands at 1 from the OK before, so Cancel didn't call the save hook.
    EXPECT_EQ(saves, 1);
}

// Checks the action from selection to request: disabled with nothing selected, one question, then
// one request for the whole selection, and no request after No.
TEST_F(InvoicesListWndOverKvserver, MakeFullyPaidSendsOneRequestWithTheKindsInIdOrder)
{
    SaveInvoice("FV/1/2026", false);
    SaveInvoice("FV/2/2026", false);
    SaveInvoice("FV/3/2026", false);
    settings.ShowPaymentTerms = true;
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->SetViewKind(0);
    ASSERT_EQ(list->Frame().GetRecordCount(), 3);
    list->Frame().SelectNone();
    EXPECT_FALSE(list->AMakeFullyPaid->isEnabled());
    list->Frame().SelectAll();
    ASSERT_TRUE(list->AMakeFullyPaid->isEnabled());
    // The selection may come in the order of the rows, but the request lists its ids in ascending
    // order. Selected keys 7, 5 and 6 are expected as "5;6;7".
    std::vector<std::int64_t> keys = list->Frame().SelectedKeys();
    std::ranges::sort(keys);
    // Drops the requests made while the list was opened and filled, so the loop below sees what
    // the action sent.
    server.recorder.requests.clear();
    // The answer must be queued before the trigger, since the question blocks inside it until
    // something presses a button.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    list->AMakeFullyPaid->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    int sent = 0;
    for (const Datacore::TRequest& request : server.recorder.requests) {
        // Other requests may be recorded around this one, so they are told apart by this field
        // instead of by their place in the list.
        if (TLoggedInKvServer::Field(request, "exaction") == "13") {
            ++sent;
            EXPECT_EQ(TLoggedInKvServer::Field(request, "id"), std::to_string(keys[0]) + ";" +
                                                                   std::to_string(keys[1]) + ";" +
                                                                   std::to_string(keys[2]));
            // The kinds run parallel to the ids, one for each id. Three VAT invoices give three
            // entries, even though they are the same.
            EXPECT_EQ(TLoggedInKvServer::Field(request, "documenttype"), "1;1;1");
        }
    }
    EXPECT_EQ(sent, 1);

    // No answers nothing; the correcting note view never offers it.
    server.recorder.requests.clear();
    // Selects the rows again, so the second run doesn't depend on what the first one left
    // selected.
    list->Frame().SelectAll();
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    list->AMakeFullyPaid->trigger();
    for (const Datacore::TRequest& request : server.recorder.requests) {
        EXPECT_NE(TLoggedInKvServer::Field(request, "exaction"), "13");
    }
    list->SetViewKind(4);
    list->Frame().SelectAll();
    EXPECT_FALSE(list->AMakeFullyPaid->isEnabled());
}

// Opens one row from the view of all kinds with Enter and one from a single-kind view through the
// action, and checks the kind and id passed to the hook each time.
TEST_F(InvoicesListWndOverKvserver, OpeningARowHandsItsKindAndIdToTheHookAndShowsWhatItSaved)
{
    // Used instead of the fixture's SaveInvoice because the kind differs between calls. The hook
    // below uses it too, to store documents while a row is being opened.
    const auto save = [](const char* number, std::uint32_t kind) {
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue(number);
        invoice.Header<"document_type">().SetValue(kind);
        invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        return ConnectionTest::Seed().Save(invoice);
    };
    const std::uint32_t vat = save("FV/1/2026", 1);
    const std::uint32_t proForma = save("PF/7/2026", 6);
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->SetViewKind(0);

    std::vector<std::pair<std::uint32_t, std::uint32_t>> opened;
    // Stands in for the main window. It notes what it was asked to open and returns true, after
    // which the list is expected to load its rows again.
    list->OpenDocument = [&](std::uint32_t kind, std::uint32_t id) {
        opened.emplace_back(kind, id);
        // What the window stored meanwhile shows after it closes.
        save(opened.size() == 1 ? "PF/8/2026" : "PF/9/2026", 6);
        return true;
    };
    // Selected by key and not by row number, so the test doesn't depend on how the view sorts its
    // rows.
    list->Frame().SelectByKey(proForma);
    ASSERT_TRUE(list->ActionOpen->isEnabled());
    QTableView& rows = list->Frame().List();
    rows.setFocus();
    QTest::keyClick(&rows, Qt::Key_Return);
    ASSERT_EQ(opened, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{6u, proForma}}))
        << "the kind of the row in the all-kinds view";
    const auto shownNumbers = [&] {
        std::vector<QString> numbers;
        // GetField takes a position in the query's result, so the column is looked up there and
        // not among the columns shown.
        const int column = list->Query.result.IndexOfColumn(
            Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">());
        for (int row = 0; row < list->Frame().GetRecordCount(); ++row)
            numbers.push_back(
                QString::fromStdString(list->Frame().GetVisibleRecord(row)->GetField(column)->AsUtf8()));
        // Sorted so that the comparison is about which numbers are shown, whatever order the list
        // has them in.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };
    // PF/8/2026 was stored inside the hook, after the list had loaded. It can appear here only if
    // the list ran its query again.
    EXPECT_EQ(shownNumbers(), (std::vector<QString>{QStringLiteral("FV/1/2026"), QStringLiteral("PF/7/2026"),
                                                    QStringLiteral("PF/8/2026")}))
        << "refreshed after the save";

    // The view now lists one kind, so the kind passed to the hook has to match the view. The row
    // is selected anew by its key after the change.
    list->SetViewKind(1);
    list->Frame().SelectByKey(vat);
    list->ActionOpen->trigger();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.back(), std::make_pair(1u, vat)) << "the view's kind";
}

// Starts from an empty store, where the period has no month to offer, and checks that the first
// document brings both its row and its month.
TEST_F(InvoicesListWndOverKvserver, AListOpenedWithoutDocumentsShowsTheFirstOneSavedAfter)
{
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->SetViewKind(1);
    ASSERT_EQ(list->Frame().GetRecordCount(), 0);
    EXPECT_TRUE(list->PeriodFilter().GetValue(0).isEmpty()) << "no documents, no period";
    SaveInvoice("FV/1/2026", false);
    // The invoice was stored over the seed connection, so this call is what tells the open list
    // about it. It must fill the period and then show the row, without the window being opened
    // again.
    list->DocumentCreated(1, 1);
    EXPECT_EQ(list->Frame().GetRecordCount(), 1);
    EXPECT_FALSE(list->PeriodFilter().GetValue(0).isEmpty()) << "the month of the first document";
}

// Before, what was left to pay showed only with the payments view on, so a part-paid invoice
// looked settled in the default columns.
TEST_F(InvoicesListWndOverKvserver, TheDefaultViewShowsWhatIsLeftToPay)
{
    Gxdataspace::TRegularInvoice invoice;
    // 46200 is 462.00 in hundredths, taken as a gross price, so tax adds nothing to it. The
    // payment of 408.00 below leaves 462.00 - 408.00 = 54.00.
    GxdataspaceTest::AddRow(*invoice.GetRecords(), {46200, 23, 1, Gxdataspace::CalcByGross})
        ->SetInserted(true);
    Gxdataspace::TPayment& payment = *invoice.GetPayments()->AddNew();
    payment.SetInserted(true);
    payment.Prop<"date">().SetValue(std::floor(Velmocommons::Now()));
    payment.Prop<"amount">().SetValue(Velmocommons::Currency::FromDouble(408.00));
    ASSERT_GT(SaveInvoice(invoice, "FV/1/2026", false), 0u);
    // Guards what the test is about: with the payments view on, the column would be shown anyway
    // and the test would prove nothing.
    ASSERT_FALSE(settings.ShowPaymentTerms);
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    for (const std::uint32_t kind : {0u, 1u}) {
        list->SetViewKind(kind);
        ASSERT_EQ(list->Frame().GetRecordCount(), 1) << kind;
        const Velmocommons::TResultModel& model = list->Frame().Model();
        // ColumnOfId gives a negative number for a column that isn't shown. The remaining amount
        // must be found, while the paid amount, checked the same way below, must be missing.
        const int remaining = model.ColumnOfId(Fieldnames::ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">());
        ASSERT_GE(remaining, 0) << kind;
        EXPECT_EQ(model.data(model.index(0, remaining), Qt::DisplayRole).toString(), QStringLiteral("54,00"))
            << kind;
        EXPECT_LT(model.ColumnOfId(Fieldnames::ListColumnId<"BASICINVOICE_PAID_AMOUNT">()), 0) << kind;
    }
}

// Before, a duplicate of a paid invoice, stored without payments, showed its whole amount as left
// to pay and was drawn overdue beside its settled original: a second receivable.
TEST_F(InvoicesListWndOverKvserver, ADuplicateIsNoSecondReceivable)
{
    // Stores the same number and amount of 300.00 twice. Only the original gets a payment, and it
    // covers the whole amount.
    const auto saved = [this](bool duplicate) {
        Gxdataspace::TRegularInvoice invoice;
        GxdataspaceTest::AddRow(*invoice.GetRecords(), {30000, 23, 1, Gxdataspace::CalcByGross})
            ->SetInserted(true);
        if (!duplicate) {
            Gxdataspace::TPayment& payment = *invoice.GetPayments()->AddNew();
            payment.SetInserted(true);
            payment.Prop<"date">().SetValue(std::floor(Velmocommons::Now()));
            payment.Prop<"amount">().SetValue(Velmocommons::Currency::FromDouble(300.00));
        }
        return SaveInvoice(invoice, "FV/1/12/2026", duplicate);
    };
    const std::uint32_t original = saved(false);
    const std::uint32_t duplicate = saved(true);
    ASSERT_GT(original, 0u);
    ASSERT_GT(duplicate, 0u);
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->SetViewKind(1);
    Velmocommons::TSelectResultFrame& frame = list->Frame();
    ASSERT_EQ(frame.GetRecordCount(), 2);
    const TInvoiceListLookSettings look{1, true, 0, std::floor(Velmocommons::Now())};
    for (int row = 0; row < frame.GetRecordCount(); ++row) {
        const Datacore::TSelectRecord& record = *frame.GetVisibleRecord(row);
        // Both rows carry the same number, so only the key tells the duplicate from its original.
        const bool isDuplicate = frame.KeyOf(record) == static_cast<std::int64_t>(duplicate);
        SCOPED_TRACE(isDuplicate ? "the duplicate" : "the original");
        const auto shown = [&](std::uint32_t column) {
            return InvoiceCellLook(record, column, look, false, true);
        };
        const std::optional<std::string> remaining =
            shown(Fieldnames::ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">()).text;
        // An empty optional means the cell keeps its own text. The original is left as it is,
        // while the duplicate's amount is replaced by a dash.
        EXPECT_EQ(remaining, isDuplicate ? std::optional<std::string>("-") : std::nullopt);
        EXPECT_EQ(shown(InvoiceListColumn::Number).text,
                  isDuplicate ? std::optional<std::string>("FV/1/12/2026 (duplicate)") : std::nullopt);
        // The server's own figure: the duplicate carries no payments of its own.
        const Datacore::TSelectField* left = record.GetField(
            record.GetOwner()->IndexOfColumn(Fieldnames::ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">()));
        ASSERT_NE(left, nullptr);
        // The dash changes the display and not the data: the duplicate's record still holds 300.0
        // as left to pay, and the original's holds 0.0. Code that reads the field directly has to
        // allow for this.
        EXPECT_DOUBLE_EQ(left->AsFloat(), isDuplicate ? 300.0 : 0.0);
        // SaveInvoice made both due yesterday, so the date alone would count against them. Neither
        // is overdue: the original is paid, and the duplicate owes nothing itself.
        EXPECT_FALSE(IsOverdueRow(record, 0, look.today));
    }
    // The sums add the original's figure alone: nothing is left to pay on the two rows.
    frame.SelectAll();
    QCoreApplication::processEvents();
    // Adding the raw fields would give 300.00 + 0.00, so a zero here shows that the duplicate is
    // left out of the sum.
    EXPECT_EQ(frame.Sums().CellText(Fieldnames::ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">()),
              QStringLiteral("0,00"));
}

// One invoice of 107.00 with its way of payment, and the texts and overdue state that both tested
// views must give for it.
struct TFarmerPaymentCase
{
    // Also the key by which the row is found again in the list, so it must differ between cases.
    const char* number;
    // Recorded by hand; paidAtOnce: the payment a new invoice paid in cash gets.
    std::optional<double> typed;
    bool paidAtOnce;
    const char* paid;
    const char* remaining;
    // True whenever something is left to pay, since each of these invoices is due yesterday.
    bool overdue;
};

// Before, a VAT RR invoice of 107,00 that its purchaser printed and paid at once listed 214,00 to
// pay (its payment recorded as -107,00) and was drawn overdue.
TEST_F(InvoicesListWndOverKvserver, AFarmersInvoiceListsWhatIsLeftToPayHim)
{
    // Each invoice is 100.00 net plus 7% tax, 107.00 in all. Paid at once it leaves 0.00, with
    // 50.00 recorded by hand it leaves 57.00, and with no payment the full 107.00.
    const TFarmerPaymentCase cases[] = {
        {"RR/1/2026", std::nullopt, true, "107,00", "0,00", false},
        {"RR/2/2026", 50.00, false, "50,00", "57,00", true},
        {"RR/3/2026", std::nullopt, false, "0,00", "107,00", true},
    };
    Gxdataspace::RegisterDataModel();
    // Must be on before the invoices are built, because AutoRegisterPayment below is given these
    // settings and is expected to add the payment to the cash invoice.
    settings.PaidInCashAutoPaid = true;
    const double today = std::floor(Velmocommons::Now());
    for (const TFarmerPaymentCase& c : cases) {
        Gxdataspace::TRRInvoice invoice;
        invoice.Header<"serial_no">().SetValue(c.number);
        invoice.Header<"date_of_issue">().SetValue(today);
        invoice.Header<"printed_by">().SetValue(0u);
        GxdataspaceTest::SetParty(*invoice.GetRecipient(), "Gospodarstwo Rolne Józef Żurek",
                                  "Łęczeszyce 14, 05-652 Pniewy", "6570011469");
        GxdataspaceTest::AddRow(*invoice.GetRecords(), {10000, 7, 1, Gxdataspace::CalcByNet})->SetInserted(true);
        invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(today);
        // Paid in cash, or by a bank transfer still to make.
        invoice.GetPaymentTerms()->Prop<"mode">().SetValue(c.paidAtOnce ? 2u : 1u);
        // Due yesterday, so that any amount still unpaid makes the row overdue, and a paid row
        // shows that the date alone doesn't.
        invoice.GetPaymentTerms()->Prop<"date">().SetValue(today - 1);
        invoice.GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(true);
        if (c.typed) {
            Gxdataspace::TPayment& payment = *invoice.GetPayments()->AddNew();
            payment.SetInserted(true);
            payment.Prop<"date">().SetValue(today);
            payment.Prop<"amount">().SetValue(Velmocommons::Currency::FromDouble(*c.typed));
        }
        // Adds the payment to the invoice in memory, so it has to run before the save. It must
        // report true for the cash invoice and false for the two paid by transfer, including the
        // one with a payment typed in.
        ASSERT_EQ(Clientcommons::AutoRegisterPayment(invoice, settings), c.paidAtOnce) << c.number;
        ASSERT_GT(ConnectionTest::Seed().Save(invoice), 0u) << c.number;
    }
    // The paid amount isn't among the default columns, so the payments view is switched on before
    // the list opens.
    settings.ShowPaymentTerms = true;
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    const TInvoiceListLookSettings look{0, true, 1, today};
    for (const std::uint32_t kind : {0u, 3u}) {
        list->SetViewKind(kind);
        Velmocommons::TSelectResultFrame& frame = list->Frame();
        ASSERT_EQ(frame.GetRecordCount(), 3) << kind;
        const Velmocommons::TResultModel& model = frame.Model();
        const int number = model.ColumnOfId(InvoiceListColumn::Number);
        const int paid = model.ColumnOfId(InvoiceListColumn::Paid);
        const int remaining = model.ColumnOfId(InvoiceListColumn::Remaining);
        ASSERT_GE(number, 0) << kind;
        ASSERT_GE(paid, 0) << kind;
        ASSERT_GE(remaining, 0) << kind;
        for (const TFarmerPaymentCase& c : cases) {
            SCOPED_TRACE(std::string(c.number) + " in view " + std::to_string(kind));
            int row = 0;
            // Looks for the row by its shown number, since the order of the rows isn't fixed here.
            // If the number is missing, row ends at rowCount and the assertion after the loop
            // stops the test before a wrong row is read.
            while (row < model.rowCount() &&
                   model.data(model.index(row, number), Qt::DisplayRole).toString() != QString::fromUtf8(c.number))
                ++row;
            ASSERT_LT(row, model.rowCount());
            EXPECT_EQ(model.data(model.index(row, paid), Qt::DisplayRole).toString(), QString::fromUtf8(c.paid));
            EXPECT_EQ(model.data(model.index(row, remaining), Qt::DisplayRole).toString(),
                      QString::fromUtf8(c.remaining));
            EXPECT_EQ(IsOverdueRow(*frame.GetVisibleRecord(row), look.overdueDays, look.today), c.overdue);
        }
    }
}

// Before, without the payments view the list had no store-payment-information column, so an
// invoice that keeps no payment information showed its whole amount as left to pay.
TEST_F(InvoicesListWndOverKvserver, AnInvoiceKeepingNoPaymentsShowsNothingLeftToPay)
{
    // Two unpaid invoices of 462.00 differ in whether they store payment information. The list
    // must treat the first as a debt and the second as having nothing to show, with the payments
    // view on or off.
    Gxdataspace::TRegularInvoice invoice;
    GxdataspaceTest::AddRow(*invoice.GetRecords(), {46200, 23, 1, Gxdataspace::CalcByGross})->SetInserted(true);
    ASSERT_GT(SaveInvoice(invoice, "FV/1/2026", false), 0u);
    Gxdataspace::TRegularInvoice kept;
    GxdataspaceTest::AddRow(*kept.GetRecords(), {46200, 23, 1, Gxdataspace::CalcByGross})->SetInserted(true);
    // Set and saved here by hand, because the fixture's SaveInvoice would turn this flag on.
    kept.GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(false);
    kept.Header<"serial_no">().SetValue("FV/2/2026");
    kept.Header<"document_type">().SetValue(1u);
    kept.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    ASSERT_GT(ConnectionTest::Seed().Save(kept), 0u);
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    const TInvoiceListLookSettings look{1, true, 1, std::floor(Velmocommons::Now())};
    for (const bool paymentsView : {false, true}) {
        // Changed before SetViewKind, which is what makes the open list take up the setting.
        settings.ShowPaymentTerms = paymentsView;
        for (const std::uint32_t kind : {0u, 1u}) {
            SCOPED_TRACE(std::to_string(kind) + (paymentsView ? " with the payments view" : ""));
            list->SetViewKind(kind);
            Velmocommons::TSelectResultFrame& frame = list->Frame();
            ASSERT_EQ(frame.GetRecordCount(), 2);
            for (int row = 0; row < frame.GetRecordCount(); ++row) {
                const Datacore::TSelectRecord& record = *frame.GetVisibleRecord(row);
                // Tells the two rows apart by the stored number, read from the record itself, so
                // the order of the rows doesn't matter.
                const bool keepsNone = record.GetField(record.GetOwner()->IndexOfColumn(InvoiceListColumn::Number))
                                           ->AsUtf8() == "FV/2/2026";
                const TInvoiceCellLook shown = InvoiceCellLook(record, InvoiceListColumn::Remaining, look, false, true);
                // The invoice that keeps no payments gets a dash, and the other keeps its own
                // text, shown by the empty optional.
                EXPECT_EQ(shown.text, keepsNone ? std::optional<std::string>("-") : std::nullopt) << row;
                // The sums must agree with the cells: a row drawn with a dash adds nothing.
                // Selecting both rows should count 462.00, not 924.00.
                EXPECT_EQ(AddsToSums(record, InvoiceListColumn::Remaining), !keepsNone) << row;
            }
        }
    }
}

// In the simple view the list sits in a dialog: Enter in a typed filter turned it on and pressed
// the first auto-default button ("Widok...") instead; the filter's toggle showed no focus; Insert,
// Ctrl+N and Delete did nothing; the menus opened with no item current.
TEST_F(InvoicesListWndOverKvserver, TheKeysOfTheListInTheSimpleViewsDialog)
{
    // Two rows, so that a filter that empties the list, its removal, and a refused Delete can each
    // be seen in the record count.
    SaveInvoice("FV/1/2026", false);
    SaveInvoice("FV/2/2026", false);
    QDialog host;
    // Has no parent yet; adding it to the layout makes it a child of host, which then deletes it.
    auto* list = new TInvoicesListWnd(server.recorder, settings);
    // Gives the New command something to call, without which it is disabled. Returning 0 creates
    // no document.
    list->NewDocument = [](Gxdataspace::TDocumentType&) { return 0u; };
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(list);
    // The list isn't opened through the window manager here, so the test makes the opening calls
    // itself. The query is prepared before it is run.
    list->ApplyXDIMode(0);
    list->OnShellLoaded();
    list->PrepareQuery();
    list->RunQuery();
    list->SetViewKind(1);
    host.resize(1180, 420);
    host.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(host));
    ASSERT_EQ(list->Frame().GetRecordCount(), 2);

    // A window that Enter opened by mistake is closed after a while, and noted.
    QWidget* opened = nullptr;
    QTimer guard;
    guard.setSingleShot(true);
    guard.setInterval(3000);
    // An unexpected modal window would hold up the key press that opened it, and the test would
    // hang. This closes it from inside its own loop, but leaves host and windows that ask nothing
    // alone.
    QObject::connect(&guard, &QTimer::timeout, [&host, &opened] {
        if (QWidget* modal = QApplication::activeModalWidget();
            modal != nullptr && modal != &host && !GuiTest::AsksNothing(*modal)) {
            opened = modal;
            modal->close();
        }
    });
    // The timer must be started before the key is sent, since the press may not return while a
    // modal window is open. Stopping it afterwards keeps it from closing a window that a later
    // step opens on purpose.
    const auto pressEnter = [&guard](QWidget* widget) {
        guard.start();
        QTest::keyClick(widget, Qt::Key_Return);
        guard.stop();
    };
    Listcontrols::TListFilterWnd& customer = *list->ValueFilter("CustomerFilter");
    customer.Combo()->setFocus();
    // Typed into whichever widget has the focus, because the text goes to the combo's edit field
    // and not to the combo itself.
    GuiTest::TypeText(QApplication::focusWidget(), QStringLiteral("Żak"));
    pressEnter(QApplication::focusWidget());
    EXPECT_EQ(opened, nullptr) << "Enter opened a window";
    EXPECT_TRUE(customer.CheckButton()->isChecked()) << "Enter turned the typed filter on";
    EXPECT_EQ(customer.Combo()->currentText(), QStringLiteral("Żak"));
    // No stored invoice has such a customer, so an empty list shows that Enter ran the query with
    // the filter and didn't just tick its button.
    EXPECT_EQ(list->Frame().GetRecordCount(), 0);
    EXPECT_TRUE(list->windowTitle().contains(QStringLiteral(" – filtr: ")))
        << list->windowTitle().toStdString();
    customer.Combo()->lineEdit()->selectAll();
    // Typed over the selected text, so the phrase becomes a single space, which must count as no
    // filter at all.
    GuiTest::TypeText(QApplication::focusWidget(), QStringLiteral(" "));
    pressEnter(QApplication::focusWidget());
    EXPECT_FALSE(customer.CheckButton()->isChecked()) << "a blank phrase turns it off";
    EXPECT_EQ(list->Frame().GetRecordCount(), 2);

    // Sent from the edit field, so the next stop must be the filter's own toggle button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), customer.CheckButton());
    EXPECT_FALSE(customer.CheckButton()->autoRaise()) << "the toggle shows that it has the focus";

    QTableView& rows = list->Frame().List();
    rows.setFocus(Qt::TabFocusReason);
    // Nothing was selected by the test. Reaching the list by Tab must select one row, or Delete
    // would have nothing to act on.
    ASSERT_EQ(list->Frame().GetSelectedCount(), 1) << "the list shows the row the keys act on";
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Insert), Qt::CTRL | Qt::Key_N}) {
        // The New button's menu runs its own loop: looked at and closed from inside it.
        QString shown;
        bool atFirstItem = false;
        // Queued before the key is sent, because the press returns only after the menu has closed.
        // That also keeps the local variables it writes to alive while it runs.
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitFor([] {
                const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu != nullptr && menu->activeAction() != nullptr;
            }));
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            shown = menu->objectName();
            // Read before the menu is closed, while it still has a current item.
            atFirstItem = menu->activeAction() == menu->actions().front();
            menu->close();
        });
        QTest::keyClick(&rows, keys.key(), keys.keyboardModifiers());
        EXPECT_EQ(shown, QStringLiteral("PopupNew"));
        EXPECT_TRUE(atFirstItem) << "the menu opens at its first item";
    }
    // Receives the text of the question. It stays empty if no question was asked, which the check
    // below relies on.
    QString question;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
    QTest::keyClick(&rows, Qt::Key_Delete);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(question.isEmpty()) << "Delete asks before it deletes";
    // The answer was No, so both rows must still be there.
    EXPECT_EQ(list->Frame().GetRecordCount(), 2);
}

// Esc in the list closes it, as it closes every other list.
TEST_F(InvoicesListWndOverKvserver, EscInTheListClosesIt)
{
    SaveInvoice("FV/1/2026", false);
    TInvoicesListWnd* list = OpenList();
    ASSERT_NE(list, nullptr);
    // QPointer turns null when the sub-window is deleted, so it can still be tested after the list
    // has closed, where a plain pointer would dangle.
    const QPointer<QMdiSubWindow> child = qobject_cast<QMdiSubWindow*>(list->parentWidget());
    ASSERT_FALSE(child.isNull());
    ASSERT_TRUE(GuiTest::ActivateWindow(*list->window()));
    QTableView& rows = list->Frame().List();
    // Esc is sent to the table, so the table needs the focus in an active window, as it would have
    // for a user.
    rows.setFocus();
    QTest::keyClick(&rows, Qt::Key_Escape);
    // The closing may finish in later events, so the test waits for it. Either a deleted or a
    // hidden sub-window counts as closed.
    EXPECT_TRUE(QTest::qWaitFor([&child] { return child.isNull() || !child->isVisible(); }));
}

} // namespace
