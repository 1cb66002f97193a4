// The main window's invoice commands over a real kvserver: the saved invoices command opens the
// invoices list once and shows the same window again; each new-invoice and new-duplicate command
// of the regular kinds, and the new invoice button with the default kind, opens the invoice window
// on a new document of its kind; the list's clone commands and the invoice window's duplicate
// search and list refresh are wired to the main window's windows; a listed invoice's parent order
// opens in the order window, and its save refreshes the open orders list; an invoice drawn from a
// fiscal receipt shows in the open invoices list.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/commons/countries/DefaultCountry.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "client/invoicelists/fiscalreceipts/FiscalReceiptsListWnd.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/invoicelists/windows/InvoicesPickWnd.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "shared/protocol/RequestFields.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/connection/SeedStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace Velmocommons;

// The kvserver fixture behind this class supplies the main window, its settings, the open list
// windows in xdi and the server's request recorder. The tests save documents straight into the
// store, trigger the main window's actions and look at what opens. Answers to modal windows are
// queued before the trigger, because the results they collect are checked as soon as trigger()
// returns.
class InvoicesListCommand : public MainWindowOverKvserver::TMainWindowOverKvserver
{
protected:
    // Picks the invoices lists out of the open list windows by dynamic_cast, so the orders or
    // receipts lists opened beside them are not counted. A size of one after a second trigger
    // therefore means that no second invoices list was made.
    std::vector<Clientinvoicelists::TInvoicesListWnd*> Lists() const
    {
        std::vector<Clientinvoicelists::TInvoicesListWnd*> lists;
        for (TListWindow* window : xdi.Windows()) {
            if (auto* list = dynamic_cast<Clientinvoicelists::TInvoicesListWnd*>(window)) {
                lists.push_back(list);
            }
        }
        return lists;
    }
};

// In the multi-window view an invoice drawn from a fiscal receipt shows at once in the open invoices
// list, selected.
TEST_F(InvoicesListCommand, AnInvoiceDrawnFromAReceiptShowsInTheOpenInvoicesList)
{
    // Both lists are open before the drawing is reported, since the test needs the receipts list
    // to call and the invoices list to look at.
    mainWindow.Action("AInvoiceList")->trigger();
    mainWindow.Action("AFiscalReceiptList")->trigger();
    ASSERT_EQ(Lists().size(), 1u);
    Clientinvoicelists::TInvoicesListWnd& invoices = *Lists().front();
    // The view is set before any selection is read, so the selections compared below belong to the
    // same view.
    invoices.SetViewKind(1);
    Clientinvoicelists::TFiscalReceiptsListWnd* receipts = nullptr;
    // Without a match the pointer stays null and the next assertion stops the test before it is
    // used.
    for (TListWindow* window : xdi.Windows())
        if (auto* list = dynamic_cast<Clientinvoicelists::TFiscalReceiptsListWnd*>(window))
            receipts = list;
    ASSERT_NE(receipts, nullptr);
    // Checks that the main window has set the hook, before the direct call further down.
    ASSERT_TRUE(receipts->InvoiceDrawn);

    // Saved after the list was opened and past the client, so the list was opened without this
    // invoice.
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV/9/2026");
    invoice.Header<"document_type">().SetValue(1u);
    // Dates are day numbers with the time of day as a fraction, so floor leaves midnight of today:
    // 46000.75 becomes 46000.
    invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    const std::uint32_t invoiceId = ConnectionTest::Seed().Save(invoice);
    ASSERT_GT(invoiceId, 0u);
    // The selection before the call is kept to show that the invoice was not already selected;
    // otherwise the last check would prove nothing.
    const std::vector<std::int64_t> before = invoices.Frame().SelectedKeys();
    EXPECT_TRUE(std::find(before.begin(), before.end(), std::int64_t{invoiceId}) == before.end());
    // Calls the hook directly instead of drawing an invoice through the receipts window. The
    // expected selection is exactly the new id, so an earlier selection left beside it fails as
    // well.
    receipts->InvoiceDrawn(1, invoiceId);
    EXPECT_EQ(invoices.Frame().SelectedKeys(), std::vector<std::int64_t>{invoiceId});
}

