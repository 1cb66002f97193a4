// Dispatch and return from the order window against a real kvserver on 127.0.0.1, typed key by
// key: a new order of 6 A (stock 10) and 5 B (stock 4) is saved after the question; "Full
// dispatch" with a numbered WZ is cut to the stock (B to 4) and stays open, then stores the WZ:
// stock A 4, B 0, A sent and B in dispatch. A return of 1 A that only moves the stock gives A 5,
// makes no document and marks A returned. A numbered WZ whose date the server refuses moves
// nothing and leaves the items undispatched. Without stock-managed moves nothing reaches the server.
// The planned stocks of the stored order (its own reservation not counted): B OUT with 4, A OK;
// Adjust cuts B to 4. A full dispatch by a WZ then a whole invoice: the invoice names that WZ,
// which the invoices list shows, and the order stays "zamówienie", its items in the settings'
// dispatched status (finished only when that status is "zakończono"); after two WZs it names
// neither.
#include "client/warehouse/orders/tests/OrderWindowFixture.h"

#include "client/app/mainwindow/SalesOrderInvoicing.h"
#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/commons/store/ObjectStore.h"
#include "client/warehouse/moves/DispatchAndReturnFrame.h"
#include "client/warehouse/moves/DispatchAndReturnWnd.h"
#include "client/warehouse/moves/PlannedStocksFrame.h"
#include "client/warehouse/moves/PlannedStocksWnd.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/client/StoredNumbers.h"
#include "testsupport/connection/SeedStore.h"

#include <QRadioButton>

namespace {

using namespace OrderWindowTest;
using namespace Clientwarehouse;

// The fields of the columns asked for in the row of the id that a predefined list query lists with
// the parameters; empty when it lists no such row.
std::vector<std::string> ListedFields(Protocol::TPredefinedQuery list,
                                      const std::vector<std::string>& parameters, std::uint32_t idColumn,
                                      std::uint32_t id, std::initializer_list<std::uint32_t> columns)
{
    Datacore::TSelectQuery query;
    query.SetQueryId(Protocol::Code(list));
    query.SetParameters(&parameters);
    ConnectionTest::Seed().Select(query);
    std::vector<std::string> fields;
    for (int row = 0; row < query.result.GetRecordCount(); ++row) {
        Datacore::TSelectRecord& record = *query.result.GetRecord(row);
        const Datacore::TSelectField* key = record.FindFieldBySymbol(idColumn);
        if (key == nullptr || key->AsUnsigned() != id)
            continue;
        for (const std::uint32_t column : columns) {
            const Datacore::TSelectField* field = record.FindFieldBySymbol(column);
            fields.push_back(field == nullptr ? "<none>" : field->GetText());
        }
    }
    return fields;
}

class OrderMovesOverKvserver : public OrderWndOverKvserver
{
protected:
    // The stock of the product now.
    double StockOf(const TStockedProduct& stocked)
    {
        for (int index = 0; index < products.GetItemCount(); ++index) {
            const auto& product = dynamic_cast<const Gxdataspace::TProduct&>(*products.GetItem(index));
            if (product.Prop<"name">().GetValue() != stocked.name)
                continue;
            Gxdataspace::TStockItem stock;
            stock.SetId(Clientcommons::RequestStockItemId(server.recorder, product.GetId()));
            ConnectionTest::Seed().Load(stock);
            return stock.GetQuantity()->Prop<"value">().GetValue();
        }
        return -1;
    }
    const Gxdataspace::TOrderItem& Item(int index) const { return *Order().GetItems()->GetOrderItem(index); }
    // The numbers of the stored goods dispatched notes.
    std::vector<std::string> DispatchedNotes() const
    {
        return ClientTest::StoredNumbers(Protocol::TPredefinedQuery::GoodsDispatchedNotes);
    }
    std::int32_t InventoryDocuments()
    {
        return Clientcommons::RequestDocumentsCount(server.recorder,
                                                    Clientcommons::TDocumentsList::InventoryDocuments);
    }
    // The stored order opened again for editing, as the orders list opens it.
    void OpenStoredOrder(std::uint32_t id)
    {
        window->FExternalObject = nullptr;
        window->FObjectId = id;
        window->FLoadReadOnly = false;
        window->SetEditMode(1);
        window->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }
    void Trigger(const char* action) const { GuiTest::Child<QAction>(Grid(), action).trigger(); }
    TDispatchAndReturnWnd& Moves() const { return window->DispatchWnd(); }
    QPushButton& MovesButton(const char* name) const { return GuiTest::Child<QPushButton>(Moves(), name); }
    // Presses the dispatch window's button once the running answer returned.
    void PressLater(const char* name)
    {
        QTimer::singleShot(0, window.get(),
                           [this, name] { QTest::mouseClick(&MovesButton(name), Qt::LeftButton); });
    }
    QString CurrentMove(int row) const
    {
        return Moves()
            .Frame()
            .ListView()
            .Items()
            .GetItems(row)
            .GetValues(TDispatchAndReturnFrame::CurrentCol)
            .toString();
    }

