// The supply window against a real kvserver on 127.0.0.1, typed key by key: the pick opens on the
// supplier's stock-managed products; a receipt of 5 of the 10 ordered with a numbered PZ, after the
// question that saves the new supply, stores the note, raises the stock and the received quantity,
// and the supply reloads with them and its typed price of three decimals. A new supply with a
// blank supplier is refused by a receipt even as a draft, saves as a draft without a question and
// asks once it awaits delivery. A date the server refuses keeps a supply unsaved, and a receipt
// whose note's date it refuses moves nothing.
#include "client/commons/documentfactories/OrderFactories.h"
#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/dictionaries/products/SuppliersFilterWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/warehouse/moves/DispatchAndReturnFrame.h"
#include "client/warehouse/moves/DispatchAndReturnWnd.h"
#include "client/warehouse/supplies/SupplyItemsFrame.h"
#include "client/warehouse/supplies/SupplyStatusFrame.h"
#include "client/warehouse/supplies/SupplyWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsList.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyItemsList.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/ObjectWindowHost.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/client/SmartListKeys.h"
#include "testsupport/client/StoredNumbers.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace SupplyWndTest {
namespace {

using namespace Clientwarehouse;
using Gxdataspace::TSupply;
using GuiTest::TypeIntoCell;

// The Polish letters in the names take non-ASCII text through the filter, the stored supply and
// the comparisons below.
const char* const SupplierName = "Hurtownia Łąka sp. z o.o.";
const char* const ProductA = "Wiertarka Łucznik";
const char* const ProductB = "Żarówka ciepła";

// Fixture that gives each test one stored supplier, two stocked products and a supply window. The
// windows talk through server.recorder, while test data is written and read back through
// ConnectionTest::Seed(), so the checks on stored data don't rely on what the window holds in
// memory.
class SupplyWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    // The order matters: the supplier is saved first because product A's assignment needs its id,
    // both products exist before their stock is inserted, and the settings are filled before the
    // windows are built with them.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        supplier.Prop<"name">().SetValue(SupplierName);
        supplier.Prop<"address">().SetValue("ul. Polna 3, 05-800 Pruszków");
        supplier.Prop<"nip">().SetValue("5260250274");
        // The id returned by the save is put back on the object, as the assignment below and the
        // supplies made from this customer refer to the supplier by it.
        supplier.SetId(
            static_cast<std::uint32_t>(ConnectionTest::Seed().Save(supplier, {.dictionaryParam = 1})));
        // Collects the opening stock of both products, to be sent in one call after the loop.
        Gxdataspace::TInventoryInsertionsList insertions;
        // A comes from the supplier, B from nobody.
        for (const auto& [name, stock, supplied] : {std::tuple{ProductA, 10.0, true}, std::tuple{ProductB, 4.0, false}}) {
            // The list keeps the order of the loop, so index 0 is product A. Tests that start with
            // a prepared row rely on that.
            Gxdataspace::TProduct& product = *products.AddNew();
            product.Prop<"name">().SetValue(name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(23.0);
            // Amounts are scaled by 10,000, as the typed 12,125 read back as 121250 in the first
            // test shows, so 1000000 is a net price of 100.00.
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(1000000));
            product.RecalculateDependentPrice();
            if (supplied) {
                auto& assignment = *static_cast<Gxdataspace::TProductToSupplierAssignment*>(product.GetSuppliers()->AddNew());
                assignment.SetInserted(true);
                assignment.Prop<"supplier">().SetValue(supplier.GetId());
                assignment.GetParty()->SetId(supplier.GetId());
            }
            ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
            auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
            insertion->GetProduct()->Assign(product, false);
            insertion->SetQuantity(stock);
        }
        Clientcommons::AddProductsToInventory(ConnectionTest::Seed().Store().Connection(), insertions);
        settings.SeqNoMode = 2;
        ClientTest::UseTestSeller(settings);
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<TSupplyWnd>(server.recorder, settings, *pick, nullptr);
    }

    // Opens the window on a new supply through the factory and returns the supply's id, above 0
    // once it was saved. The typing is done by host.drive, so a test sets that before it calls
    // this. A null party gives a supply with a blank supplier, and null rows one without prepared
    // products.
    std::uint32_t NewSupply(GuiTest::TObjectWindowHost& host, const Gxdataspace::TCustomer* party,
                            Gxdataspace::TProductsList* rows = nullptr)
    {
        const Clientcommons::TFactoryContext context{settings,
                                                     host,
                                                     ConnectionTest::Seed().Store(),
                                                     [](Gxdataspace::TCustomer*) {},
                                                     &Gxdataspace::Currencies(),
                                                     0};
        return Clientcommons::NewSupply(party, rows, context);
    }
    // Looks the child up in the window held at the time of the call, so the helpers also work
    // after a test has replaced the window.
    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    // Searches within the action panel only, not the whole supply window.
    QPushButton& Button(const char* name) const
    {
        return GuiTest::Child<QPushButton>(Part<QWidget>("ActionPanel"), name);
    }
    TSupplyItemsFrame& Items() const { return window->ItemsFrame(); }
    void OpenTab(const char* name) { Part<QTabWidget>("PageControl").setCurrentWidget(&Part<QWidget>(name)); }
    void Trigger(const char* action) const { GuiTest::Child<QAction>(Items(), action).trigger(); }
    // The receipt has its own window, so its buttons are looked up there and not among the
    // children of the supply window.
    QPushButton& MovesButton(const char* name) const
    {
        return GuiTest::Child<QPushButton>(window->DispatchWnd(), name);
    }
    // Posts the click to the event loop instead of clicking at once. The handler of the receipt
    // window can then return before BOK opens the next message, which the following answer in the
    // queue has to meet. The supply window is the timer's context, so the click is dropped if that
    // window is gone. The name is kept as a bare pointer and must outlive the call, as a literal
    // does.
    void PressLater(const char* name)
    {
        QTimer::singleShot(0, window.get(), [this, name] { QTest::mouseClick(&MovesButton(name), Qt::LeftButton); });
    }
    // Finds the product by name, asks the server for the id of its stock item and loads that item
    // afresh, so the result is the stored stock and not a figure from a window. An unknown name
    // gives -1, which matches none of the expected quantities.
    double StockOf(const char* name)
    {
        for (int index = 0; index < products.GetItemCount(); ++index) {
            const auto& product = dynamic_cast<const Gxdataspace::TProduct&>(*products.GetItem(index));
            if (product.Prop<"name">().GetValue() != name)
                continue;
            Gxdataspace::TStockItem stock;
            stock.SetId(Clientcommons::RequestStockItemId(server.recorder, product.GetId()));
            ConnectionTest::Seed().Load(stock);
            return stock.GetQuantity()->Prop<"value">().GetValue();
        }
        return -1;
    }
    // The numbers of the stored goods received notes.
    static std::vector<std::string> ReceivedNotes()
    {
        return ClientTest::StoredNumbers(Protocol::TPredefinedQuery::GoodsReceivedNotes);
    }
    // Asks the server for its count, so a test can tell a supply that was stored from one that is
    // only shown.
    std::int32_t SavedSupplies()
    {
        return Clientcommons::RequestDocumentsCount(server.recorder, Clientcommons::TDocumentsList::Supplies);
    }
    // The answers are queued before the click because the messages open and close inside it. An
    // answer left over means an expected message never came, and fails the test. The assertion
    // only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Save(std::initializer_list<GuiTest::TModalAction> answers = {})
    {
        GuiTest::AnswerModals(answers);
        QTest::mouseClick(&Button("BSave"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
    }

    Companysettings::TMySettings settings;
    Gxdataspace::TCustomer supplier;
    Gxdataspace::TProductsList products;
    // The order of these three members matters: the pick is built with the editor and the window
    // with the pick, and members are destroyed in reverse, so each one goes before what it was
    // given.
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TSupplyWnd> window;
};

// Goes the whole way: pick a product, type quantity and price, receive a part, save. The steps in
// host.drive check what the window shows; the checks after NewSupply read only what the server
// stored.
TEST_F(SupplyWndOverKvserver, AReceiptWithANumberedNoteRaisesTheStockAndTheReceivedQuantity)
{
    GuiTest::TObjectWindowHost host(*window);
    host.drive = [&] {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Dostawa"));
        EXPECT_EQ(Part<TSupplyStatusFrame>("SupplyStatusFrame").GetSelectedValue(), 1);
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("SupplyWnd")));
        OpenTab("TSProducts");
        QString filtered;
        // Starts at -1 so that a handler that never got to count the records can't pass for an
        // empty list. Both variables live outside the handler because they are compared after the
        // pick has closed.
        int shown = -1;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            // Key presses need an active window, and the handler has to see to that itself.
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            Clientdictionaries::TSuppliersFilterWnd& suppliers = pick->SuppliersFilter();
            EXPECT_TRUE(suppliers.IsActive());
            filtered = suppliers.GetValue(0);
            // Only the supplier's product shows; a wrong list closes the pick, so the test ends.
            shown = pick->Frame().GetRecordCount();
            if (shown != 1) {
                QTest::keyClick(&pick->Frame().List(), Qt::Key_Escape);
                return;
            }
            // With exactly one record shown, selecting all selects just the supplier's product,
            // and Return closes the pick with it.
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        // The click returns only after the pick has closed, so the captured values are ready on
        // the next lines.
        QTest::mouseClick(&GuiTest::Child<QAbstractButton>(Items(), "BInventory"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The filter shows the supply's supplier, switched on.
        EXPECT_EQ(filtered, QString::fromUtf8(SupplierName));
        // Fatal, since the steps below address the row at index 0 and have nothing to type into
        // without it.
        ASSERT_EQ(shown, 1);
        ASSERT_EQ(Items().GetItemCount(), 1);
        // Nothing is active once the pick closed offscreen.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        Listcontrols::TSmartListView& list = Items().ListView();
        EXPECT_EQ(list.Items().GetItems(0).GetValues(TSupplyItemsFrame::QuantityColumn).toString(), QStringLiteral("1"));
        EXPECT_EQ(list.Items().GetItems(0).GetValues(TSupplyItemsFrame::MarksColumn).toString(), QStringLiteral("M"));
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(list, 0, TSupplyItemsFrame::QuantityColumn, QStringLiteral("10")));
        // The comma is the decimal separator. The third decimal is there on purpose, so that
        // rounding to whole grosze would show in the stored price.
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(list, 0, TSupplyItemsFrame::PriceColumn, QStringLiteral("12,125")));
        // 10 pieces at 12,125 make 121,25, so the value is worked out from the full price; a price
        // cut to 12,12 would give 121,20.
        EXPECT_EQ(list.Items().GetItems(0).GetValues(TSupplyItemsFrame::ValueColumn).toString(), QStringLiteral("121,25"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("SupplyWnd_products")));

        // The answers are used up in this order: Yes lets the new supply be saved, the receipt
        // window opens, and pressing BOK there brings a question and a closing message.
        GuiTest::AnswerModals({
            GuiTest::Press(QMessageBox::Yes),
            [&](QWidget& modal) {
                // The receipt has to be this window's own, because the helpers that press its
                // buttons look there.
                ASSERT_EQ(&modal, &window->DispatchWnd());
                ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                Listcontrols::TSmartListView& moves = window->DispatchWnd().Frame().ListView();
                // Typing on the selected cell opens its editor, which takes over the focus. That
                // is why Return goes to the focused widget and not to the list.
                moves.Items().Select(moves.Items().GetItems(0), TDispatchAndReturnFrame::CurrentCol);
                moves.setFocus();
                GuiTest::TypeText(&moves, QStringLiteral("5"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                // Chooses the receipt that also makes a document, the one note counted after the
                // window closes.
                QTest::mouseClick(&GuiTest::Child<QRadioButton>(modal, "RBAcceptAndMakeDocument"), Qt::LeftButton);
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("DispatchAndReturnWnd_supply")));
                PressLater("BOK");
            },
            GuiTest::Press(QMessageBox::Yes),
            GuiTest::Press(QMessageBox::Ok),
        });
        // All four messages run inside this call, so the queue has to be complete before it.
        Trigger("popAccept");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The open window shows the received quantity at once, before the supply is saved again.
        EXPECT_EQ(list.Items().GetItems(0).GetValues(TSupplyItemsFrame::ReceivedColumn).toString(), QStringLiteral("5"));
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    const std::uint32_t id = NewSupply(host, &supplier);
    ASSERT_GT(id, 0u);
    EXPECT_EQ(ReceivedNotes().size(), 1u);
    // The 10 in stock plus the 5 received make 15, not the 20 that the whole order would give.
    // Product B, which isn't on the supply, keeps its 4.
    EXPECT_EQ(StockOf(ProductA), 15);
    EXPECT_EQ(StockOf(ProductB), 4);

    // A fresh object is loaded by id, so nothing the window left in memory can satisfy the checks.
    TSupply stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    ASSERT_EQ(stored.GetItems()->CountNotDeleted(), 1);
    const Gxdataspace::TSupplyItem& row = *stored.GetItems()->GetNotDeletedItem(0);
    EXPECT_EQ(row.GetOrderedQuantity(), 10);
    EXPECT_EQ(row.Prop<"accepted_quantity">().GetValue(), 5);
    // 12.125 times 10,000 is 121250. The resolution of 3 is stored next to it and records that the
    // price was typed with three decimals.
    EXPECT_EQ(row.Prop<"purchase_price">().GetValue(), Velmocommons::Currency::FromScaled(121250));
    EXPECT_EQ(row.Prop<"purchase_price_resolution">().GetValue(), 3);
    // The supplier's data is read through GetRecipient() on a supply.
    EXPECT_EQ(stored.GetRecipient()->Prop<"name">().GetValue(), SupplierName);
}