// Triggers the same command twice and counts the lists after each. The first count is an ASSERT
// because front() on an empty vector would be undefined.
TEST_F(InvoicesListCommand, OpensTheInvoicesListOnce)
{
    QAction* command = mainWindow.Action("AInvoiceList");
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    ASSERT_EQ(Lists().size(), 1u);
    // The query id tells which view the list opened on, without looking at any rows.
    EXPECT_EQ(Lists().front()->Query.GetQueryId(), Protocol::Code(Protocol::TPredefinedQuery::VatInvoices))
        << "the VAT view of the default settings";
    command->trigger();
    EXPECT_EQ(Lists().size(), 1u);
}

// Runs each command in turn, reads the new document inside the modal answer and closes the window
// unsaved. The values read are compared after the trigger has returned.
TEST_F(InvoicesListCommand, EachRegularKindsCommandOpensTheInvoiceWindowOnANewDocumentOfItsKind)
{
    // The new invoice button has no kind in its name; its row, the last one, expects the 6 set
    // here as the default.
    settings.InvoiceType = 6;
    // One command with the document it should open. The name is looked up as an action first and
    // as a tool button if there is no such action.
    struct TCase
    {
        const char* command;
        std::uint32_t kind;
        bool duplicate;
    };
    const TCase cases[] = {{"ANewVAT", 1, false},      {"ANewVATMP", 2, false},    {"ANewProForma", 6, false},
                           {"ANewInternal", 8, false}, {"ADuplicateVAT", 1, true}, {"TBNewInvoice2", 6, false}};
    for (const TCase& c : cases) {
        // The start values are ones the checks refuse: no case has kind 0, and stored being true
        // fails the last check. An answer that leaves early thus cannot pass for a good one.
        std::uint32_t kind = 0;
        bool duplicate = false;
        bool stored = true;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto* window = dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&modal);
            // The document is asked for only when the window has the right type, so a wrong window
            // and a wrong document both end as a null invoice and are reported below.
            auto* invoice = window != nullptr ? dynamic_cast<Gxdataspace::TRegularInvoice*>(window->Object()) : nullptr;
            if (invoice == nullptr) {
                // A message box is reported by its text, since its class name alone would not tell
                // why the invoice window did not open.
                ADD_FAILURE() << "not the invoice window: " << modal.metaObject()->className() << " "
                              << (qobject_cast<QMessageBox*>(&modal) != nullptr
                                      ? qobject_cast<QMessageBox*>(&modal)->text().toStdString()
                                      : modal.windowTitle().toStdString());
                // The unexpected window is closed as well, or the trigger that opened it would not
                // return.
                modal.close();
                return;
            }
            kind = invoice->Header<"document_type">().GetValue();
            duplicate = invoice->Header<"duplicate">().GetValue();
            // An id of 0 marks a document that has not been saved.
            stored = invoice->GetId() != 0;
            // Nothing was typed, so no answer to a question about discarding input is queued,
            // unlike in the tests below that fill a field.
            window->reject();
        }});
        // A null action sends the case on to the tool buttons, which is how TBNewInvoice2 is
        // reached.
        if (QAction* action = mainWindow.Action(c.command)) {
            ASSERT_TRUE(action->isEnabled()) << c.command;
            action->trigger();
        } else {
            QToolButton* button = mainWindow.ToolButton(c.command);
            ASSERT_NE(button, nullptr) << c.command;
            ASSERT_TRUE(button->isEnabled());
            button->click();
        }
        // Checked inside the loop, so an answer left over from one command cannot be taken by the
        // window of the next.
        ASSERT_TRUE(GuiTest::AllModalsAnswered()) << c.command;
        EXPECT_EQ(kind, c.kind) << c.command;
        EXPECT_EQ(duplicate, c.duplicate) << c.command;
        EXPECT_FALSE(stored) << c.command;
    }
}

