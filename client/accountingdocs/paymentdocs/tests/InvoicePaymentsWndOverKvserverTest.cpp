// The invoice payments window between a VAT invoice's window and the cash slip window, against a
// real kvserver on 127.0.0.1: a payment typed for a saved invoice leaves it partly paid on the
// server; a KP for an invoice never saved asks to save it first (No makes nothing) and is stored
// attached to it; a KP of 100,00 and a KW of 30,00 make a payment of 70,00 dated the later day; a
// deleted KP is gone from the server at once; slips deleted together go in one batch post, and
// when the server refuses one of them (another session edits it) the rows of those deleted before
// it go while it and those after it stay; unticking the keep-records box asks before the payments
// go; the window drawn at 100 % and 200 %.
#include "client/accountingdocs/paymentdocs/PaymentDocumentWindows.h"
#include "client/accountingdocs/paymentdocs/PaymentReceiptWnd.h"
#include "client/accountingdocs/paymentdocs/PaymentWnd.h"

#include "client/commons/factories/InvoiceFactory.h"
#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/sales/frames/PaymentsFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/sales/payments/InvoicePaymentsWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/InvoiceWindowHost.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/client/OtherSession.h"
#include "testsupport/client/PartyKeys.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Gxdataspace::TPaymentReceipt;
using Gxdataspace::TRegularInvoice;
using Velmocommons::Currency;
using GuiTest::TypeInto;

// A date as a count of days; the tests write later dates as Day + 2 or Day + 5.
constexpr double Day = 46000;

