// Drawing a sale document from a goods dispatched note in its window, against a real kvserver on
// 127.0.0.1 whose numbering is automatic: a saved note opened again (from the invoices list the
// draw button is off), Tab to the draw button, Space opens its menu, Down to "VAT invoice" and
// Enter; after the question the server stores a numbered VAT invoice of the note's row that names
// the note as its inventory parent, and the button is off. A note drawn from elsewhere while the
// window shows it is refused, naming its number, and no second invoice is stored. A fiscal receipt
// is refused while a product is not fiscal; then, after the question on the differing calculation
// method, the main window is asked to show it.
#include "NoteWindowFixture.h"

#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/commons/factories/InvoiceFactory.h"
#include "client/commons/requests/ServerChecks.h"
#include "client/commons/store/ObjectStore.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"
#include "shared/companysettings/packet/PacketSettings.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/products/ProductsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/ExtendedActions.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/SeedStore.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace GoodsDispatchedNoteDrawTest {

using namespace Clientwarehouse;
using Gxdataspace::TGoodsDispatchedNote;
using WarehouseDocumentsTest::TNoteWindowHost;
using GuiTest::TypeIntoCell;

const char* const Product = "Wkręt 4x40";

class GoodsDispatchedNoteDrawOverKvserver : public WarehouseDocumentsTest::TNoteWindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SeedStock({Product}, 5));
        // The server numbers what arrives without a number only under its automatic numbering.
        Clientcommons::TObjectStore(server.connection)
            .Extended(Protocol::TExtendedAction::SetSettingsPacket,
                      {{std::string(Protocol::BusinessFields::Settings),
                        Companysettings::PacketText(Companysettings::GlobalSettingsPacket(settings))}});
        window = std::make_unique<TGoodsDispatchedNoteWnd>(server.recorder, settings, *pick, nullptr);
        window->SaleDocumentStored = [this](std::uint32_t kind, std::uint32_t id) { stored.emplace_back(kind, id); };
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    TGoodsDispatchedNote& Note() const { return dynamic_cast<TGoodsDispatchedNote&>(*window->Object()); }

    // A note of 2 of the product to a typed recipient, saved with OK; its id.
    std::uint32_t SaveNote()
    {
        TNoteWindowHost host(*window);
        std::uint32_t id = 0;
        host.drive = [&] {
            ASSERT_NO_FATAL_FAILURE(TypeParty(Part<Clientdictionaries::TCustomerFrame>("RecipientFrame")));
            ASSERT_TRUE(GuiTest::ActivateWindow(*window));
            auto& grid = Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame");
            ASSERT_NO_FATAL_FAILURE(
                TypeIntoCell(grid.ListView(), 0, grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity),
                             QStringLiteral("2")));
            QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
            id = Note().GetId();
        };
        Gxdataspace::TProductsList products;
        Gxdataspace::TProduct& product = *products.AddNew();
        product.Prop<"name">().SetValue(Product);
        product.Prop<"unit_type">().SetValue("szt.");
        product.Prop<"tax_rate">().SetValue(23.0);
        product.Prop<"calc_by">().SetValue(1u);
        product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(200000));
        product.RecalculateDependentPrice();
        Clientcommons::NewGoodsDispatchedNote(TGoodsDispatchedNote::Kind, nullptr, &products, Context(host));
        return id;
    }

    // The stored note shown in the window for editing, as the inventory documents list opens it.
    void OpenStored(std::uint32_t id)
    {
        window->FExternalObject = nullptr;
        window->FObjectId = id;
        window->FLoadReadOnly = false;
        window->SetEditMode(1);
        window->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }

    // Tab to the draw button (unless the focus is back on it after a message) and Space: its menu,
    // open.
    QMenu* OpenDrawMenu()
    {
        QPushButton& button = Part<QPushButton>("BDrawInvoice");
        EXPECT_TRUE(GuiTest::ActivateWindow(*window));
        if (!button.hasFocus()) {
            EXPECT_TRUE(GuiTest::TabTo(button));
        }
        QTest::keyClick(&button, Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // Down to the item, then Enter.
    static void Choose(QMenu& menu, const char* item)
    {
        for (int step = 0; step < 8 && (menu.activeAction() == nullptr || menu.activeAction()->objectName() != item);
             ++step)
            QTest::keyClick(&menu, Qt::Key_Down);
        ASSERT_NE(menu.activeAction(), nullptr);
        ASSERT_EQ(menu.activeAction()->objectName(), QString::fromLatin1(item));
        QTest::keyClick(&menu, Qt::Key_Return);
    }

    std::unique_ptr<TGoodsDispatchedNoteWnd> window;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stored;
};

TEST_F(GoodsDispatchedNoteDrawOverKvserver, AVatInvoiceIsStoredWithTheNoteAsItsInventoryParent)
{
    const std::uint32_t noteId = SaveNote();
    ASSERT_GT(noteId, 0u);
    // Opened from inside the invoices list, the window draws nothing.
    QWidget invoicesList;
    invoicesList.setObjectName(QStringLiteral("InvoicesListWnd"));
    QWidget listPart(&invoicesList);
    window->InitializeDynamicPopup(&listPart);
    ASSERT_NO_FATAL_FAILURE(OpenStored(noteId));
    EXPECT_FALSE(Part<QPushButton>("BDrawInvoice").isEnabled());
    window->UninitializeDynamicPopup();
    ASSERT_NO_FATAL_FAILURE(OpenStored(noteId));
    ASSERT_TRUE(Part<QPushButton>("BDrawInvoice").isEnabled());
    // The window is wider than the offscreen screen: moved left, the menu opens under its button
    // instead of being pushed back onto the screen.
    window->move(window->pos() - QPoint(400, 0));
    QMenu* menu = OpenDrawMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GuiTest::WithoutMnemonic(menu->actions().front()->text()), QStringLiteral("Faktura VAT..."));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*window, *menu, QStringLiteral("GoodsDispatchedNoteWnd_drawmenu")));
    QString question;
    QString notice;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, question), GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    ASSERT_NO_FATAL_FAILURE(Choose(*menu, "popDrawVAT"));
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(question.startsWith(QStringLiteral("Ta operacja automatycznie utworzy fakturę"))) << question.toStdString();
    EXPECT_EQ(notice, QStringLiteral("Faktura została utworzona."));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().first, 1u);

    Gxdataspace::TRegularInvoice invoice;
    invoice.SetId(stored.front().second);
    ConnectionTest::Seed().Load(invoice);
    EXPECT_EQ(invoice.Header<"document_type">().GetValue(), 1u);
    EXPECT_FALSE(invoice.Header<"serial_no">().GetValue().empty()) << "numbered by the server";
    EXPECT_EQ(invoice.InvoiceData<"inventory_parent_id">().GetValue(), noteId);
    EXPECT_EQ(invoice.InvoiceData<"inventory_parent_type">().GetValue(), TGoodsDispatchedNote::Kind);
    ASSERT_EQ(invoice.GetRecords()->CountNotDeleted(), 1);
    EXPECT_TRUE(Clientcommons::CheckDocumentOnServer(server.connection, TGoodsDispatchedNote::Kind, noteId));
    EXPECT_FALSE(Part<QPushButton>("BDrawInvoice").isEnabled()) << "a note is invoiced once";
    QTest::keyClick(window.get(), Qt::Key_Escape);
}