// One stored invoice serves both halves: first it is cloned from the list, then a new duplicate
// finds it through the number search.
TEST_F(InvoicesListCommand, TheListClonesThroughTheInvoiceWindowAndItsNumberSearchPicksStoredInvoices)
{
    Gxdataspace::TRegularInvoice stored;
    stored.Header<"serial_no">().SetValue("FV/7/2026");
    stored.Header<"document_type">().SetValue(1u);
    stored.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    const std::uint32_t storedId = ConnectionTest::Seed().Save(stored);
    ASSERT_GT(storedId, 0u);

    mainWindow.Action("AInvoiceList")->trigger();
    ASSERT_EQ(Lists().size(), 1u);
    Clientinvoicelists::TInvoicesListWnd& list = *Lists().front();
    list.SetViewKind(1);
    // The clone is made of the selected row, so the stored invoice is selected before the action
    // is looked at.
    list.Frame().SelectByKey(storedId);
    ASSERT_TRUE(list.AClone->isEnabled());

    // The clone opens in the regular invoice window, unsaved and without the source's number.
    std::string cloneNumber = "<not shown>";
    // An id of 1 fails the check for 0 when the answer never reaches the clone. The number's
    // placeholder could not show that, as it differs from the source's number anyway.
    std::uint32_t cloneId = 1;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* window = dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&modal);
        auto* invoice = window != nullptr ? dynamic_cast<Gxdataspace::TRegularInvoice*>(window->Object()) : nullptr;
        if (invoice == nullptr) {
            ADD_FAILURE() << "not the invoice window: " << modal.metaObject()->className();
            modal.close();
            return;
        }
        cloneNumber = invoice->Header<"serial_no">().GetValue();
        cloneId = invoice->GetId();
        window->reject();
    }});
    list.AClone->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_NE(cloneNumber, "FV/7/2026");
    EXPECT_EQ(cloneId, 0u);

    // A new duplicate's number search picks the stored invoice among its kind's in the invoices pick.
    std::set<std::uint32_t> listedKinds;
    // Looks for the pick among the modal's children, as the pick sits inside a modal window and is
    // not that window itself.
    const GuiTest::TModalAction pickStored = [&](QWidget& modal) {
        auto* pick = modal.findChild<Clientinvoicelists::TInvoicesPickWnd*>();
        if (pick == nullptr) {
            ADD_FAILURE() << "not the invoices pick: " << modal.metaObject()->className();
            modal.close();
            return;
        }
        // Copied while the pick is open, because the comparison runs after it has closed.
        listedKinds = pick->DocumentKinds;
        pick->Frame().SelectByKey(storedId);
        QTest::mouseClick(pick->findChild<QPushButton*>(QStringLiteral("BPick")), Qt::LeftButton);
    };
    std::string duplicateNumber;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* window = dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&modal);
        if (window == nullptr) {
            ADD_FAILURE() << "not the invoice window: " << modal.metaObject()->className();
            modal.close();
            return;
        }
        // Answered from inside this answer: the pick is modal over the invoice window.
        GuiTest::AnswerModals({pickStored});
        auto& number = GuiTest::Child<Clientnumbering::TSerialNoFrame>(*window, "SerialNoFrame");
        // The click returns once the pick has been answered and closed, so the number read on the
        // next line is already the picked one.
        QTest::mouseClick(&GuiTest::Child<QToolButton>(number, "SBSearch"), Qt::LeftButton);
        duplicateNumber = number.GetSerialNo();
        // The picked number counts as input, so closing the window asks about discarding it. The
        // answer has to be queued before reject() opens that question.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }});
    mainWindow.Action("ADuplicateVAT")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The set must be exactly kind 1, the kind of the duplicate: a search over further kinds would
    // fail here.
    EXPECT_EQ(listedKinds, std::set<std::uint32_t>{1});
    EXPECT_EQ(duplicateNumber, "FV/7/2026");
}