// Joins the real windows the way the tests need them: the invoice window opens the payments window
// through a callback, and the payments window opens the slip window or a payment dialog. The tests
// work the widgets and then check the stored objects.
class InvoicePaymentsWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp ends only that function; the macro ends this one too,
        // so no window is built without its server.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // The one product in the dictionary: 100,00 net at 23 % gives the 123,00 gross the tests
        // count on, and TypeInvoice expects exactly one record in the pick list.
        ClientTest::SaveNetPricedProduct("Kawa ziarnista", 23.0, Currency::FromDouble(100));
        ClientTest::UseTestSeller(settings);
        // No payment is registered by itself: the test records them.
        for (bool* autoPaid : {&settings.CashAutoPaid, &settings.AccountAutoPaid, &settings.PaidInCashAutoPaid,
                               &settings.AccountSettledAutoPaid, &settings.CompensationAutoPaid,
                               &settings.CashOnDeliveryAutoPaid, &settings.CardAutoPaid, &settings.CheckqueAutoPaid,
                               &settings.CreditAutoPaid, &settings.VoucherAutoPaid, &settings.OnlineAutoPaid, &settings.MobileAutoPaid,
                               &settings.SkipAutoPaid})
            *autoPaid = false;
        settings.SeqNoMode = 2;
        // The order follows the references: the invoice window is given *pick, so pick has to
        // exist first.
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<Clientsales::TRegularInvoiceWnd>(server.recorder, settings, *pick, nullptr);
        slipWindow = std::make_unique<Clientaccountingdocs::TPaymentReceiptWnd>(server.recorder, settings, currencies);
        payments = std::make_unique<Clientsales::TInvoicePaymentsWnd>(server.recorder, settings, simpleDialog,
                                                                      extendedDialog);
        // One editor serves both slip kinds. It reaches slipWindow through this when it is called,
        // so the fixture must outlive the payments window's use of it.
        const auto editSlip = [this](Datacore::TBasicDataObject& slip, QWidget& parent) {
            return Clientaccountingdocs::EditAttachedPaymentDocument(*slipWindow, slip, parent);
        };
        payments->SetDocumentEditor(Gxdataspace::KindCashReceived, editSlip);
        payments->SetDocumentEditor(Gxdataspace::KindCashPaidOut, editSlip);
        window->ShowPaymentsWindow = [this](Gxdataspace::TBasicInvoice& document, Clientsales::TInvoiceBaseWnd& host) {
            return payments->ShowPayments(document, host, host);
        };
    }

    // The form with an owner searches the given widget, as needed for dialogs met during a test;
    // the short form below searches the invoice window, and Pay the payments window.
    template <typename TChild> static TChild& Part(QWidget& owner, const char* name)
    {
        return GuiTest::Child<TChild>(owner, name);
    }
    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    template <typename TChild> TChild& Pay(const char* name) const { return GuiTest::Child<TChild>(*payments, name); }

    // The purchaser and the product picked from the dictionary: 123,00 gross.
    void TypeInvoice()
    {
        auto& purchaser = Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame");
        ASSERT_NO_FATAL_FAILURE(GuiTest::TypeDomesticParty(purchaser, QStringLiteral("Kawiarnia Żuraw"),
                                                           QStringLiteral("ul. Łąkowa 5, 02-495 Warszawa"),
                                                           QStringLiteral("7771234567")));
        // The answer is queued before the click, because the click returns only after the pick
        // list it opens has closed. Return in the list then takes the selected product.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            ASSERT_EQ(pick->Frame().GetRecordCount(), 1);
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(
                              Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"), "BAddFromList"),
                          Qt::LeftButton);
        // Shows that the pick list really opened; had no modal come up, the queued answer would
        // still be waiting.
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }

    // A new VAT invoice in the window, worked by drive.
    std::uint32_t NewVatInvoice(const std::function<void()>& drive)
    {
        // The drive function runs while NewInvoice has the window open, so the test's work is done
        // before this method returns. The result is the saved invoice's id, or 0 when the invoice
        // was discarded.
        SalesEditorTest::TWindowHostEditor host(*window);
        host.drive = drive;
        Gxdataspace::TDocumentType kind = 1;
        const Clientcommons::TFactoryContext context{settings,
                                                     host,
                                                     ConnectionTest::Seed().Store(),
                                                     [](Gxdataspace::TCustomer*) {},
                                                     &Gxdataspace::Currencies(),
                                                     0};
        return Clientcommons::NewInvoice(kind, false, nullptr, nullptr, context);
    }

    void OpenStored(std::uint32_t id)
    {
        // The id comes first, since SetEditMode is passed nothing that tells which invoice to
        // open. The window is then shown and not executed, so the test goes on beside it.
        window->FObjectId = id;
        window->SetEditMode(1);
        window->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }

    // Opens the payments window from the invoice window's settlements menu and works it.
    void WithPayments(const std::function<void()>& work)
    {
        // Remembers whether the modal that came up was the payments window, so that a message box
        // in its place fails the test at the end.
        bool shown = false;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            shown = &modal == payments.get();
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            work();
            // The work may already have closed the window; otherwise OK closes it, as trigger
            // below does not return while it is open.
            if (payments->isVisible())
                QTest::mouseClick(&Pay<QPushButton>("BOK"), Qt::LeftButton);
        }});
        // Triggering the action works without opening its menu, so the button the user would reach
        // it by is checked on its own.
        ASSERT_TRUE(Part<QToolButton>("BSettlements").isVisible());
        ASSERT_FALSE(Part<QPushButton>("BExtras").isVisible());
        window->findChild<QAction*>(QStringLiteral("popPayments"))->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(shown);
        EXPECT_FALSE(payments->isVisible());
    }

    // Replaces the selection by the given rows. The rows must exist, as topLevelItem gives null
    // for others, and they count from the list's present state: after a deletion the later rows
    // have moved up.
    static void SelectRows(QTreeWidget& list, std::initializer_list<int> rows)
    {
        list.setFocus();
        list.clearSelection();
        for (const int row : rows)
            list.topLevelItem(row)->setSelected(true);
    }

    // Loads into a new object, so the checks see what was stored and not what the open window
    // holds in memory.
    static std::unique_ptr<TRegularInvoice> Stored(std::uint32_t id)
    {
        auto loaded = std::make_unique<TRegularInvoice>();
        loaded->SetId(id);
        ConnectionTest::Seed().Load(*loaded);
        return loaded;
    }

    // Members are destroyed from the last to the first: the payments window goes before the slip
    // window and the dialogs it was given, and the invoice window before the pick window it refers
    // to.
    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    Clientdictionaries::TCurrencySelectWnd currencies;
    Clientaccountingdocs::TPaymentWnd simpleDialog{false};
    Clientaccountingdocs::TPaymentWnd extendedDialog{true};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<Clientsales::TRegularInvoiceWnd> window;
    std::unique_ptr<Clientaccountingdocs::TPaymentReceiptWnd> slipWindow;
    std::unique_ptr<Clientsales::TInvoicePaymentsWnd> payments;
};

