// The regular invoice window's "Paragon..." against a real kvserver on 127.0.0.1: refused in order
// for an internal invoice before any check, for an invoice in euro and for non-fiscal products
// after the input is checked; a new invoice of fiscal products is saved on Yes and its receipt,
// filled from it, is made through the owner's factory; the receipt then stored names the invoice,
// so the button refuses a second one and the kind can no longer become internal.
#include "SaleWindowKeys.h"

#include "client/commons/documentfactories/FiscalReceiptFactories.h"
#include "client/commons/factories/InvoiceFactory.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/InvoiceWindowHost.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/RecordingEditor.h"
#include "testsupport/connection/SeedStore.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using namespace Clientsales;
using Gxdataspace::TProduct;
using SalesEditorTest::TWindowHostEditor;
using Velmocommons::Currency;

// The fixture joins the window under test to a receipt factory whose results land in receiptId and
// receiptRows, where the test reads them. Members are destroyed in reverse order of declaration,
// so the window goes before the product picker and the settings it was built with.
class FiscalReceiptButtonOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base only returns from the base's own SetUp; this wrapper also
        // stops here, so nothing is seeded or opened without a server.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // The two products differ in being fiscal or not. Both are stored, so picking all of them
        // gives an invoice of two rows, one of which stands in the way of a receipt.
        for (const bool fiscal : {true, false}) {
            TProduct product;
            product.Prop<"name">().SetValue(fiscal ? "Chleb żytni" : "Usługa krojenia");
            product.Prop<"fiscal">().SetValue(fiscal);
            product.Prop<"fiscal_name">().SetValue(fiscal ? "CHLEB ZYTNI" : "");
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(5.0);
            product.Prop<"calc_by">().SetValue(2u);
            product.Prop<"gross_price">().SetValue(Currency::FromScaled(630 * 100));
            // Recalculated last, once the rate, the way of calculating and the gross price are
            // set, because the dependent price follows from them.
            product.RecalculateDependentPrice();
            ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        }
        settings.SellerName = "Piekarnia Łąkowa";
        settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
        settings.SellerNIP = "1234563218";
        settings.SeqNoMode = 2;
        settings.InvoiceMode = 2;
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<TRegularInvoiceWnd>(server.recorder, settings, *pick, nullptr);
        // The owner's factory, its receipt window the recording editor: it saves the receipt made.
        window->IssueFiscalReceipt = [this](Gxdataspace::TRegularInvoice& invoice, QWidget&) -> std::uint32_t {
            // The callback captures only this and writes to members, so it stays valid after the
            // factory call that set it has returned.
            receiptEditor.inspect = [this](Datacore::TBasicDataObject& object) {
                auto& receipt = dynamic_cast<Gxdataspace::TFiscalReceipt&>(object);
                // Counted here, while the receipt filled from the invoice is at hand; the test
                // later expects 1, as one of the two invoice rows has been deleted by then.
                receiptRows = receipt.ActiveRowCount();
                // The receipt is really stored on the server, which the end of the test needs: it
                // loads the receipt by this id and expects a second one to be refused.
                receiptId = ConnectionTest::Seed().Save(receipt);
            };
            const Clientcommons::TFactoryContext context{settings,
                                                         receiptEditor,
                                                         ConnectionTest::Seed().Store(),
                                                         [](Gxdataspace::TCustomer*) {},
                                                         &Gxdataspace::Currencies(),
                                                         0};
            // Cleared before the factory runs, so an id left from elsewhere is not taken for that
            // of this receipt.
            receiptEditor.savedId = 0;
            const std::uint32_t id = Clientcommons::NewFiscalReceipt(&invoice, nullptr, context);
            // When the factory returns 0, the id stored by the callback above is given to the
            // window instead. Both being 0 means that no receipt was made.
            return id != 0 ? id : receiptId;
        };
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    Clientdocuments::TProductsGridFrame& Grid() const { return Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"); }
    // The cast is to a reference, so an object of another type throws std::bad_cast instead of
    // giving a null pointer. The window must already hold a document.
    Gxdataspace::TRegularInvoice& Invoice() const { return dynamic_cast<Gxdataspace::TRegularInvoice&>(*window->Object()); }

    // The receipt button pressed; the boxes it shows answered in order, their texts kept.
    std::vector<QString> PressReceipt(std::initializer_list<QMessageBox::StandardButton> answers)
    {
        // Sized in full before any answer is queued: each queued answer writes its text into one
        // element later, so the vector must not grow and move its elements. Callers that take
        // front() must pass at least one answer.
        std::vector<QString> texts(answers.size());
        std::size_t index = 0;
        for (const QMessageBox::StandardButton answer : answers)
            GuiTest::AnswerModals({GuiTest::PressAndKeep(answer, texts[index++])});
        // The answers are queued before the click because a modal box runs its own event loop and
        // the click does not return until the box is closed.
        QTest::mouseClick(&Part<QPushButton>("BFiscalReceipt"), Qt::LeftButton);
        // Fails when fewer boxes appeared than answers were given, so a check that silently let
        // the invoice through is noticed.
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return texts;
    }

    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TRegularInvoiceWnd> window;
    CommonsTest::TRecordingEditor receiptEditor;
    // 0 until the factory has stored a receipt.
    std::uint32_t receiptId = 0;
    int receiptRows = 0;
};