    // A new order of 1 A and 1 B, stored and opened again.
    std::uint32_t StoredOrder()
    {
        TOrderWindowHost host(*window);
        host.drive = [&] {
            ASSERT_NO_FATAL_FAILURE(TypePurchaser());
            ASSERT_NO_FATAL_FAILURE(Save());
        };
        const std::uint32_t orderId = NewOrder(host, 8);
        if (orderId != 0)
            OpenStoredOrder(orderId);
        return orderId;
    }
    // Dispatches by a numbered WZ, by keys: every item in full, or 1 of the first item only.
    void DispatchByWz(bool firstItemOnly)
    {
        GuiTest::AnswerModals({
            [&, firstItemOnly](QWidget& modal) {
                ASSERT_EQ(&modal, &Moves());
                ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                if (firstItemOnly) {
                    Listcontrols::TSmartListView& list = Moves().Frame().ListView();
                    list.Items().Select(list.Items().GetItems(0), TDispatchAndReturnFrame::CurrentCol);
                    list.setFocus();
                    GuiTest::TypeText(&list, QStringLiteral("1"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                } else {
                    PressByLetter(modal, MovesButton("BFullMove"));
                }
                // Each choice has a letter of its own; the last one taken is the one pressed.
                for (const char* choice :
                     {"RBSkipStockOperation", "RBAcceptMoveOnly", "RBAcceptAndMakeDocument"}) {
                    auto& button = GuiTest::Child<QRadioButton>(modal, choice);
                    PressByLetter(modal, button);
                    ASSERT_TRUE(QTest::qWaitFor([&button] { return button.isChecked(); })) << choice;
                }
                QTimer::singleShot(0, window.get(),
                                   [this, &modal] { PressByLetter(modal, MovesButton("BOK")); });
            },
            GuiTest::Press(QMessageBox::Yes),
            GuiTest::Press(QMessageBox::Ok),
        });
        Trigger("popDispatch");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
    }
    // "Create new invoice..." on the invoices tab, by keys, for the whole amount; the stored
    // invoice's id.
    std::uint32_t InvoiceWhole()
    {
        std::uint32_t invoiceId = 0;
        window->SetInvoicing(Clientapp::SalesOrderInvoicing(
            server.recorder, settings, [&](Gxdataspace::TSaleDocument& invoice, QWidget&) {
                invoice.Header<"serial_no">().SetValue("FV/1/2026");
                invoiceId = Clientcommons::TObjectStore(server.recorder).Insert(invoice);
                return invoiceId;
            }));
        OpenTab("TSInvoices");
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_EQ(modal.objectName(), QStringLiteral("NewGrouppedInvoiceWnd"));
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_TRUE(GuiTest::Child<QRadioButton>(modal, "RBInvoiceScopeWhole").isChecked());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }});
        PressByKey(Part<QPushButton>("BAddNewInvoice"));
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        window->reject();
        return invoiceId;
    }
    // The invoices list's WZ column of the invoice.
    static std::vector<std::string> ListedWz(std::uint32_t invoiceId)
    {
        return ListedFields(Protocol::TPredefinedQuery::VatInvoices, {"0", "2000-01-01", "2100-12-31"},
                            Fieldnames::ColumnId<Gxdataspace::TBasicInvoice, "id">(), invoiceId,
                            {Fieldnames::ComputedFieldId<"regularinvoice_gdn">()});
    }