// Paying 50,50 of 123,00 leaves 72,50 due, checked first in the payments window and then on the
// invoice loaded from the server.
TEST_F(InvoicePaymentsWndOverKvserver, APaymentTypedForASavedInvoiceLeavesItPartlyPaidOnTheServer)
{
    const std::uint32_t id = NewVatInvoice([&] {
        TypeInvoice();
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    });
    ASSERT_GT(id, 0u);
    // With the automatic payments switched off in SetUp, the saved invoice starts with none, so
    // the one counted later is the typed one.
    ASSERT_EQ(Stored(id)->GetPayments()->GetItemCount(), 0);
    OpenStored(id);
    WithPayments([&] {
        EXPECT_TRUE(Pay<QLabel>("LRemainingAmount").text().startsWith(QStringLiteral("Pozostało do zapłaty: 123,00")))
            << Pay<QLabel>("LRemainingAmount").text().toStdString();
        GuiTest::AnswerModals({[&](QWidget& dialog) {
            ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
            auto& amount = Part<QLineEdit>(dialog, "EAmount");
            // A new payment is offered with the whole remaining amount; typing over it makes the
            // payment a partial one.
            EXPECT_EQ(amount.text(), QStringLiteral("123,00"));
            TypeInto(&amount, QStringLiteral("50,50"));
            TypeInto(&Part<QPlainTextEdit>(dialog, "MRemarks"), QStringLiteral("Zaliczka gotówką – Łódź"));
            QTest::mouseClick(&Part<QPushButton>(dialog, "BSave"), Qt::LeftButton);
        }});
        QTest::mouseClick(&Pay<QPushButton>("BAddPayment"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(Pay<Clientsales::TPaymentsFrame>("PaymentsFrame").GetItemCount(), 1);
        // The totals follow the payment at once, although the invoice has not been saved again.
        EXPECT_TRUE(Pay<QLabel>("LPaidAmount").text().startsWith(QStringLiteral("Zapłacono: 50,50")));
        EXPECT_TRUE(Pay<QLabel>("LRemainingAmount").text().startsWith(QStringLiteral("Pozostało do zapłaty: 72,50")));
        EXPECT_TRUE(Pay<QCheckBox>("CBStorePaymentInformation").isChecked());
        EXPECT_TRUE(GuiTest::TextsWhole(*payments));
        EXPECT_TRUE(GuiTest::AmountsAlignedRight(*payments));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*payments, QStringLiteral("InvoicePaymentsWnd")));
    });
    // Closing the payments window has changed only the invoice held by its window. This save is
    // what takes the payment to the server.
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    ASSERT_FALSE(window->isVisible());
    const std::unique_ptr<TRegularInvoice> stored = Stored(id);
    const Gxdataspace::TInvoicePaymentsList& paid = *stored->GetPayments();
    ASSERT_EQ(paid.GetItemCount(), 1);
    EXPECT_EQ(paid.GetItem(0)->Prop<"amount">().GetValue(), Currency::FromDouble(50.5));
    // The Polish letters and the dash show that the remark comes through the dialog and the server
    // unchanged.
    EXPECT_EQ(paid.GetItem(0)->Prop<"remarks">().GetValue(), "Zaliczka gotówką – Łódź");
    EXPECT_EQ(paid.GetPaidAmount(), Currency::FromDouble(50.5));
    EXPECT_EQ(paid.GetAmountDue(), Currency::FromDouble(72.5));
    EXPECT_TRUE(stored->GetBasicInvoiceData()->Prop<"store_payment_information">().GetValue());
}