TEST_F(GoodsDispatchedNoteDrawOverKvserver, ANoteDrawnFromElsewhereMeanwhileIsRefusedNamingItsNumber)
{
    const std::uint32_t noteId = SaveNote();
    ASSERT_GT(noteId, 0u);
    ASSERT_NO_FATAL_FAILURE(OpenStored(noteId));
    ASSERT_TRUE(Part<QPushButton>("BDrawInvoice").isEnabled());
    // Another user draws an invoice from the same note while this window shows it.
    TGoodsDispatchedNote elsewhere;
    elsewhere.SetId(noteId);
    ConnectionTest::Seed().Load(elsewhere);
    TNoteWindowHost unused(*window);
    ASSERT_GT(Clientcommons::IssueInvoiceFromNote(1, elsewhere, Context(unused), server.connection).id, 0u);

    QMenu* menu = OpenDrawMenu();
    ASSERT_NE(menu, nullptr);
    QString error;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
    ASSERT_NO_FATAL_FAILURE(Choose(*menu, "popDrawReceipt"));
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(error, QStringLiteral("Z dokumentu WZ %1 wystawiono już dokument sprzedaży.")
                         .arg(QString::fromStdString(Note().Header<"serial_no">().GetValue())));
    EXPECT_TRUE(stored.empty()) << "nothing drawn a second time";
    EXPECT_FALSE(Part<QPushButton>("BDrawInvoice").isEnabled());
    QTest::keyClick(window.get(), Qt::Key_Escape);
}

TEST_F(GoodsDispatchedNoteDrawOverKvserver, AFiscalReceiptNeedsFiscalProductsAndOpensThroughTheMainWindow)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> shown;
    window->DrawSaleDocument = [&](std::uint32_t kind, const std::vector<const Gxdataspace::TStockManagingDocument*>& notes,
                                   QWidget& caller) -> std::uint32_t {
        EXPECT_EQ(&caller, window.get());
        shown.emplace_back(kind, notes.size() == 1 ? notes.front()->GetId() : 0);
        return 77;
    };
    const std::uint32_t noteId = SaveNote();
    ASSERT_GT(noteId, 0u);
    ASSERT_NO_FATAL_FAILURE(OpenStored(noteId));
    QString error;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
    QMenu* menu = OpenDrawMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(Choose(*menu, "popDrawFiscalReceipt"));
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(error, QStringLiteral("Dokument WZ zawiera produkty niefiskalne."));
    EXPECT_TRUE(shown.empty());

    Gxdataspace::TProduct& product = *Note().GetNoteRecords()->GetRecordAt(0)->GetProduct();
    product.Prop<"fiscal">().SetValue(true);
    product.Prop<"fiscal_name">().SetValue("WKRET 4X40");
    QString question;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, question)});
    menu = OpenDrawMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(Choose(*menu, "popDrawFiscalReceipt"));
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(question.startsWith(QStringLiteral("Metoda obliczeń wybrana dla tego dokumentu WZ"))) << question.toStdString();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front(), std::pair(Gxdataspace::TFiscalReceipt::Kind, noteId));
    EXPECT_EQ(stored, (std::vector{std::pair(Gxdataspace::TFiscalReceipt::Kind, 77u)}));
    QTest::keyClick(window.get(), Qt::Key_Escape);
}

} // namespace GoodsDispatchedNoteDrawTest
