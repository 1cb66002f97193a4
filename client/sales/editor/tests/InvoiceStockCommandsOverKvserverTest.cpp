// The items grid's warehouse commands of the regular invoice window against a real kvserver on
// 127.0.0.1, over a product put into the stock with 3 pieces: 5 typed pieces refuse to draw a
// goods dispatched note and are lowered to 3; then the new VAT invoice is saved after its question
// and a note is numbered, inserted and linked silently (inventory_parent_type 18), holding the 3
// pieces, after which drawing is disabled; with manual numbering drawing refuses before anything is
// saved; the availability check reports what is available; a stored invoice whose quantity is
// edited and then accepted moves the stock by the edited quantity, which the server holds.
#include "SaleWindowKeys.h"

#include "client/commons/factories/InvoiceFactory.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/InvoiceWindowHost.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Clientsales;
using SalesEditorTest::TWindowHostEditor;
using Gxdataspace::TRegularInvoice;

// Also the key by which the helpers find the product's row in the grid, so the stored product and
// the lookups have to share it.
const QString Bearing = QStringLiteral("Łożysko kulkowe 6204");

// Fixture with one product, 3 pieces of it in stock, and an invoice window over the same server.
// Tests type an invoice inside host.drive, which runs while NewVatInvoice shows the window, and
// trigger the grid's commands through Run, which answers their boxes and returns the texts shown.
// The outcome is then read from the server with newly loaded objects.
class InvoiceStockCommandsOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    // The order counts: the base brings up the server, the product is saved before stock is added
    // for it, and the pick window exists before the invoice window that takes a reference to it.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        Gxdataspace::TProduct product;
        // 400000 ten-thousandths are 40.00 net, at 23 % tax.
        ClientTest::PriceByNet(product, Bearing.toStdString(), 23.0,
                               Velmocommons::Currency::FromScaled(400000));
        // The id is kept so that StockOnServer can ask for this product's stock item later.
        productId = ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        Gxdataspace::TInventoryInsertionsList insertions;
        auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
        insertion->GetProduct()->Assign(product, false);
        // The figure the tests count from: 5 pieces are too many, 2 are available, and accepting 2
        // leaves 1.
        insertion->SetQuantity(3);
        Clientcommons::AddProductsToInventory(ConnectionTest::Seed().Store().Connection(), insertions);
        ClientTest::UseTestSeller(settings);
        // A mode with automatic numbers, which drawing a note requires; the manual numbering test
        // sets 0 instead.
        settings.SeqNoMode = 2;
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<TRegularInvoiceWnd>(server.recorder, settings, *pick, nullptr);
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    Clientdocuments::TProductsGridFrame& Grid() const { return Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"); }

    // Shows the window for a new invoice through the factory and returns the stored id, or 0 when
    // the input was discarded. The host's drive runs within this call.
    std::uint32_t NewVatInvoice(TWindowHostEditor& host)
    {
        // A named variable instead of a literal, holding the document type that the factory is
        // asked to create.
        Gxdataspace::TDocumentType kind = 1;
        const Clientcommons::TFactoryContext context{settings,
                                                     host,
                                                     ConnectionTest::Seed().Store(),
                                                     [](Gxdataspace::TCustomer*) {},
                                                     &Gxdataspace::Currencies(),
                                                     0};
        return Clientcommons::NewInvoice(kind, false, nullptr, nullptr, context);
    }
    // Fills in the purchaser, picks the one product and then sets its quantity, in that order
    // because the quantity cell does not exist before the product is in the grid. Each step stops
    // the typing if it fails.
    void TypeInvoice(const QString& pieces)
    {
        ASSERT_NO_FATAL_FAILURE(SalesEditorTest::TypePurchaser(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"),
                                                               QStringLiteral("Spółdzielnia „Źródło”"),
                                                               QStringLiteral("7251801126")));
        ASSERT_NO_FATAL_FAILURE(SalesEditorTest::PickAllProducts(*pick, Grid(), *window, 1));
        ASSERT_NO_FATAL_FAILURE(SalesEditorTest::TypeIntoCell(Grid(), Bearing, Clientdocuments::TGridColumn::Quantity, pieces));
    }
    double ShownQuantity() const
    {
        const int row = SalesEditorTest::RowOf(Grid(), Bearing);
        const QString text =
            Grid().ListView().Items().GetItems(row).GetValues(Grid().Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity)).toString();
        return text.toDouble();
    }
    // Asks the server for the stock item's id by product and loads that item anew, so the figure
    // is the server's and not one cached by the window.
    double StockOnServer()
    {
        Gxdataspace::TStockItem item;
        item.SetId(Clientcommons::RequestStockItemId(server.recorder, productId));
        ConnectionTest::Seed().Load(item);
        return item.GetQuantity()->Prop<"value">().GetValue();
    }
    // Triggers the grid's command, answering the boxes in order; the texts they showed.
    std::vector<QString> Run(QAction* action, std::vector<QMessageBox::StandardButton> answers)
    {
        // Sized once, before the answers are queued: the handlers write into its elements later,
        // so the vector must not grow and move them.
        std::vector<QString> said(answers.size());
        // The boxes are answered in the order they are queued.
        for (std::size_t at = 0; at < answers.size(); ++at)
            GuiTest::AnswerModals({GuiTest::PressAndKeep(answers[at], said[at])});
        // Triggering a disabled action does nothing, so this check tells a disabled command apart
        // from one that showed no box.
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        // Returns after the command has finished, with its boxes already answered from the queue.
        action->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // The closed boxes took the activation; the window needs it back for the keys and clicks
        // that follow.
        EXPECT_TRUE(GuiTest::ActivateWindow(*window));
        return said;
    }
    // Takes the expected text from the same translation table as the window, so the tests name a
    // message by its key and not by its wording.
    static QString Key(const char* section, const char* key)
    {
        return QString::fromStdString(Velmocommons::GTL_LngStr(section, key));
    }

    // The members are destroyed in reverse order: the invoice window goes first, then the pick
    // window it refers to, then the product editor and the settings that those two were built
    // with.
    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TRegularInvoiceWnd> window;
    std::uint32_t productId = 0;
};