// A new invoice shows its payment state as soon as a payment is entered, before its first save.
TEST_F(InvoicePaymentsWndOverKvserver, ANewInvoiceShowsItsPaymentStateOnceAPaymentIsEntered)
{
    // The expected 0 is NewInvoice's answer for an invoice that was discarded: the payment state
    // has to show without anything being saved.
    EXPECT_EQ(NewVatInvoice([&] {
                  TypeInvoice();
                  const QLabel& state = Part<QLabel>("LPaymentState");
                  EXPECT_FALSE(state.isVisible()) << "nothing paid yet";
                  WithPayments([&] {
                      GuiTest::AnswerModals({[&](QWidget& dialog) {
                          ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
                          TypeInto(&Part<QLineEdit>(dialog, "EAmount"), QStringLiteral("50,50"));
                          QTest::mouseClick(&Part<QPushButton>(dialog, "BSave"), Qt::LeftButton);
                      }});
                      QTest::mouseClick(&Pay<QPushButton>("BAddPayment"), Qt::LeftButton);
                      EXPECT_TRUE(GuiTest::AllModalsAnswered());
                  });
                  EXPECT_TRUE(state.isVisible());
                  // 123,00 less the typed 50,50. The label must be brought up to date when the
                  // payments window closes, as nothing else happens in between.
                  EXPECT_EQ(state.text(), QStringLiteral("Zapłacono częściowo, do zapłaty: 72,50"));
                  // Closing with typed input asks first, so the answer is queued before reject.
                  GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
                  window->reject();
                  EXPECT_TRUE(GuiTest::AllModalsAnswered());
              }),
              0u);
}

// Answers the same question twice, first No and then Yes, to show that a refusal leaves no trace
// and that the slip can still be made afterwards.
TEST_F(InvoicePaymentsWndOverKvserver, AKpForAnInvoiceNeverSavedAsksToSaveItAndIsStoredAttached)
{
    std::string number;
    const std::uint32_t id = NewVatInvoice([&] {
        TypeInvoice();
        WithPayments([&] {
            QString question;
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
            QTest::mouseClick(&Pay<QPushButton>("BAddKP"), Qt::LeftButton);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            EXPECT_TRUE(question.startsWith(QStringLiteral("Aby utworzyć potwierdzenie wpłaty"))) << question.toStdString();
            // After No the invoice has no id, the list has no row and the invoice holds no slip,
            // so nothing half made is left in the window or in memory.
            EXPECT_EQ(window->Object()->GetId(), 0u);
            EXPECT_EQ(Pay<QTreeWidget>("PaymentReceiptsList").topLevelItemCount(), 0);
            EXPECT_EQ(dynamic_cast<TRegularInvoice&>(*window->Object()).GetPaymentReceipts()->GetItemCount(), 0);

            // Two modals follow one click, and the answers are used in this order: Yes to saving
            // the invoice, then the slip window itself.
            GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), [&](QWidget& slip) {
                                       ASSERT_TRUE(GuiTest::ActivateWindow(slip));
                                       // Read while the slip is open, when the invoice is already
                                       // saved, so the label is compared with the number the
                                       // invoice was saved under.
                                       number = dynamic_cast<TRegularInvoice&>(*window->Object())
                                                    .Header<"serial_no">()
                                                    .GetValue();
                                       EXPECT_EQ(Part<QLabel>(slip, "LAttachedTo").text(),
                                                 QStringLiteral("Dołączony do: ") + QString::fromStdString(number));
                                       // The new slip is offered with the invoice's full 123,00.
                                       EXPECT_EQ(Part<QLineEdit>(slip, "EAmount").text(), QStringLiteral("123,00"));
                                       QTest::mouseClick(&Part<QPushButton>(slip, "BSave"), Qt::LeftButton);
                                   }});
            QTest::mouseClick(&Pay<QPushButton>("BAddKP"), Qt::LeftButton);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            EXPECT_GT(window->Object()->GetId(), 0u);
            ASSERT_EQ(Pay<QTreeWidget>("PaymentReceiptsList").topLevelItemCount(), 1);
            EXPECT_EQ(Pay<QTreeWidget>("PaymentReceiptsList").topLevelItem(0)->text(2), QStringLiteral("123,00"));
        });
        // Saved for the slip during the showing: Discard closes as saved.
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    });
    // The id is set although the window was left by Cancel, because the invoice had been saved for
    // the slip.
    ASSERT_GT(id, 0u);
    const std::unique_ptr<TRegularInvoice> stored = Stored(id);
    ASSERT_EQ(stored->GetPaymentReceipts()->GetItemCount(), 1);
    const TPaymentReceipt& kp = *stored->GetPaymentReceipts()->GetItem(0);
    EXPECT_EQ(kp.Header<"document_type">().GetValue(), Gxdataspace::KindCashReceived);
    EXPECT_EQ(kp.GetAmount(), Currency::FromDouble(123));
    EXPECT_FALSE(kp.Header<"serial_no">().GetValue().empty());
    // The slip is numbered on its own and does not repeat the invoice's number.
    EXPECT_NE(kp.Header<"serial_no">().GetValue(), number);
}