    // A new order is dispatched in full by a numbered WZ with the dispatched status given, then
    // invoiced as a whole: the stored invoice names the WZ, the invoices list's WZ column shows its
    // number, and the order stays "zamówienie" with its items dispatched in full in that status;
    // the orders list's progress says whether that status finished them.
    void DispatchAndInvoice(std::uint32_t dispatchedStatus, const char* listedProgress)
    {
        settings.OrderItemDispatchedStatus = dispatchedStatus;
        const std::uint32_t orderId = StoredOrder();
        ASSERT_GT(orderId, 0u);
        ASSERT_NO_FATAL_FAILURE(DispatchByWz(false));
        const std::vector<std::string> notes = DispatchedNotes();
        ASSERT_EQ(notes.size(), 1u);
        const std::uint32_t invoiceId = InvoiceWhole();
        ASSERT_GT(invoiceId, 0u);

        Gxdataspace::TRegularInvoice invoice;
        invoice.SetId(invoiceId);
        ConnectionTest::Seed().Load(invoice);
        EXPECT_EQ(invoice.InvoiceData<"inventory_parent_type">().GetValue(), 18u);
        EXPECT_NE(invoice.InvoiceData<"inventory_parent_id">().GetValue(), 0u);
        EXPECT_EQ(invoice.InvoiceData<"order_id">().GetValue(), orderId);
        EXPECT_EQ(ListedWz(invoiceId), notes);

        EXPECT_EQ(ListedFields(Protocol::TPredefinedQuery::Orders, {"2000-01-01", "2100-12-31"},
                               Fieldnames::ColumnId<Gxdataspace::TOrder, "id">(), orderId,
                               {Fieldnames::ListColumnId<"ORDERDATA_STATUS_ALIAS">(),
                                Fieldnames::ComputedFieldId<"order_progress">()}),
                  (std::vector<std::string>{"zamówienie", listedProgress}));
        Gxdataspace::TOrder order;
        order.SetId(orderId);
        ConnectionTest::Seed().Load(order);
        ASSERT_EQ(order.GetItems()->GetItemCount(), 2);
        for (int index = 0; index < order.GetItems()->GetItemCount(); ++index) {
            const Gxdataspace::TOrderItem& item = *order.GetItems()->GetOrderItem(index);
            EXPECT_EQ(item.Prop<"status">().GetValue(), dispatchedStatus);
            EXPECT_EQ(item.Prop<"dispatched_qty">().GetValue(), 1);
        }
    }
    // Alt with the button's letter, pressed wherever the focus is in the window.
    static void PressByLetter(QWidget& window, QAbstractButton& button)
    {
        const QChar letter = GuiTest::MnemonicOf(button.text());
        ASSERT_FALSE(letter.isNull()) << button.text().toStdString() << " has no letter";
        QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
        QTest::keyClick(focus, letter.toLatin1(), Qt::AltModifier);
    }
    static void PressByKey(QWidget& widget)
    {
        widget.setFocus();
        QTest::keyClick(&widget, Qt::Key_Space);
    }
};