// Draws twice in one showing: the first try corrects the quantity and stops, the second goes
// through with it. The stored invoice and the note it points to are then loaded separately.
TEST_F(InvoiceStockCommandsOverKvserver, TooManyPiecesAreLoweredThenTheNoteIsDrawnAndLinked)
{
    TWindowHostEditor host(*window);
    std::uint32_t invoiceId = 0;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeInvoice(QStringLiteral("5")));
        // 5 pieces against 3 in stock: a single box refuses, and no question about saving follows.
        const std::vector<QString> refused =
            Run(&GuiTest::Child<QAction>(Grid(), "popDrawGDN"), {QMessageBox::Ok});
        EXPECT_EQ(refused[0], Key("GDNCOMMANDS", "ErrorDrawGDNAvailabilityCheckFailed"));
        EXPECT_EQ(ShownQuantity(), 3) << "lowered to what is available";
        EXPECT_EQ(window->Object()->GetId(), 0u) << "nothing saved";
        // Now that 3 are typed and 3 available, the command asks to save, asks to draw the note
        // and then reports success.
        const std::vector<QString> said = Run(&GuiTest::Child<QAction>(Grid(), "popDrawGDN"),
                                              {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Ok});
        EXPECT_EQ(said[0], Key("GDNCOMMANDS", "SaveOnAcceptPrompt"));
        EXPECT_EQ(said[1], Key("GDNCOMMANDS", "DrawGDNPrompt"));
        EXPECT_EQ(said[2], Key("GDNCOMMANDS", "GDNIssuedSuccessfully"));
        // Noted while the window is still open, to load the stored invoice by it afterwards.
        invoiceId = window->Object()->GetId();
        EXPECT_FALSE(GuiTest::Child<QAction>(Grid(), "popDrawGDN").isEnabled())
            << "a linked invoice draws no second note";
        // The invoice has been saved and not changed since, so Cancel is expected to close without
        // a question.
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
    };
    EXPECT_GT(NewVatInvoice(host), 0u) << "saved during the showing";
    ASSERT_GT(invoiceId, 0u);
    TRegularInvoice stored;
    stored.SetId(invoiceId);
    ConnectionTest::Seed().Load(stored);
    // Type and id together form the link: the type says that the parent is a goods dispatched
    // note, the id says which one.
    EXPECT_EQ(stored.InvoiceData<"inventory_parent_type">().GetValue(), Gxdataspace::TGoodsDispatchedNote::Kind);
    const std::uint32_t noteId = stored.InvoiceData<"inventory_parent_id">().GetValue();
    ASSERT_GT(noteId, 0u);
    Gxdataspace::TGoodsDispatchedNote note;
    note.SetId(noteId);
    ConnectionTest::Seed().Load(note);
    EXPECT_FALSE(note.Header<"serial_no">().GetValue().empty()) << "numbered by the server";
    ASSERT_EQ(note.GetNoteRecords()->CountNotDeleted(), 1);
    // The note carries the lowered 3 and not the 5 first typed.
    EXPECT_DOUBLE_EQ(note.GetNoteRecords()->GetRecordAt(0)->GetQuantity(), 3);
    EXPECT_EQ(note.GetRecipient()->Prop<"name">().GetValue(), "Spółdzielnia „Źródło”");
}