// The list's duplicate is saved as the window shows it; the server stores it beside its original,
// and refuses it once its content was changed in the window.
TEST_F(InvoicesListCommand, TheListsDuplicateIsStoredAsItsOriginalAndAChangedOneIsRefused)
{
    // The agreement is the field the test varies. Typing UM/9 again leaves the duplicate equal to
    // this original, while UM/10 makes it differ.
    Gxdataspace::TRegularInvoice stored;
    stored.Header<"serial_no">().SetValue("FV/9/2026");
    stored.Header<"document_type">().SetValue(1u);
    stored.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    stored.Header<"agreement">().SetValue("UM/9");
    // Polish letters and typographic quotes show that the name comes through the window and the
    // server unchanged.
    stored.GetPurchaser()->Prop<"name">().SetValue("Zakład Szklarski „Wąż”");
    // Parties of a country, as the window stores them (it gives a party without one the default).
    for (Gxdataspace::TCustomer* party : {stored.GetPurchaser(), stored.GetSeller()}) {
        // A country filled in by the window alone would make even an untouched duplicate differ
        // from its original, and the first save would then be refused.
        party->Prop<"country">().SetValue(Clientcommons::PolandCountryId);
        party->Prop<"correspondence_country">().SetValue(Clientcommons::PolandCountryId);
        party->Prop<"nip_type">().SetValue(1u);
    }
    const std::uint32_t storedId = ConnectionTest::Seed().Save(stored);
    ASSERT_GT(storedId, 0u);

    mainWindow.Action("AInvoiceList")->trigger();
    ASSERT_EQ(Lists().size(), 1u);
    Clientinvoicelists::TInvoicesListWnd& list = *Lists().front();
    list.SetViewKind(1);
    // The save's questions about blank data are answered Yes, its messages OK; their texts are kept.
    QStringList messages;
    // Declared with its type rather than auto because the lambda queues itself again.
    GuiTest::TModalAction answer = [&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr) {
            ADD_FAILURE() << "not a message: " << modal.metaObject()->className();
            modal.close();
            return;
        }
        // Queued before the click, since the click can open the next box before it returns. In
        // this way one action answers however many questions the save asks.
        GuiTest::AnswerModals({answer});
        messages.push_back(box->text());
        // button() gives null for a button the box does not have, so a box without Yes is answered
        // with OK.
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes != nullptr ? yes : box->button(QMessageBox::Ok))->click();
    };
    // Saves a duplicate of the stored invoice with the given agreement and returns the document's
    // id after the attempt: the new id when it was stored, 0 when it was refused.
    const auto saveDuplicate = [&](const QString& agreement) {
        list.Frame().SelectByKey(storedId);
        // Called directly so that the enabled state read next is that of the row just selected.
        list.UpdateActions();
        EXPECT_TRUE(list.ADuplicate->isEnabled());
        // Cleared so that the messages checked after a call come from that call alone.
        messages.clear();
        std::uint32_t id = 1;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto* window = dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&modal);
            if (window == nullptr) {
                ADD_FAILURE() << "not the invoice window: " << modal.metaObject()->className();
                modal.close();
                return;
            }
            GuiTest::TypeInto(&GuiTest::Child<QLineEdit>(*window, "EAgreement"), agreement);
            GuiTest::AnswerModals({answer});
            QTest::mouseClick(&GuiTest::Child<QPushButton>(*window, "BSave"), Qt::LeftButton);
            // The answer that queues itself leaves one entry behind after the last box. It is
            // dropped here, or the checks for answered modals would fail.
            GuiTest::ForgetUnansweredModals();
            id = window->Object()->GetId();
            // A stored duplicate closes its window. A refused one leaves it open with the typed
            // text, so the question about discarding has to be answered too.
            if (window->isVisible()) {
                GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
                window->reject();
                EXPECT_TRUE(GuiTest::AllModalsAnswered());
            }
        }});
        list.ADuplicate->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return id;
    };

    const std::uint32_t duplicateId = saveDuplicate(QStringLiteral("UM/9"));
    // The original's id is at least 1, so both a refused save (0) and a window that never came up
    // (1) fail this check.
    ASSERT_GT(duplicateId, storedId) << messages.join(" | ").toStdString();
    Gxdataspace::TRegularInvoice duplicate;
    duplicate.SetId(duplicateId);
    // Read back from the store and not from the window, so the checks see what the server kept.
    ConnectionTest::Seed().Load(duplicate);
    EXPECT_TRUE(duplicate.Header<"duplicate">().GetValue());
    EXPECT_EQ(duplicate.Header<"serial_no">().GetValue(), "FV/9/2026");
    EXPECT_EQ(duplicate.GetPurchaser()->Prop<"name">().GetValue(), "Zakład Szklarski „Wąż”");

    EXPECT_EQ(saveDuplicate(QStringLiteral("UM/10")), 0u);
    // The messages also hold the questions answered on the way, so it is enough that one of them
    // names the original.
    EXPECT_TRUE(std::ranges::any_of(messages, [](const QString& text) {
        return text.contains(QStringLiteral("„F-ra VAT FV/9/2026”"));
    })) << messages.join(" | ").toStdString();
    // Relies on ids being given in sequence: after a duplicate with id 8, a second one stored by
    // mistake would be found under 9.
    EXPECT_FALSE(ConnectionTest::Seed().Store().Exists(Gxdataspace::TRegularInvoice::TypeId, duplicateId + 1))
        << "the changed duplicate is not stored";
}

