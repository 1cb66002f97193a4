// The follow-ups of a new invoice's first save against a real kvserver on 127.0.0.1: a VAT invoice
// paid in cash, typed key by key, is stored with its full payment dated the sale date and a KP of
// the same amount with the first KP number; a refused insert leaves no transfer form or payment in
// the document, and the save that follows stores each once; the invoice and its follow-ups reach
// the server through the window's connection alone. With "pomiń" the automatic full payment of
// the first save follows the gross that a later edit raises, and the window says it is paid.
#include "client/commons/factories/InvoiceFactory.h"
#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "client/numbering/SerialNoFrame.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/protocol/Actions.h"
#include "testsupport/client/DataCoreAside.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/InvoiceWindowHost.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/client/PartyKeys.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;
using Gxdataspace::TRegularInvoice;
using SalesEditorTest::TWindowHostEditor;
using Velmocommons::Currency;
using GuiTest::TypeInto;

// Payment modes as GetPaymentMode reports them; TypeInvoice steps through the combo box until one
// of them is reached.
constexpr std::uint32_t PaidInCash = 2;
constexpr std::uint32_t Skip = 7;

// The fixture prepares one product, a seller and the settings for automatic follow-ups. A test
// then adjusts the settings, puts its key presses into host.drive and calls NewVatInvoice, which
// runs them while the window is open.
class InvoiceFollowUpsOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // All expected amounts come from this product: 100 net at 23 % is 123 gross for one row
        // and 246 for two.
        ClientTest::SaveNetPricedProduct("Kawa ziarnista", 23.0, Currency::FromDouble(100));
        ClientTest::UseTestSeller(settings);
        settings.CashAutoPaid = false;
        // Makes the invoice paid in cash count as paid at its first save; the KP comes from the
        // option below.
        settings.PaidInCashAutoPaid = true;
        settings.PaymentReceiptAutoCreate = true;
        settings.PaymentReceiptAutoCreateOption = 1;
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        // Tests change the settings after this line and before the invoice is opened, so they rely
        // on the window not taking a fixed copy of them here.
        window = std::make_unique<TRegularInvoiceWnd>(server.recorder, settings, *pick, nullptr);
    }

    // Returns the id of the stored invoice, and only after the window has closed. host.drive must
    // therefore be set before the call and must close the window itself.
    std::uint32_t NewVatInvoice(TWindowHostEditor& host)
    {
        Gxdataspace::TDocumentType kind = 1;
        const Clientcommons::TFactoryContext context{settings,
                                                     host,
                                                     ConnectionTest::Seed().Store(),
                                                     [](Gxdataspace::TCustomer*) {},
                                                     &Gxdataspace::Currencies(),
                                                     0};
        return Clientcommons::NewInvoice(kind, false, nullptr, nullptr, context);
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }

    // The purchaser, the payment mode chosen by keys and the product picked from the dictionary.
    void TypeInvoice(std::uint32_t mode = PaidInCash)
    {
        auto& purchaser = Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame");
        // The wrapper is needed because a failed ASSERT in the helper returns only from the
        // helper; without it the keys would go on into a half-filled window.
        ASSERT_NO_FATAL_FAILURE(GuiTest::TypeDomesticParty(purchaser, QStringLiteral("Kawiarnia Żuraw"),
                                                           QStringLiteral("ul. Łąkowa 5, 02-495 Warszawa"),
                                                           QStringLiteral("7771234567")));
        Clientdocuments::TPaymentTermsFrame& terms = Part<Clientdocuments::TPaymentTermsFrame>("PaymentTermsFrame");
        GuiTest::Child<QComboBox>(terms, "CBPaymentMode").setFocus();
        // Home gives a known starting point, so that stepping down alone can reach any mode
        // whatever was selected before.
        QTest::keyClick(&GuiTest::Child<QComboBox>(terms, "CBPaymentMode"), Qt::Key_Home);
        // The limit of 13 steps ends the loop when the mode is not in the list, since Down on the
        // last entry changes nothing; the assertion after it then reports the mode.
        for (int step = 0; step < 13 && terms.GetPaymentMode() != mode; ++step)
            QTest::keyClick(&GuiTest::Child<QComboBox>(terms, "CBPaymentMode"), Qt::Key_Down);
        ASSERT_EQ(terms.GetPaymentMode(), mode);
        ASSERT_NO_FATAL_FAILURE(AddTheProduct());
    }

    // The product picked from the dictionary: one row more.
    void AddTheProduct()
    {
        // Queued before the button is clicked, because the click returns only after the modal
        // picker has closed.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // One product is stored, so selecting everything adds exactly one row.
            ASSERT_EQ(pick->Frame().GetRecordCount(), 1);
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(
            &GuiTest::Child<QPushButton>(Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"), "BAddFromList"),
            Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The picker took the activation; the window needs it back before it is given further
        // keys.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }

    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TRegularInvoiceWnd> window;
};

TEST_F(InvoiceFollowUpsOverKvserver, AnInvoicePaidInCashIsStoredPaidWithANumberedKp)
{
    // Automatic numbering, which the KP needs: the test with manual numbering below ends with no
    // KP at all.
    settings.SeqNoMode = 2;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeInvoice();
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        // The window closes only on a successful save, so this fails when a message or a refusal
        // kept it open.
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewVatInvoice(host);
    ASSERT_GT(id, 0u);

    TRegularInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    EXPECT_EQ(loaded.GetGrossTotal(), Currency::FromDouble(123));
    const Gxdataspace::TInvoicePaymentsList& payments = *loaded.GetPayments();
    ASSERT_EQ(payments.GetItemCount(), 1);
    EXPECT_EQ(payments.GetItem(0)->Prop<"amount">().GetValue(), Currency::FromDouble(123));
    EXPECT_EQ(payments.GetItem(0)->Prop<"date">().GetValue(),
              loaded.GetSaleDocumentData()->Prop<"date_of_sale">().GetValue());
    // Paid in full.
    EXPECT_EQ(payments.GetAmountDue(), Currency());
    // Asserted, not expected, because the next line reads the first item.
    ASSERT_EQ(loaded.GetPaymentReceipts()->GetItemCount(), 1);
    const auto& kp = *loaded.GetPaymentReceipts()->GetItem(0);
    EXPECT_EQ(kp.Header<"document_type">().GetValue(), Gxdataspace::KindCashReceived);
    EXPECT_EQ(kp.GetAmount(), Currency::FromDouble(123));
    EXPECT_FALSE(kp.GetPaymentDocumentData()->Prop<"amount_from_parent">().GetValue());
    // The KP refers to its invoice by carrying the invoice number in this field.
    EXPECT_EQ(kp.Header<"agreement">().GetValue(), loaded.Header<"serial_no">().GetValue());
    const Companysettings::TSeqNoTemplate& numbering = *settings.SeqNoTemplates().FindByType(Gxdataspace::KindCashReceived);
    // The prefix and suffix may depend on the date, so they are translated with the date stored in
    // the KP and not with the current one.
    const double kpDate = kp.Header<"date_of_issue">().GetValue();
    const std::string prefix = Companysettings::TSeqNoTemplates::TranslateSeqNoTemplate(numbering.Prefix, kpDate);
    const std::string suffix = Companysettings::TSeqNoTemplates::TranslateSeqNoTemplate(numbering.Suffix, kpDate);
    const std::string number = kp.Header<"serial_no">().GetValue();
    EXPECT_TRUE(Companysettings::TSeqNoTemplates::SeqNoMatchesTemplate(number, prefix, suffix)) << number;
    // The counter is what remains between prefix and suffix; 1 means the first KP of its
    // numbering.
    EXPECT_EQ(Companysettings::TSeqNoTemplates::GetSeqNoCounter(number, prefix, suffix), 1) << number;
}

TEST_F(InvoiceFollowUpsOverKvserver, ARefusedInsertLeavesNoFollowUpAndTheNextSaveStoresEachOnce)
{
    TRegularInvoice taken;
    // An invoice with only a kind and a number is enough to occupy FV/7/2024 on the server.
    taken.Header<"document_type">().SetValue(1u);
    taken.Header<"serial_no">().SetValue("FV/7/2024");
    ASSERT_GT(ConnectionTest::Seed().Save(taken), 0u);
    // Manual numbering, so that the test can type a number already taken and provoke the refusal.
    settings.SeqNoMode = 0;
    settings.RemittanceAutoCreate = true;
    settings.RemittanceAutoCreateOption = 4;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeInvoice();
        TypeInto(&GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"), QStringLiteral("FV/7/2024"));
        QString refusal;
        // The refusal's wording is left open; the test needs only that a message with some text
        // was shown.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(refusal.isEmpty());
        ASSERT_TRUE(window->isVisible());
        // The document still being edited is examined, not a stored one: follow-ups left in it by
        // the refused save could be stored twice by the next one.
        auto& edited = dynamic_cast<TRegularInvoice&>(*window->Object());
        EXPECT_EQ(edited.GetRemittanceForms()->GetItemCount(), 0);
        EXPECT_EQ(edited.GetPayments()->GetItemCount(), 0);
        EXPECT_EQ(edited.GetPaymentReceipts()->GetItemCount(), 0);
        // Only the number is corrected. Everything else typed must have survived the refusal for
        // this save to succeed.
        TypeInto(&GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"), QStringLiteral("FV/8/2024"));
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewVatInvoice(host);
    ASSERT_GT(id, 0u);
    TRegularInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    // One of each after two presses of Save shows that the refused attempt left nothing behind.
    EXPECT_EQ(loaded.GetRemittanceForms()->GetItemCount(), 1);
    ASSERT_EQ(loaded.GetPayments()->GetItemCount(), 1);
    EXPECT_EQ(loaded.GetPayments()->GetItem(0)->Prop<"amount">().GetValue(), Currency::FromDouble(123));
    // Manual numbering makes no KP.
    EXPECT_EQ(loaded.GetPaymentReceipts()->GetItemCount(), 0);
}

// The data core's own connection is stood in for while Save runs: a request sent around the
// window's connection would land there, and the save would fail on its empty replies.
TEST_F(InvoiceFollowUpsOverKvserver, ANewInvoiceAndItsFollowUpsGoThroughTheWindowsConnection)
{
    settings.SeqNoMode = 2;
    settings.RemittanceAutoCreate = true;
    settings.RemittanceAutoCreateOption = 4;
    std::size_t around = 0;
    std::vector<Datacore::TRequest> sent;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        TypeInvoice();
        // Marks where the save begins in the record, so that requests sent while the window was
        // opened and filled are not counted.
        const std::size_t before = server.recorder.requests.size();
        {
            const ClientTest::TDataCoreAside aside;
            QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
            around = aside.client.posts.size();
        }
        EXPECT_FALSE(window->isVisible());
        // Copies only the requests sent from the mark onwards; later loads add to the same record
        // and would otherwise be mixed in.
        sent.assign(server.recorder.requests.begin() + static_cast<std::ptrdiff_t>(before),
                    server.recorder.requests.end());
    };
    const std::uint32_t id = NewVatInvoice(host);
    ASSERT_GT(id, 0u);
    EXPECT_EQ(around, 0u) << "posts went around the window's connection";
    // A request counts when both its action and its object type match. The fields are text, so the
    // numeric codes are turned into text for the comparison.
    const auto inserts = std::ranges::count_if(sent, [](const Datacore::TRequest& request) {
        return ClientTest::TLoggedInKvServer::Field(request, "action") == std::to_string(Protocol::ActionInsertObject) &&
               ClientTest::TLoggedInKvServer::Field(request, "objecttype") == std::to_string(TRegularInvoice::TypeId);
    });
    // Exactly one insert of an invoice: the follow-ups must not cause the invoice to be inserted
    // again.
    EXPECT_EQ(inserts, 1);

    TRegularInvoice loaded;
    loaded.SetId(id);
    Clientcommons::TObjectStore(server.recorder).Load(loaded, Clientcommons::TLoadMode::Read);
    EXPECT_EQ(loaded.GetRemittanceForms()->GetItemCount(), 1);
    ASSERT_EQ(loaded.GetPayments()->GetItemCount(), 1);
    EXPECT_EQ(loaded.GetPayments()->GetItem(0)->Prop<"amount">().GetValue(), Currency::FromDouble(123));
    ASSERT_EQ(loaded.GetPaymentReceipts()->GetItemCount(), 1);
    EXPECT_EQ(loaded.GetPaymentReceipts()->GetItem(0)->GetAmount(), Currency::FromDouble(123));
}

TEST_F(InvoiceFollowUpsOverKvserver, TheAutomaticPaymentFollowsARaisedGross)
{
    // Guards the premise: the test relies on this default and does not set it, so a changed
    // default is reported here and not as a missing payment.
    ASSERT_TRUE(settings.SkipAutoPaid) << "the default";
    settings.SeqNoMode = 2;
    TWindowHostEditor host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeInvoice(Skip));
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewVatInvoice(host);
    ASSERT_GT(id, 0u);
    // Loads the invoice anew at each call, so the comparison after the second save cannot see
    // values from the first.
    const auto storedPayments = [id] {
        TRegularInvoice loaded;
        loaded.SetId(id);
        ConnectionTest::Seed().Load(loaded);
        std::vector<Currency> amounts;
        // The loop ends when GetVisibleItem returns null past the last visible payment.
        for (int index = 0; const Gxdataspace::TPayment* payment = loaded.GetPayments()->GetVisibleItem(index); ++index)
            amounts.push_back(payment->Prop<"amount">().GetValue());
        // Gross and amounts are returned together, so one comparison checks the total, the number
        // of payments and each amount.
        return std::pair(loaded.GetGrossTotal(), amounts);
    };
    EXPECT_EQ(storedPayments(), std::pair(Currency::FromDouble(123), std::vector{Currency::FromDouble(123)}));

    // Opened again by its id: paid; a second row raises the gross and Save moves the payment along.
    const QLabel& state = Part<QLabel>("LPaymentState");
    // The id makes the window load the stored invoice in LoadSaved mode; the drive is replaced
    // because the first one would type a new invoice again.
    window->FObjectId = id;
    host.drive = [&] {
        EXPECT_TRUE(state.isVisible());
        EXPECT_EQ(state.text(), QStringLiteral("Zapłacono"));
        ASSERT_NO_FATAL_FAILURE(AddTheProduct());
        // The state follows the edit at once: the second row is not paid yet.
        EXPECT_EQ(state.text(), QStringLiteral("Zapłacono częściowo, do zapłaty: 123,00"));
        // Until this save the payment is still 123 against a gross of 246, which leaves the 123,00
        // shown as due.
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    TRegularInvoice reopened;
    EXPECT_TRUE(host.EditModal(reopened, Clientcommons::TEditMode::LoadSaved));
    // The label belongs to the window, which outlives its closing, so the state reached by the
    // save can still be read.
    EXPECT_EQ(state.text(), QStringLiteral("Zapłacono"));
    // The one payment has grown to 246; a second payment of 123 beside the first would also settle
    // the invoice but fails here.
    EXPECT_EQ(storedPayments(), std::pair(Currency::FromDouble(246), std::vector{Currency::FromDouble(246)}));
}

} // namespace
