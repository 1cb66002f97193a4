// The orders list against a real kvserver on 127.0.0.1: an order due the day after tomorrow, an
// offer of the same date, an order without a date and a draft are listed with their items' progress as
// words, the caption names all and the shown ones, the widths follow the object history; with the
// highlighting on and three days only the due order is red, and not while selected; the
// "Completion" dialog turns it off and saves the user's settings; a VAT number typed with dashes
// filters by its digits; Clone is enabled for one selected row only and its copy, saved from the
// order window, joins the list selected; New opens an offer there. "Invoices...", chosen from the
// menu by keys for an order of 6 A (23 %) and 5 B (8 %) at 100,00 net, lists the order's invoices
// under its number, and its "create new invoice" with the whole amount makes a VAT invoice that the
// server then keeps in the order's group for the whole 1 278,00 gross.
#include "client/app/mainwindow/SalesOrderInvoicing.h"
#include "client/warehouse/lists/tests/WarehouseListFixture.h"
#include "client/warehouse/lists/tests/WarehouseListSteps.h"

#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/warehouse/lists/OrdersListCompletionsWnd.h"
#include "client/warehouse/lists/OrdersListWnd.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/orders/InvoiceGroup.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/OrderListViews.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/OrderOfTwoRates.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/SeedStore.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace Clientwarehouse;
using Gxdataspace::TOrder;

// The id is computed at compile time from the field's name; the tests look the progress text up by
// this id, so the order of the columns does not matter to them.
constexpr std::uint32_t ProgressColumn = Fieldnames::ComputedFieldId<"order_progress">();

// Each test starts with four stored orders and a shown list. The list works on the fixture's own
// settings object, so a test can change a setting for it, or read back what a dialog wrote,
// without reloading anything. Orders that a test stores later appear after RefreshList.
class OrdersListWndOverKvserver : public WarehouseListsTest::TWarehouseListTest<TOrderWnd, TOrdersListWnd>
{
protected:
    void SetUp() override
    {
        // A failed ASSERT returns from the function it stands in and no further; the wrapper makes
        // SetUp stop too, before it uses what the base class prepares.
        ASSERT_NO_FATAL_FAILURE(TWarehouseListTest::SetUp());
        settings.HilightOverdueCompletions = true;
        settings.CompletionOverdue = 3;
        // Dates are whole days: the floor drops the time of day, so today + 2 is the same date at
        // whatever hour the test runs.
        const double today = std::floor(Velmocommons::Now());
        // The rows differ in what decides the red colour. The first has status 8 and two days
        // left, within the three of the setting; the second has the same date but status 4; the
        // third has status 8 but no date; the fourth is due even sooner, but has status 1.
        dueId = Store("ZAM/1/2026", 8, today + 2, "Pracownia „Źdźbło” s.c.", "5260250274");
        offerId = Store("ZAM/2/2026", 4, today + 2, "Łódzka Spółdzielnia", "7740001454");
        undatedId = Store("ZAM/3/2026", 8, 0, "Żuraw i syn", "1234563218");
        draftId = Store("ZAM/4/2026", 1, today + 1, "Żuraw i syn", "1234563218");
        ASSERT_GT(draftId, 0u);
        // The list is created after the orders are stored, so it shows them without a refresh. The
        // callback takes the place of saving the settings: it counts the calls and reports
        // success.
        list = std::make_unique<TOrdersListWnd>(server.recorder, settings, *editor, [this](std::string&) {
            ++settingsSaved;
            return true;
        });
        ASSERT_NO_FATAL_FAILURE(ShowList(1300, 480));
    }