// The same open window is saved twice, first with the date refused and then with it accepted, to
// show that a refusal loses nothing and the save can be repeated.
TEST_F(SupplyWndOverKvserver, ARefusedDateKeepsTheTypedSupplyUnsavedAndAnAcceptedOneSavesIt)
{
    // Stands between the window and the recorder and refuses dates until told otherwise. The
    // window is rebuilt on it before the host is made, because the host is tied to the window it
    // is given.
    ClientTest::TRefusingDates dates(server.recorder);
    window = std::make_unique<TSupplyWnd>(dates, settings, *pick, nullptr);
    GuiTest::TObjectWindowHost host(*window);
    host.drive = [&] {
        QString refusal;
        // PressAndKeep also copies the text of the message into refusal, so it can be compared
        // after the message is gone.
        ASSERT_NO_FATAL_FAILURE(Save({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)}));
        EXPECT_EQ(refusal, QString::fromUtf8(ClientTest::DateRefusal));
        EXPECT_TRUE(window->isVisible());
        // The count goes through server.recorder and not through the refusing connection, so it
        // isn't touched by the refusal.
        EXPECT_EQ(SavedSupplies(), 0);
        // One request was made, for the supply's own document kind; the field is compared as text.
        ASSERT_EQ(dates.asked.size(), 1u);
        EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(dates.asked[0], "documenttype"), std::to_string(TSupply::Kind));
        dates.refuse = false;
        ASSERT_NO_FATAL_FAILURE(Save());
        // The second save asks for the date again and doesn't reuse the earlier answer.
        EXPECT_EQ(dates.asked.size(), 2u);
    };
    EXPECT_GT(NewSupply(host, &supplier), 0u);
    EXPECT_EQ(SavedSupplies(), 1);
}