TEST_F(FiscalReceiptButtonOverKvserver, RefusesInTheOrderOfItsChecksThenIssuesOneReceiptOnly)
{
    TWindowHostEditor host(*window);
    // Only defined here; it runs when NewInvoice below opens the window through the host. Each
    // refusal is provoked on the same invoice, and its cause is removed before the next one is
    // tried.
    host.drive = [&] {
        EXPECT_EQ(GuiTest::WithoutMnemonic(Part<QPushButton>("BFiscalReceipt").text()), QStringLiteral("Paragon..."));
        ASSERT_NO_FATAL_FAILURE(SalesEditorTest::TypePurchaser(
            Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"), QStringLiteral("Zakład Gęśli"),
            QStringLiteral("5260250274")));
        ASSERT_NO_FATAL_FAILURE(SalesEditorTest::PickAllProducts(*pick, Grid(), *window, 2));

        // Internal: refused before the input is checked.
        QComboBox& kind = Part<QComboBox>("CBInvoiceType");
        // Kept to return to the VAT kind afterwards. The combo box works with positions, while
        // RegularInvoiceKindIndex turns a kind code such as 8 into a position.
        const int vat = kind.currentIndex();
        kind.setCurrentIndex(RegularInvoiceKindIndex(8));
        EXPECT_EQ(PressReceipt({QMessageBox::Ok}).front(),
                  QStringLiteral("Nie można skojarzyć z paragonem fiskalnym faktury wewnętrznej."));
        kind.setCurrentIndex(vat);

        // In euro, then with a non-fiscal product: refused after the check, nothing saved.
        Invoice().Header<"base_currency">().SetValue(2u);
        // The non-fiscal row is still in the grid, so getting this message and not the one about
        // products shows that the currency is checked first.
        EXPECT_EQ(PressReceipt({QMessageBox::Ok}).front(),
                  QStringLiteral("Aby wystawić paragon do tej faktury, jej walutą bazową muszą być złote."));
        // With the currency put back, the non-fiscal product is the one obstacle left.
        Invoice().Header<"base_currency">().SetValue(1u);
        EXPECT_EQ(PressReceipt({QMessageBox::Ok}).front(), QStringLiteral("Faktura zawiera produkty niefiskalne."));
        // An id of 0 marks an invoice not stored yet.
        EXPECT_EQ(window->Object()->GetId(), 0u);

        // Fiscal products only: the save is asked first, then the receipt is made from the invoice.
        const int row = SalesEditorTest::RowOf(Grid(), QStringLiteral("Usługa krojenia"));
        ASSERT_GE(row, 0);
        // The row is selected first because the delete button acts on the selection.
        Grid().ListView().Items().Select(Grid().ListView().Items().GetItems(row), 0);
        QTest::mouseClick(&GuiTest::Child<QToolButton>(Grid(), "BDelete"), Qt::LeftButton);
        ASSERT_EQ(Grid().GetItemCount(), 1);
        EXPECT_EQ(PressReceipt({QMessageBox::Yes}).front(),
                  QStringLiteral("Aby wystawić paragon do tej faktury, musi ona zostać najpierw zapisana. Zapisać ją teraz?"));
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before its receipt";
        EXPECT_NE(receiptId, 0u);
        EXPECT_EQ(receiptRows, 1);
        EXPECT_FALSE(Part<QPushButton>("BFiscalReceipt").isEnabled()) << "one receipt per invoice";
        QString refused;
        // Queued before the key is pressed: End jumps to the last kind in the list, and the
        // refusal box opens during that key press.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refused)});
        kind.setFocus();
        QTest::keyClick(&kind, Qt::Key_End);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(refused, QStringLiteral("Nie można skojarzyć z paragonem fiskalnym faktury wewnętrznej."));
        EXPECT_EQ(RegularInvoiceKindAt(kind.currentIndex()), 1u) << "the kind stays VAT";
        // Closes the window without another save; the invoice was stored on Yes, so NewInvoice
        // still returns its id.
        window->reject();
    };
    Gxdataspace::TDocumentType kind = 1;
    const Clientcommons::TFactoryContext context{settings,
                                                 host,
                                                 ConnectionTest::Seed().Store(),
                                                 [](Gxdataspace::TCustomer*) {},
                                                 &Gxdataspace::Currencies(),
                                                 0};
    const std::uint32_t invoiceId = Clientcommons::NewInvoice(kind, false, nullptr, nullptr, context);
    ASSERT_GT(invoiceId, 0u);

    Gxdataspace::TFiscalReceipt receipt;
    receipt.SetId(receiptId);
    ConnectionTest::Seed().Load(receipt);
    // The link is read from the stored receipt, not from the object that the factory filled.
    EXPECT_EQ(receipt.GetFiscalReceiptData()->Prop<"invoice_id">().GetValue(), invoiceId);

    // Opened again, the stored receipt is found and a second one refused.
    QWidget area;
    // Queued before EditObject, which returns only when the window closes. The handler queues the
    // answer to the inner box itself, and Esc then ends the window.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        EXPECT_EQ(PressReceipt({QMessageBox::Ok}).front(), QStringLiteral("Do tej faktury wystawiono już paragon."));
        QTest::keyClick(&Part<QPushButton>("BCancel"), Qt::Key_Escape);
    }});
    window->EditObject(area, invoiceId);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

} // namespace