    // Saves an order without items and returns its id. A completion of 0 stands for no date.
    std::uint32_t Store(const char* number, std::uint32_t status, double completion, const char* purchaser,
                        const char* nip)
    {
        TOrder order;
        order.Header<"serial_no">().SetValue(number);
        order.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        order.GetOrderData()->Prop<"status">().SetValue(status);
        order.GetOrderData()->Prop<"completion_date">().SetValue(completion);
        order.GetRecipient()->Prop<"name">().SetValue(purchaser);
        order.GetRecipient()->Prop<"nip">().SetValue(nip);
        return ConnectionTest::Seed().Save(order);
    }
    // The items come to 6 x 100,00 + 23 % = 738,00 and 5 x 100,00 + 8 % = 540,00, together the 1
    // 278,00 gross that the invoice test expects. The completion date is left unset.
    std::uint32_t StoreOrderWithItems()
    {
        TOrder order;
        order.Header<"serial_no">().SetValue("ZAM/5/2026");
        order.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        order.GetOrderData()->Prop<"status">().SetValue(8u);
        order.GetRecipient()->Prop<"name">().SetValue("Pracownia „Źdźbło” s.c.");
        order.GetRecipient()->Prop<"nip">().SetValue("5260250274");
        ClientTest::AddItemsOfTwoRates(order);
        return ConnectionTest::Seed().Save(order);
    }
    // The menu a button's Space pops: Down to the item, then Enter.
    static void ChooseFromPoppedMenu(const char* item)
    {
        // The popup may not be up yet when the key press returns, so the wait runs the event loop
        // until a menu is the active popup.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
        auto& menu = *qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A menu can open with no active item, hence the null check before the name is read. The
        // limit of 12 steps turns a missing item into a failed assertion below instead of an
        // endless loop.
        for (int step = 0;
             step < 12 && (menu.activeAction() == nullptr || menu.activeAction()->objectName() != item);
             ++step)
            QTest::keyClick(&menu, Qt::Key_Down);
        ASSERT_NE(menu.activeAction(), nullptr);
        ASSERT_EQ(menu.activeAction()->objectName(), QString::fromLatin1(item));
        QTest::keyClick(&menu, Qt::Key_Return);
    }
    // An order that is not listed gives false as well, so a false result says something about the
    // colour when the order is known to be in the list.
    bool IsRed(std::uint32_t id, bool selected = false) const
    {
        const Datacore::TSelectRecord* record = RecordOf(id);
        return record != nullptr && list->IsRed(*record, selected);
    }
    std::string ProgressText(std::uint32_t id) const { return FieldText(id, ProgressColumn); }

    std::uint32_t dueId = 0;
    std::uint32_t offerId = 0;
    std::uint32_t undatedId = 0;
    std::uint32_t draftId = 0;
    // Calls of the list's save callback: one after OK, and still one after Cancel.
    int settingsSaved = 0;
};

TEST_F(OrdersListWndOverKvserver, ListsTheOrdersWithTheirProgressAndTheDueOneInRed)
{
    // Fatal, because the colour checks below would pass for orders that are missing from the list.
    ASSERT_EQ(list->Frame().GetRecordCount(), 4);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Zapisane zamówienia (łącznie: 4 / widocznych: 4)"));
    const std::optional<Clientcommons::TSessionUser> user = server.recorder.User();
    // With no session user the widths are expected to be those without the object history.
    EXPECT_EQ(list->Frame().ColumnLayout, ScaledViewWidths(Protocol::OrderListViews::Orders,
                                                           user.has_value() && user->ProvideObjectsHistory));
    // No order has items yet: all await.
    EXPECT_EQ(ProgressText(dueId), "oczekuje");
    EXPECT_TRUE(IsRed(dueId));
    // Selection takes precedence over the warning colour.
    EXPECT_FALSE(IsRed(dueId, true));
    EXPECT_FALSE(IsRed(offerId));
    // A date of 0 lies before today, yet it must not count as overdue.
    EXPECT_FALSE(IsRed(undatedId));
    EXPECT_FALSE(IsRed(draftId));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*list, QStringLiteral("OrdersListWnd")));
}