// The balance is 100,00 received less 30,00 paid out, so 70,00. The payment is then left unsaved
// while the KP is deleted, which shows that one waits for the invoice's save and the other does
// not.
TEST_F(InvoicePaymentsWndOverKvserver, AKpAndAKwMakeOnePaymentOfTheirBalanceAndADeletedKpLeavesTheServer)
{
    TRegularInvoice invoice;
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("FV/3/2026");
    // Later than both slips, so the expected payment date of Day + 2 cannot have come from the
    // invoice.
    invoice.Header<"date_of_issue">().SetValue(Day + 5);
    invoice.GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(true);
    for (const auto& [slip, amount, date, number] :
         {std::tuple{invoice.AddKp(), 100.0, Day, "KP/1/2026"}, std::tuple{invoice.AddKw(), 30.0, Day + 2, "KW/1/2026"}}) {
        auto& receipt = dynamic_cast<TPaymentReceipt&>(*slip);
        // Switched off so that each slip goes by the amount set here and not by the invoice's.
        receipt.GetPaymentDocumentData()->Prop<"amount_from_parent">().SetValue(false);
        receipt.SetAmount(Currency::FromDouble(amount));
        receipt.Header<"date_of_issue">().SetValue(date);
        receipt.Header<"serial_no">().SetValue(number);
        // The remarks repeat the number, so the joined text KP/1/2026;KW/1/2026 shows which slips
        // went into the payment and in what order.
        receipt.Header<"remarks">().SetValue(number);
    }
    const std::uint32_t id = ConnectionTest::Seed().Save(invoice);
    ASSERT_GT(id, 0u);
    // Taken while the KP still exists, for the question to the server after its deletion. It is
    // item 0 because it was added first.
    const std::uint32_t kpId = Stored(id)->GetPaymentReceipts()->GetItem(0)->GetId();
    ASSERT_GT(kpId, 0u);
    OpenStored(id);
    WithPayments([&] {
        // The slips are on the second tab, which has to be in front before its list and buttons
        // can be clicked.
        QTest::mouseClick(Pay<QTabWidget>("PageControl").tabBar(), Qt::LeftButton, {},
                          Pay<QTabWidget>("PageControl").tabBar()->tabRect(1).center());
        auto& receipts = Pay<QTreeWidget>("PaymentReceiptsList");
        ASSERT_EQ(receipts.topLevelItemCount(), 2);
        // A KW is listed with a minus, as money paid out, though its amount was set as 30.
        EXPECT_EQ(receipts.topLevelItem(1)->text(3), QStringLiteral("-30,00"));
        SelectRows(receipts, {0, 1});
        // Editing takes a single slip, so two selected rows disable the button while a payment can
        // still be made from both.
        EXPECT_FALSE(Pay<QPushButton>("BEditPaymentReceipt").isEnabled());
        GuiTest::AnswerModals({[&](QWidget& dialog) {
            ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
            EXPECT_EQ(Part<QLineEdit>(dialog, "EAmount").text(), QStringLiteral("70,00"));
            // The later of the two slip dates, Day and Day + 2.
            EXPECT_EQ(Part<Velmocommons::TTDateFrame>(dialog, "DateFrame").GetDate(), Day + 2);
            EXPECT_EQ(Part<QPlainTextEdit>(dialog, "MRemarks").toPlainText(), QStringLiteral("KP/1/2026;KW/1/2026"));
            // Return has to save as the dialog's default button does; the payment counted below
            // shows that it did.
            QTest::keyClick(&dialog, Qt::Key_Return);
        }});
        QTest::mouseClick(&Pay<QPushButton>("BCreatePaymentFromPaymentReceipt"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(Pay<Clientsales::TPaymentsFrame>("PaymentsFrame").GetItemCount(), 1);
        EXPECT_TRUE(GuiTest::SaveScreenshots(*payments, QStringLiteral("InvoicePaymentsWndDocuments")));

        SelectRows(receipts, {0});
        QString question;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, question)});
        QTest::mouseClick(&Pay<QPushButton>("BDeletePaymentReceipt"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(question.contains(QStringLiteral("nie można cofnąć"))) << question.toStdString();
        ASSERT_EQ(receipts.topLevelItemCount(), 1);
        EXPECT_EQ(receipts.topLevelItem(0)->text(0), QStringLiteral("KW/1/2026"));
        // Asks the server while the payments window is still open, before the invoice could be
        // saved.
        Clientcommons::TObjectStore store(server.recorder);
        EXPECT_FALSE(store.Exists(TPaymentReceipt::TypeId, kpId)) << "deleted at once";
    });
    // Closed unsaved: the KP stays deleted, the payment was never stored.
    window->reject();
    const std::unique_ptr<TRegularInvoice> stored = Stored(id);
    ASSERT_EQ(stored->GetPaymentReceipts()->GetItemCount(), 1);
    EXPECT_EQ(stored->GetPaymentReceipts()->GetItem(0)->Header<"serial_no">().GetValue(), "KW/1/2026");
    // The payment made from the slips was held by the window alone and is lost with it.
    EXPECT_EQ(stored->GetPayments()->GetItemCount(), 0);
}

// The refused slip is the middle one of three, so the test can tell apart what happens to the slip
// before it and to the one after it.
TEST_F(InvoicePaymentsWndOverKvserver, SlipsDeletedTogetherGoInOnePostAndARefusedOneStaysWithThoseAfterIt)
{
    TRegularInvoice invoice;
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("FV/4/2026");
    invoice.Header<"date_of_issue">().SetValue(Day + 5);
    for (const auto& [slip, number] :
         {std::pair{invoice.AddKp(), "KP/1/2026"}, std::pair{invoice.AddKp(), "KP/2/2026"},
          std::pair{invoice.AddKw(), "KW/1/2026"}}) {
        auto& receipt = dynamic_cast<TPaymentReceipt&>(*slip);
        receipt.SetAmount(Currency::FromDouble(10));
        receipt.Header<"date_of_issue">().SetValue(Day);
        receipt.Header<"serial_no">().SetValue(number);
    }
    const std::uint32_t id = ConnectionTest::Seed().Save(invoice);
    ASSERT_GT(id, 0u);
    // The ids stand in the order the slips were added: slips[0] and slips[1] are the KPs and
    // slips[2] is the KW.
    std::vector<std::uint32_t> slips;
    const std::unique_ptr<TRegularInvoice> saved = Stored(id);
    for (int i = 0; i < saved->GetPaymentReceipts()->GetItemCount(); ++i)
        slips.push_back(saved->GetPaymentReceipts()->GetItem(i)->GetId());
    ASSERT_EQ(slips.size(), 3u);
    ClientTest::TOtherSession other(server.FServer.Port());
    ASSERT_TRUE(other.Ready());
    // A second session holds KP/2/2026 open for editing, which makes the server refuse its
    // deletion.
    other.Edit<TPaymentReceipt>(slips[1]);

    // Each post: the number of requests it carried (1 alone).
    std::vector<std::size_t> posts;
    server.connection.Client().SetOnBeforeRequest(
        [&](Network::TDatabaseClient& client, const Datacore::TRequest&, bool&) {
            posts.push_back(client.BatchMode() ? client.BatchQueue().size() : 1);
        });
    OpenStored(id);
    WithPayments([&] {
        QTest::mouseClick(Pay<QTabWidget>("PageControl").tabBar(), Qt::LeftButton, {},
                          Pay<QTabWidget>("PageControl").tabBar()->tabRect(1).center());
        auto& receipts = Pay<QTreeWidget>("PaymentReceiptsList");
        ASSERT_EQ(receipts.topLevelItemCount(), 3);
        ASSERT_EQ(receipts.topLevelItem(1)->text(0), QStringLiteral("KP/2/2026"));
        SelectRows(receipts, {0, 1, 2});
        // Opening the two windows may already have sent requests; from here on the first entry is
        // the deletion.
        posts.clear();
        QString refusal;
        // One click brings two messages: the question before deleting and then the refusal, whose
        // text is kept.
        GuiTest::AnswerModals(
            {GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        QTest::mouseClick(&Pay<QPushButton>("BDeletePaymentReceipt"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(refusal.contains(QStringLiteral("Obiekt jest już w użyciu."))) << refusal.toStdString();
        ASSERT_FALSE(posts.empty());
        // Looks at the first post alone; what the window sends after the refusal is not counted.
        EXPECT_EQ(posts.front(), 3u) << "the three deletes in one post";
        // KP/1/2026 is gone, KP/2/2026 was refused, and KW/1/2026 stays although no other session
        // holds it, because it came after the refused one.
        ASSERT_EQ(receipts.topLevelItemCount(), 2);
        EXPECT_EQ(receipts.topLevelItem(0)->text(0), QStringLiteral("KP/2/2026"));
        EXPECT_EQ(receipts.topLevelItem(1)->text(0), QStringLiteral("KW/1/2026"));
    });
    // The hook refers to the local posts, so it is taken off before the test ends and that vector
    // is gone.
    server.connection.Client().SetOnBeforeRequest({});
    window->reject();
    Clientcommons::TObjectStore store(server.recorder);
    // The server must agree with the list: only the first slip was deleted.
    EXPECT_FALSE(store.Exists(TPaymentReceipt::TypeId, slips[0]));
    EXPECT_TRUE(store.Exists(TPaymentReceipt::TypeId, slips[1]));
    EXPECT_TRUE(store.Exists(TPaymentReceipt::TypeId, slips[2]));
}

TEST_F(InvoicePaymentsWndOverKvserver, UntickingTheKeepRecordsBoxAsksBeforeThePaymentsGo)
{
    TRegularInvoice invoice;
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("FV/4/2026");
    invoice.GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(true);
    Gxdataspace::TPayment& payment = *invoice.GetPayments()->AddNew();
    // Marks the payment as new for the save that seeds it; the count of 1 read back below shows
    // that it was stored.
    payment.SetInserted(true);
    payment.Prop<"amount">().SetValue(Currency::FromDouble(20));
    const std::uint32_t id = ConnectionTest::Seed().Save(invoice);
    ASSERT_GT(id, 0u);
    ASSERT_EQ(Stored(id)->GetPayments()->GetItemCount(), 1);
    OpenStored(id);
    WithPayments([&] {
        auto& keep = Pay<QCheckBox>("CBStorePaymentInformation");
        auto& frame = Pay<Clientsales::TPaymentsFrame>("PaymentsFrame");
        EXPECT_TRUE(keep.isChecked());
        EXPECT_EQ(frame.GetItemCount(), 1);
        // Space goes to the widget with the focus, so the box needs it before the key presses that
        // follow.
        keep.setFocus();
        QString question;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        QTest::keyClick(&keep, Qt::Key_Space);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(question.startsWith(QStringLiteral("Odznaczenie opcji"))) << question.toStdString();
        // No puts the tick back and keeps the payment listed; the box had already been switched by
        // the key when the question came.
        EXPECT_TRUE(keep.isChecked());
        EXPECT_EQ(frame.GetItemCount(), 1);
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        QTest::keyClick(&keep, Qt::Key_Space);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(keep.isChecked());
        EXPECT_EQ(frame.GetItemCount(), 0);
        // Without payment records none can be added, so the button follows the box.
        EXPECT_FALSE(Pay<QPushButton>("BAddPayment").isEnabled());
        // With nothing listed, unticking again after a tick asks nothing.
        QTest::keyClick(&keep, Qt::Key_Space);
        EXPECT_TRUE(keep.isChecked());
        EXPECT_TRUE(Pay<QPushButton>("BAddPayment").isEnabled());
        // No answer is queued for this key press, so the box has to go off without a question.
        QTest::keyClick(&keep, Qt::Key_Space);
        EXPECT_FALSE(keep.isChecked());
    });
    // The stored payment is marked for deletion with the invoice's next save.
    const auto& edited = dynamic_cast<const TRegularInvoice&>(*window->Object());
    EXPECT_FALSE(edited.GetBasicInvoiceData()->Prop<"store_payment_information">().GetValue());
    // The payment remains in the invoice's list marked as deleted, while the frame shows no row.
    // The paid amount passes over it and is zero instead of 20,00.
    ASSERT_EQ(edited.GetPayments()->GetItemCount(), 1);
    EXPECT_TRUE(edited.GetPayments()->GetItem(0)->IsDeleted());
    EXPECT_EQ(edited.GetPayments()->GetPaidAmount(), Currency());
    window->reject();
}

} // namespace