TEST_F(OrderMovesOverKvserver, AFullDispatchCutToTheStockStoresANumberedNoteAndAReturnMovesTheStockOnly)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeSixAndFive());
        ASSERT_TRUE(GuiTest::Child<QToolButton>(Grid(), "BDispatchAndReturn").isVisible());

        QString cut;
        GuiTest::AnswerModals({
            GuiTest::Press(QMessageBox::Yes),
            [&](QWidget& modal) {
                ASSERT_EQ(&modal, &Moves());
                ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                EXPECT_EQ(modal.windowTitle(), QStringLiteral("Wydanie towarów"));
                EXPECT_TRUE(GuiTest::Child<QRadioButton>(modal, "RBAcceptMoveOnly").isChecked());
                EXPECT_TRUE(MovesButton("BVerifyAvailability").isVisible());
                EXPECT_EQ(CurrentMove(0), QStringLiteral("0"));
                QTest::mouseClick(&MovesButton("BFullMove"), Qt::LeftButton);
                EXPECT_EQ(CurrentMove(0), QStringLiteral("6"));
                EXPECT_EQ(CurrentMove(1), QStringLiteral("5"));
                QTest::mouseClick(&GuiTest::Child<QRadioButton>(modal, "RBAcceptAndMakeDocument"),
                                  Qt::LeftButton);
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("DispatchAndReturnWnd")));
                // Pressed once this answer returned, so that the questions it opens are answered.
                PressLater("BOK");
            },
            [&](QWidget& modal) {
                GuiTest::PressAndKeep(QMessageBox::Ok, cut)(modal);
                // B has 4 in stock: cut, marked, and the window stays open.
                QTimer::singleShot(0, window.get(), [this] {
                    EXPECT_TRUE(Moves().isVisible());
                    EXPECT_EQ(CurrentMove(1), QStringLiteral("4"));
                    EXPECT_TRUE(Item(1).shortage);
                    PressLater("BOK");
                });
            },
            GuiTest::Press(QMessageBox::Yes),
            GuiTest::Press(QMessageBox::Ok),
        });
        Trigger("popDispatch");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(cut.startsWith(QStringLiteral("Przeznaczona do wydania ilość niektórych towarów")))
            << cut.toStdString();
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);
    const std::vector<std::string> notes = DispatchedNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_FALSE(notes.front().empty());
    EXPECT_EQ(InventoryDocuments(), 1);

    // The stored order opens again with what the operation stored.
    ASSERT_NO_FATAL_FAILURE(OpenStoredOrder(id));
    EXPECT_EQ(StockOf(ProductA), 4);
    EXPECT_EQ(StockOf(ProductB), 0);
    EXPECT_EQ(Item(1).Prop<"dispatched_qty">().GetValue(), 4);
    EXPECT_EQ(Item(0).Prop<"status">().GetValue(), settings.OrderItemDispatchedStatus);
    EXPECT_EQ(Item(1).Prop<"status">().GetValue(), Gxdataspace::OrderItemInDispatch);
    EXPECT_EQ(Item(0).Prop<"dispatched_qty">().GetValue(), 6);
    GuiTest::AnswerModals({
        [&](QWidget& modal) {
            ASSERT_EQ(&modal, &Moves());
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_EQ(modal.windowTitle(), QStringLiteral("Zwrot towarów"));
            EXPECT_FALSE(MovesButton("BVerifyAvailability").isVisible());
            Listcontrols::TSmartListView& list = Moves().Frame().ListView();
            list.Items().Select(list.Items().GetItems(0), TDispatchAndReturnFrame::CurrentCol);
            list.setFocus();
            GuiTest::TypeText(&list, QStringLiteral("1"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("DispatchAndReturnWnd_return")));
            PressLater("BOK");
        },
        GuiTest::Press(QMessageBox::Yes),
        GuiTest::Press(QMessageBox::Ok),
    });
    Trigger("popReturn");
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(StockOf(ProductA), 5);
    EXPECT_EQ(Item(0).Prop<"dispatched_qty">().GetValue(), 5);
    EXPECT_EQ(Item(0).Prop<"status">().GetValue(),
              static_cast<std::uint32_t>(settings.OrderItemReturnedStatus));
    EXPECT_EQ(InventoryDocuments(), 1) << "the return made no document";
    // What the return stored asks nothing before Cancel, which answers OK.
    window->reject();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(OrderMovesOverKvserver, ADispatchThatSkipsTheStocksSendsNothing)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);
    ASSERT_NO_FATAL_FAILURE(OpenStoredOrder(id));
    const std::size_t before = server.recorder.requests.size();
    GuiTest::AnswerModals({
        [&](QWidget& modal) {
            QTest::mouseClick(&GuiTest::Child<QRadioButton>(modal, "RBSkipStockOperation"), Qt::LeftButton);
            QTest::mouseClick(&MovesButton("BFullMove"), Qt::LeftButton);
            PressLater("BOK");
        },
        GuiTest::Press(QMessageBox::Yes),
    });
    Trigger("popDispatch");
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Item(0).Prop<"dispatched_qty">().GetValue(), 1);
    EXPECT_EQ(StockOf(ProductA), 10);
    EXPECT_EQ(InventoryDocuments(), 0);
    for (std::size_t index = before; index < server.recorder.requests.size(); ++index)
        EXPECT_NE(ClientTest::TLoggedInKvServer::Field(server.recorder.requests[index], "exaction"), "37");
    // The dispatch lives in the window only until a save: Cancel asks before it is lost.
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    window->reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(OrderMovesOverKvserver, ADispatchWhoseNoteDateIsRefusedMovesNothing)
{
    ClientTest::TRefusingDates dates(server.recorder);
    dates.onlyKind = "18";
    window = std::make_unique<TOrderWnd>(dates, settings, *pick, nullptr);
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);
    ASSERT_NO_FATAL_FAILURE(OpenStoredOrder(id));
    const std::size_t before = server.recorder.requests.size();
    QString refusal;
    GuiTest::AnswerModals({
        [&](QWidget& modal) {
            QTest::mouseClick(&GuiTest::Child<QRadioButton>(modal, "RBAcceptAndMakeDocument"),
                              Qt::LeftButton);
            QTest::mouseClick(&MovesButton("BFullMove"), Qt::LeftButton);
            PressLater("BOK");
        },
        GuiTest::Press(QMessageBox::Yes),
        GuiTest::PressAndKeep(QMessageBox::Ok, refusal),
    });
    Trigger("popDispatch");
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal, QString::fromUtf8(ClientTest::DateRefusal));
    EXPECT_EQ(Item(0).Prop<"dispatched_qty">().GetValue(), 0);
    EXPECT_NE(Item(0).Prop<"status">().GetValue(), settings.OrderItemDispatchedStatus);
    EXPECT_EQ(StockOf(ProductA), 10);
    EXPECT_EQ(InventoryDocuments(), 0);
    for (std::size_t index = before; index < server.recorder.requests.size(); ++index)
        EXPECT_NE(ClientTest::TLoggedInKvServer::Field(server.recorder.requests[index], "exaction"), "37");
}