TEST_F(InvoicesListCommand, TheParentOrderOpensInTheOrderWindowAndItsSaveRefreshesTheOrdersList)
{
    settings.ShowOrderTerms = true;
    Gxdataspace::TOrder order;
    order.Header<"serial_no">().SetValue("ZAM/3/2026");
    order.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    order.GetOrderData()->Prop<"status">().SetValue(1u);
    // The order is saved first because the invoice refers to it by the id this gives.
    const std::uint32_t orderId = ConnectionTest::Seed().Save(order);
    ASSERT_GT(orderId, 0u);
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV/8/2026");
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
    invoice.InvoiceData<"order_id">().SetValue(orderId);
    const std::uint32_t invoiceId = ConnectionTest::Seed().Save(invoice);
    ASSERT_GT(invoiceId, 0u);

    // The orders list has to be open before the order is saved, or there would be nothing to
    // refresh.
    mainWindow.Action("AOrders")->trigger();
    mainWindow.Action("AInvoiceList")->trigger();
    ASSERT_EQ(Lists().size(), 1u);
    Clientinvoicelists::TInvoicesListWnd& list = *Lists().front();
    list.SetViewKind(1);
    list.Frame().SelectByKey(invoiceId);
    list.UpdateActions();
    ASSERT_TRUE(list.AShowOrder->isEnabled());

    // Counts the recorded requests that carry the orders query. The field is read as text, so the
    // query's code is turned into text once for the comparison.
    const auto ordersQueries = [this] {
        const std::string orders = std::to_string(Protocol::Code(Protocol::TPredefinedQuery::Orders));
        return std::ranges::count_if(server.recorder.requests, [&orders](const Datacore::TRequest& request) {
            return ClientTest::TLoggedInKvServer::Field(request, Protocol::RequestFields::Query) == orders;
        });
    };
    // Taken right before the order is opened, so that later growth comes from opening and saving
    // it. A count above 0 also shows that the counting recognises the query.
    const auto before = ordersQueries();
    ASSERT_GT(before, 0) << "the orders list is open";
    std::uint32_t opened = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* window = dynamic_cast<Clientwarehouse::TOrderWnd*>(&modal);
        if (window == nullptr) {
            ADD_FAILURE() << "not the order window: " << modal.metaObject()->className();
            modal.close();
            return;
        }
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // Read before the save closes the window; a window without an order gives 0, which the
        // check on the id refuses.
        opened = window->Order() != nullptr ? window->Order()->GetId() : 0;
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BSave"), Qt::LeftButton);
    }});
    list.AShowOrder->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(opened, orderId);
    // Asks for growth and not for one exact request, so a refresh that queries more than once
    // passes too.
    EXPECT_GT(ordersQueries(), before);
}

} // namespace