// The receipt's numbered note asks for its own date: refused, nothing moves and the rows keep
// what they had received.
TEST_F(SupplyWndOverKvserver, AReceiptWhoseNoteDateIsRefusedMovesNothing)
{
    ClientTest::TRefusingDates dates(server.recorder);
    // Narrows the refusal to one document kind. The supply's own date still passes, so the first
    // Yes can save it and the refusal falls on the note.
    dates.onlyKind = "20";
    window = std::make_unique<TSupplyWnd>(dates, settings, *pick, nullptr);
    GuiTest::TObjectWindowHost host(*window);
    Gxdataspace::TProductsList rows;
    // A prepared row with product A takes the place of the pick, which this test doesn't need.
    rows.AddNew()->Assign(*products.GetItem(0), false);
    host.drive = [&] {
        OpenTab("TSProducts");
        Listcontrols::TSmartListView& list = Items().ListView();
        ASSERT_EQ(Items().GetItemCount(), 1);
        QString refusal;
        GuiTest::AnswerModals({
            GuiTest::Press(QMessageBox::Yes),
            [&](QWidget& modal) {
                ASSERT_EQ(&modal, &window->DispatchWnd());
                ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                // The button fills in the move here, where the first test types a quantity.
                QTest::mouseClick(&MovesButton("BFullMove"), Qt::LeftButton);
                QTest::mouseClick(&GuiTest::Child<QRadioButton>(modal, "RBAcceptAndMakeDocument"), Qt::LeftButton);
                PressLater("BOK");
            },
            GuiTest::Press(QMessageBox::Yes),
            GuiTest::PressAndKeep(QMessageBox::Ok, refusal),
        });
        Trigger("popAccept");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(refusal, QString::fromUtf8(ClientTest::DateRefusal));
        // Both the shown cell and the object behind it are checked, since either could keep a
        // received quantity that the server never booked.
        EXPECT_EQ(list.Items().GetItems(0).GetValues(TSupplyItemsFrame::ReceivedColumn).toString(), QStringLiteral("0"));
        EXPECT_EQ(window->Supply()->GetItems()->GetNotDeletedItem(0)->Prop<"accepted_quantity">().GetValue(), 0);
    };
    NewSupply(host, &supplier, &rows);
    EXPECT_TRUE(ReceivedNotes().empty());
    // The stock is still the opening 10, and no note exists, so the refusal came before anything
    // was moved.
    EXPECT_EQ(StockOf(ProductA), 10);
}