TEST_F(OrderMovesOverKvserver, AnInvoiceOfAnOrderSentByAWzNamesThatWzAndTheOrderGoesOn)
{
    DispatchAndInvoice(Gxdataspace::OrderItemSent, "-1");
}

TEST_F(OrderMovesOverKvserver, AnInvoiceOfAnOrderFinishedByAWzNamesThatWzAndTheOrderIsFinished)
{
    DispatchAndInvoice(Gxdataspace::OrderItemFinished, "1");
}

TEST_F(OrderMovesOverKvserver, AnInvoiceOfAnOrderDispatchedByTwoWzNamesNeither)
{
    const std::uint32_t orderId = StoredOrder();
    ASSERT_GT(orderId, 0u);
    ASSERT_NO_FATAL_FAILURE(DispatchByWz(true));
    ASSERT_NO_FATAL_FAILURE(DispatchByWz(false));
    ASSERT_EQ(DispatchedNotes().size(), 2u);
    const std::uint32_t invoiceId = InvoiceWhole();
    ASSERT_GT(invoiceId, 0u);
    Gxdataspace::TRegularInvoice invoice;
    invoice.SetId(invoiceId);
    ConnectionTest::Seed().Load(invoice);
    EXPECT_EQ(invoice.InvoiceData<"order_id">().GetValue(), orderId);
    EXPECT_EQ(invoice.InvoiceData<"inventory_parent_id">().GetValue(), 0u);
    EXPECT_EQ(invoice.InvoiceData<"inventory_parent_type">().GetValue(), 0u);
    EXPECT_EQ(ListedWz(invoiceId), std::vector<std::string>{""});
}

TEST_F(OrderMovesOverKvserver, PlannedStocksMarkTheShortItemAndAdjustCutsIt)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeSixAndFive());
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);
    ASSERT_NO_FATAL_FAILURE(OpenStoredOrder(id));
    OpenTab("TSProducts");
    ASSERT_TRUE(GuiTest::Child<QPushButton>(Grid(), "BPlannedStocks").isVisible());
    TPlannedStocksWnd& planned = window->PlannedStocksWnd();
    const auto cell = [&planned](int row, int column) {
        return planned.Frame().ListView().Items().GetItems(row).GetValues(column);
    };
    GuiTest::AnswerModals({
        [&](QWidget& modal) {
            ASSERT_EQ(&modal, &planned);
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            ASSERT_EQ(planned.Frame().GetItemCount(), 2);
            EXPECT_EQ(cell(0, TPlannedStocksFrame::StatusCol).toString(), QStringLiteral("OK"));
            EXPECT_EQ(cell(0, TPlannedStocksFrame::AvailableCol).toString(), QStringLiteral("10"));
            EXPECT_FALSE(cell(0, TPlannedStocksFrame::CheckCol).toBool());
            EXPECT_EQ(cell(1, TPlannedStocksFrame::StatusCol).toString(), QStringLiteral("BRAK"));
            EXPECT_EQ(cell(1, TPlannedStocksFrame::AvailableCol).toString(), QStringLiteral("4"));
            EXPECT_TRUE(cell(1, TPlannedStocksFrame::CheckCol).toBool());
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("PlannedStocksWnd")));
            QTimer::singleShot(0, window.get(), [&planned] {
                QTest::mouseClick(&GuiTest::Child<QPushButton>(planned, "BCorrect"), Qt::LeftButton);
            });
        },
        [&](QWidget& modal) {
            GuiTest::Press(QMessageBox::Yes)(modal);
            QTimer::singleShot(0, window.get(), [&] {
                EXPECT_EQ(cell(1, TPlannedStocksFrame::QtyCol).toString(), QStringLiteral("4"));
                EXPECT_EQ(cell(1, TPlannedStocksFrame::StatusCol).toString(), QStringLiteral("OK"));
                QTest::mouseClick(&GuiTest::Child<QPushButton>(planned, "BClose"), Qt::LeftButton);
            });
        },
    });
    QTest::mouseClick(&GuiTest::Child<QPushButton>(Grid(), "BPlannedStocks"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Item(1).GetOrderedQuantity(), 4);
    EXPECT_EQ(Item(0).GetOrderedQuantity(), 6);
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    window->reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

} // namespace