TEST_F(OrdersListWndOverKvserver, TheCompletionDialogTurnsTheHighlightingOffAndSavesTheSettings)
{
    // The answer is queued before the click, because the click returns after the modal dialog has
    // closed; the checks after it need no waiting.
    GuiTest::AnswerModals({[this](QWidget& modal) {
        ASSERT_EQ(&modal, &list->CompletionsWnd());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        TOrdersListCompletionsWnd& dialog = list->CompletionsWnd();
        EXPECT_TRUE(dialog.CBHighlightOverdue->isChecked());
        EXPECT_EQ(dialog.EOverdue->value(), 3);
        EXPECT_TRUE(dialog.EOverdue->isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("OrdersListCompletionsWnd")));
        QTest::keyClick(dialog.CBHighlightOverdue, Qt::Key_Space);
        EXPECT_FALSE(dialog.EOverdue->isEnabled());
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
    }});
    QTest::mouseClick(&GuiTest::Child<QPushButton>(*list, "BCompletions"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(settings.HilightOverdueCompletions);
    EXPECT_EQ(settingsSaved, 1);
    // The same order was red with three days set; the list follows the changed setting without a
    // refresh by the test.
    EXPECT_FALSE(IsRed(dueId));

    // Cancel stores nothing and saves nothing.
    GuiTest::AnswerModals({[](QWidget& modal) {
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BCancel"), Qt::LeftButton);
    }});
    QTest::mouseClick(&GuiTest::Child<QPushButton>(*list, "BCompletions"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(settingsSaved, 1);
}

TEST_F(OrdersListWndOverKvserver, AVatNumberTypedWithDashesFiltersByItsDigits)
{
    WarehouseListsTest::ExpectVatNumberWithDashesFilters(*list, 4);
}

TEST_F(OrdersListWndOverKvserver, ACloneSavedFromTheOrderWindowJoinsTheListSelected)
{
    // The clone below is made from the row selected here, the draft, which is why status 1 and its
    // purchaser are expected in the window.
    ASSERT_NO_FATAL_FAILURE(WarehouseListsTest::ExpectCloneForOneRowOnly(*list, Action("AClone"), draftId));

    std::uint32_t cloneId = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, editor.get());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        TOrder* clone = editor->Order();
        ASSERT_NE(clone, nullptr);
        // Id 0 marks an order not yet stored; the clone must not carry the id of its source, or
        // saving would not add a fifth row.
        EXPECT_EQ(clone->GetId(), 0u);
        EXPECT_EQ(clone->GetOrderData()->Prop<"status">().GetValue(), 1u);
        EXPECT_EQ(clone->GetRecipient()->Prop<"name">().GetValue(), "Żuraw i syn");
        QTest::mouseClick(
            &GuiTest::Child<QPushButton>(GuiTest::Child<QWidget>(modal, "ActionPanel"), "BSave"),
            Qt::LeftButton);
        // Read after the save, while the window still belongs to this answer; if nothing was
        // saved, the check for an id above 0 fails.
        cloneId = editor->FObjectId;
    }});
    Action("AClone").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_GT(cloneId, 0u);
    EXPECT_EQ(list->Frame().GetRecordCount(), 5);
    EXPECT_EQ(list->Frame().SelectedKeys(), std::vector<std::int64_t>{cloneId});
}

TEST_F(OrdersListWndOverKvserver, NewOpensTheOrderWindowOnADocumentOfTheStatus)
{
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, editor.get());
        ASSERT_NE(editor->Order(), nullptr);
        EXPECT_EQ(editor->Order()->GetId(), 0u);
        EXPECT_EQ(editor->Order()->GetOrderData()->Prop<"status">().GetValue(), 4u);
        // Closes the window without saving, so the list keeps its four rows.
        editor->reject();
    }});
    Action("AAddNewOffer").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(list->Frame().GetRecordCount(), 4);
}