// One supply is taken through three situations: a receipt, which is refused, a save as a draft,
// which passes, and a save awaiting delivery, which asks first.
TEST_F(SupplyWndOverKvserver, ABlankSupplierIsRefusedByAReceiptEvenAsADraft)
{
    GuiTest::TObjectWindowHost host(*window);
    Gxdataspace::TProductsList rows;
    rows.AddNew()->Assign(*products.GetItem(0), false);
    host.drive = [&] {
        QString refusal;
        // Yes agrees to save the new supply, and the refusal follows at once. No handler for the
        // receipt window is queued, as it must not open.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        Trigger("popAccept");
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(refusal, QStringLiteral("Nie podano wszystkich wymaganych danych dostawcy."));
        EXPECT_EQ(SavedSupplies(), 0) << "the refused save sent nothing";
        EXPECT_FALSE(window->DispatchWnd().isVisible());
        EXPECT_EQ(Part<QTabWidget>("PageControl").currentWidget(), &Part<QWidget>("TSGeneral"));
        // A draft keeps the blank supplier without a question.
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    const std::uint32_t id = NewSupply(host, nullptr, &rows);
    ASSERT_GT(id, 0u);
    EXPECT_EQ(SavedSupplies(), 1);

    // Awaiting delivery, the blank supplier is asked about; No keeps the window open.
    window->FExternalObject = nullptr;
    // The stored supply is opened again in the same window by setting its fields by hand instead
    // of going through the factory. They are set before show(), and the row count below confirms
    // that the saved supply was loaded.
    window->FObjectId = id;
    window->FLoadReadOnly = false;
    window->SetEditMode(1);
    window->show();
    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    ASSERT_EQ(window->Supply()->GetItems()->CountNotDeleted(), 1);
    // The combo box is found by type inside the status frame and checked for null before it is
    // used.
    auto* status = Part<QWidget>("SupplyStatusFrame").findChild<QComboBox*>();
    ASSERT_NE(status, nullptr);
    status->setFocus();
    // One press of Down moves from status 1, the draft, to status 2, awaiting delivery.
    QTest::keyClick(status, Qt::Key_Down);
    ASSERT_EQ(Part<TSupplyStatusFrame>("SupplyStatusFrame").GetSelectedValue(), 2);
    QString question;
    ASSERT_NO_FATAL_FAILURE(Save({GuiTest::PressAndKeep(QMessageBox::No, question)}));
    EXPECT_EQ(question, QStringLiteral("Nie podano wszystkich wymaganych danych dostawcy. Mimo to kontynuować?"));
    EXPECT_TRUE(window->isVisible());
    // Yes to the same question saves the supply despite the blank supplier and closes the window,
    // so status 2 can be read back from the server.
    ASSERT_NO_FATAL_FAILURE(Save({GuiTest::Press(QMessageBox::Yes)}));
    EXPECT_FALSE(window->isVisible());
    TSupply stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetSupplyData()->Prop<"status">().GetValue(), 2u);
}

} // namespace
} // namespace SupplyWndTest