// Uses 2 pieces, fewer than the 3 in stock, so the numbering is the one reason left for the
// refusal.
TEST_F(InvoiceStockCommandsOverKvserver, ManualNumberingRefusesBeforeAnythingIsSaved)
{
    // The window was built in SetUp with this same settings object, and the change is made before
    // it is shown.
    settings.SeqNoMode = 0;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeInvoice(QStringLiteral("2")));
        const std::vector<QString> refused =
            Run(&GuiTest::Child<QAction>(Grid(), "popDrawGDN"), {QMessageBox::Ok});
        EXPECT_EQ(refused[0], Key("GDNCOMMANDS", "ErrorDrawGDNNoAutoNumbering"));
        EXPECT_EQ(window->Object()->GetId(), 0u);
        // The availability check does not depend on the numbering: 2 of 3 pieces are there, so it
        // reports success.
        const std::vector<QString> checked =
            Run(&GuiTest::Child<QAction>(Grid(), "popVerifyAvailability"), {QMessageBox::Ok});
        EXPECT_EQ(checked[0], Key("GDNCOMMANDS", "AvailabilityCheckOk"));
        // Nothing has been stored, so Cancel asks about the typed input; the answer has to be
        // queued before the click.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
    };
    EXPECT_EQ(NewVatInvoice(host), 0u);
}

// Stores 1 piece, opens the invoice again, changes it to 2 and accepts. The two quantities differ
// so that the stock shows which of them was used.
TEST_F(InvoiceStockCommandsOverKvserver, AStoredInvoiceEditedAndAcceptedMovesTheStockByTheStoredQuantity)
{
    TWindowHostEditor host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeInvoice(QStringLiteral("1")));
        // Saves and ends the first showing; the stock is not accepted yet, so all 3 pieces remain.
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    };
    const std::uint32_t id = NewVatInvoice(host);
    ASSERT_GT(id, 0u);
    QWidget area;
    // EditObject does not return until the window closes, so the whole second visit is queued as
    // an answer beforehand. Run queues its own boxes from inside this handler.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        ASSERT_NO_FATAL_FAILURE(SalesEditorTest::TypeIntoCell(Grid(), Bearing, Clientdocuments::TGridColumn::Quantity, QStringLiteral("2")));
        const std::vector<QString> said =
            Run(&GuiTest::Child<QAction>(Grid(), "popAcceptStocks"), {QMessageBox::Yes, QMessageBox::Ok});
        EXPECT_EQ(said[0], Key("GDNCOMMANDS", "AcceptPrompt"));
        EXPECT_EQ(said[1], Key("GDNCOMMANDS", "StocksAcceptedSuccessfully"));
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
    }});
    EXPECT_TRUE(window->EditObject(area, id)) << "saved during the showing";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // 3 - 2 = 1. Had the acceptance used the quantity from before the edit, 2 would be left.
    EXPECT_DOUBLE_EQ(StockOnServer(), 1) << "3 less the 2 pieces the server holds";
    TRegularInvoice reloaded;
    reloaded.SetId(id);
    ConnectionTest::Seed().Load(reloaded);
    // The stored invoice also records that its quantities have been taken from the stock.
    EXPECT_TRUE(reloaded.InvoiceData<"stocks_updated">().GetValue());
    // Guards the access to record 0 on the next line.
    ASSERT_GT(reloaded.GetRecords()->GetItemCount(), 0);
    EXPECT_DOUBLE_EQ(reloaded.GetRecords()->GetRecord(0)->GetQuantity(), 2);
}

} // namespace