TEST_F(OrdersListWndOverKvserver, InvoicesMakesAVatInvoiceInTheSelectedOrdersGroup)
{
    settings.InvoiceType = 1;
    const std::uint32_t orderId = StoreOrderWithItems();
    ASSERT_GT(orderId, 0u);
    std::uint32_t invoiceId = 0;
    std::uint32_t kind = 0;
    QWidget* caller = nullptr;
    // The callback does the work of the invoice window: it notes the calling window and the
    // document type, gives the invoice a number, inserts it and returns the new id. It captures
    // locals by reference, so it must not be called after this test ends.
    editor->SetInvoicing(Clientapp::SalesOrderInvoicing(
        server.recorder, settings, [&](Gxdataspace::TSaleDocument& invoice, QWidget& over) {
            caller = &over;
            kind = invoice.Header<"document_type">().GetValue();
            invoice.Header<"serial_no">().SetValue("FV/1/2026");
            return invoiceId = Clientcommons::TObjectStore(server.recorder).Insert(invoice);
        }));
    // The order was stored after the list was shown, so it takes a refresh to make the fifth row.
    list->RefreshList();
    ASSERT_EQ(list->Frame().GetRecordCount(), 5);
    // Five selected rows disable the command; a single one enables it. UpdateActions is called
    // after each change so that the state checked belongs to the current selection.
    list->Frame().List().selectAll();
    list->UpdateActions();
    EXPECT_FALSE(Action("AInvoiceGroup").isEnabled());
    list->Frame().SelectByKey(orderId);
    list->UpdateActions();
    ASSERT_TRUE(Action("AInvoiceGroup").isEnabled());
    EXPECT_EQ(GuiTest::WithoutMnemonic(Action("AInvoiceGroup").text()), QStringLiteral("Faktury..."));

    // Starts at -1 so that a window that was not reached cannot pass for an empty list of
    // invoices.
    int listed = -1;
    QString caption;
    // The answers are used in the order the windows appear: the second window is opened by the
    // Space pressed in the first.
    GuiTest::AnswerModals(
        {[&](QWidget& modal) {
             ASSERT_EQ(modal.objectName(), QStringLiteral("InvoiceGroupWnd"));
             ASSERT_EQ(modal.parentWidget(), list.get());
             ASSERT_TRUE(GuiTest::ActivateWindow(modal));
             listed = GuiTest::Child<Velmocommons::TSelectResultFrame>(modal, "SelectResultFrame")
                          .GetRecordCount();
             caption = modal.windowTitle();
             auto& add = GuiTest::Child<QPushButton>(modal, "BAddNewInvoice");
             ASSERT_TRUE(GuiTest::TabTo(add));
             QTest::keyClick(&add, Qt::Key_Space);
         },
         [&](QWidget& modal) {
             ASSERT_EQ(modal.objectName(), QStringLiteral("NewGrouppedInvoiceWnd"));
             ASSERT_EQ(modal.parentWidget(), list.get());
             ASSERT_TRUE(GuiTest::ActivateWindow(modal));
             EXPECT_TRUE(GuiTest::Child<QRadioButton>(modal, "RBInvoiceScopeWhole").isChecked());
             // Enter goes to whichever control has the focus, so this also checks that the preset
             // whole scope can be accepted without moving.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         }});
    QPushButton& menuButton = GuiTest::Child<QPushButton>(*list, "BMenu");
    ASSERT_TRUE(GuiTest::TabTo(menuButton));
    QTest::keyClick(&menuButton, Qt::Key_Space);
    ASSERT_NO_FATAL_FAILURE(ChooseFromPoppedMenu("AInvoiceGroup"));
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(caption, QStringLiteral("Grupa faktur [ZAM/5/2026]"));
    // The invoice is opened over the list itself, not over one of the two dialogs.
    EXPECT_EQ(caller, list.get());
    EXPECT_EQ(kind, 1u);
    ASSERT_GT(invoiceId, 0u);
    EXPECT_EQ(list->Frame().SelectedKeys(), std::vector<std::int64_t>{orderId});

    // On the server: the order's group holds the VAT invoice for the whole amount.
    TOrder stored;
    // Load finds the order by its id, so the id is set first; the group is then built from the
    // loaded order and loaded in turn.
    stored.SetId(orderId);
    ConnectionTest::Seed().Load(stored);
    Gxdataspace::TInvoiceGroup group(stored);
    ConnectionTest::Seed().Load(group);
    ASSERT_EQ(group.CountNotDeleted(), 1);
    ASSERT_NE(group.GetInvoice(0), nullptr);
    EXPECT_EQ(group.GetInvoice(0)->GetId(), invoiceId);
    EXPECT_EQ(group.GetInvoice(0)->Header<"document_type">().GetValue(), 1u);
    EXPECT_TRUE(group.HasWholeInvoice());
    // Scaled counts ten-thousandths: 1 278,00 x 10 000 = 12 780 000. With all of it invoiced, 0
    // remains.
    EXPECT_EQ(group.GetInvoicedTotal().Scaled(), 12780000);
    EXPECT_EQ(group.GetRemainingTotal().Scaled(), 0);
}

} // namespace
