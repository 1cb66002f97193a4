// The payments window of a stored VAT invoice, the invoice opened from the invoices list that the
// main window's command shows, driven by keys only over a real kvserver: the payment just saved is
// the current and selected row, Space drops and takes a row, and a KP made of the selected payment
// is stored attached to the invoice; unticking "Przechowuj informacje o wpłatach" asks with No the
// default, so that Enter keeps the payments.
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"

#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/sales/payments/InvoicePaymentsWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace PaymentsByKeys {
namespace {

using namespace WindowsOverKvserver;
using KeySteps::Press;
using Velmocommons::Currency;

#define TAB_TO(target) ASSERT_TRUE(GuiTest::TabTo(target))

// A closed dialog gives the focus back as its window becomes active again.
testing::AssertionResult FocusCameBack()
{
    if (QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no control has the focus";
}

class PaymentsByKeysOverKvserver : public TWindowsOverKvserver
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TWindowsOverKvserver::SetUp());
        Companysettings::TMySettings& settings = startup->Settings();
        settings.SeqNoMode = 2;
        ClientTest::UseTestSeller(settings);
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    }

    // A VAT invoice of 123,00 gross for a purchaser, with the payments paid.
    std::uint32_t StoreInvoice(std::initializer_list<double> paid)
    {
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue("FV/7/2026");
        invoice.Header<"document_type">().SetValue(Protocol::Code(Protocol::TDocumentKind::Vat));
        invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        invoice.Header<"base_currency">().SetValue(1u);
        invoice.GetPurchaser()->Prop<"name">().SetValue("Kawiarnia „Żuraw”");
        invoice.GetPurchaser()->Prop<"address">().SetValue("ul. Łąkowa 5, 02-495 Warszawa");
        invoice.GetPurchaser()->Prop<"nip">().SetValue("7251801126");
        GxdataspaceTest::AddRow(*invoice.GetRecords(), {.priceGrosze = 10000, .rate = 23, .name = "Przegląd"})
            ->SetInserted(true);
        invoice.GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(true);
        for (const double amount : paid) {
            Gxdataspace::TPayment& payment = *invoice.GetPayments()->AddNew();
            payment.SetInserted(true);
            payment.Prop<"date">().SetValue(std::floor(Velmocommons::Now()));
            payment.Prop<"amount">().SetValue(Currency::FromDouble(amount));
        }
        return seed.Save(invoice);
    }

    // The invoice opened from the list by Enter, its payments window from the settlements button's
    // menu by Space, Down and Enter; work runs in it, then OK by Space, and the invoice closes
    // discarding what was typed.
    void InPayments(const std::function<void(Clientsales::TInvoicePaymentsWnd& payments)>& work)
    {
        bool worked = false;
        GuiTest::AnswerModals({[&](QWidget& invoice) {
            const GuiTest::TClosedAtEnd closer(invoice);
            ASSERT_TRUE(GuiTest::ActivateWindow(invoice));
            GuiTest::AnswerModals({[&](QWidget& modal) {
                auto* payments = dynamic_cast<Clientsales::TInvoicePaymentsWnd*>(&modal);
                if (payments == nullptr || !GuiTest::ActivateWindow(modal)) {
                    modal.close();
                    FAIL() << "not the payments: " << modal.metaObject()->className();
                }
                work(*payments);
                worked = true;
                if (payments->isVisible()) {
                    EXPECT_TRUE(GuiTest::TabTo(GuiTest::Child<QPushButton>(modal, "BOK")));
                    Press(Qt::Key_Space);
                }
                // Closed however the steps ended, so that the test goes on.
                if (payments->isVisible())
                    payments->reject();
            }});
            GuiTest::WhenMenuShows([](QMenu& menu) {
                for (int step = 0;
                     step < 10 && (menu.activeAction() == nullptr ||
                                   menu.activeAction()->objectName() != QLatin1String("popPayments"));
                     ++step)
                    QTest::keyClick(&menu, Qt::Key_Down);
                QTest::keyClick(&menu, Qt::Key_Return);
            });
            TAB_TO(GuiTest::Child<QToolButton>(invoice, "BSettlements"));
            Press(Qt::Key_Space);
            ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        }});
        mainWindow->Action("AInvoiceList")->trigger();
        auto* list = dynamic_cast<Clientinvoicelists::TInvoicesListWnd*>(
            mainWindow->Registry().Shown("InvoicesListWnd"));
        ASSERT_NE(list, nullptr);
        TAB_TO(list->Frame().List());
        Press(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        EXPECT_TRUE(worked);
    }

    std::unique_ptr<Gxdataspace::TRegularInvoice> Stored(std::uint32_t id)
    {
        auto stored = std::make_unique<Gxdataspace::TRegularInvoice>();
        stored->SetId(id);
        seed.Load(*stored);
        return stored;
    }

    ConnectionTest::TSeedStore seed{connection};
};

TEST_F(PaymentsByKeysOverKvserver, APaymentJustSavedIsSelectedSpaceTogglesItAndItsKpIsStored)
{
    const std::uint32_t id = StoreInvoice({});
    ASSERT_GT(id, 0u);
    InPayments([](Clientsales::TInvoicePaymentsWnd& payments) {
        auto& list = GuiTest::Child<QTreeWidget>(payments, "PaymentsList");
        auto& kp = GuiTest::Child<QPushButton>(payments, "BCreateKPFromPayment");
        // Wpłata... by Space, its dialog's Zapisz by Space: the amount due paid.
        GuiTest::AnswerModals({[](QWidget& dialog) {
            ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
            TAB_TO(GuiTest::Child<QPushButton>(dialog, "BSave"));
            Press(Qt::Key_Space);
        }});
        TAB_TO(GuiTest::Child<QPushButton>(payments, "BAddPayment"));
        Press(Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(FocusCameBack());
        ASSERT_EQ(list.topLevelItemCount(), 1);
        EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
        EXPECT_TRUE(list.topLevelItem(0)->isSelected()) << "the payment just saved is not selected";
        EXPECT_TRUE(kp.isEnabled());

        TAB_TO(list);
        Press(Qt::Key_Space);
        EXPECT_FALSE(list.topLevelItem(0)->isSelected()) << "Space keeps the row";
        EXPECT_FALSE(kp.isEnabled());
        Press(Qt::Key_Space);
        ASSERT_TRUE(list.topLevelItem(0)->isSelected()) << "Space takes no row";
        ASSERT_TRUE(kp.isEnabled());

        // KP z zaznaczonych... by Space, the slip saved by Enter in its amount.
        bool slipShown = false;
        GuiTest::AnswerModals({[&slipShown](QWidget& slip) {
            ASSERT_TRUE(GuiTest::ActivateWindow(slip));
            auto& amount = GuiTest::Child<QLineEdit>(slip, "EAmount");
            slipShown = true;
            EXPECT_EQ(amount.text(), QStringLiteral("123,00"));
            TAB_TO(amount);
            Press(Qt::Key_Return);
            EXPECT_FALSE(slip.isVisible()) << "Enter saved and closed it";
        }});
        TAB_TO(kp);
        Press(Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        EXPECT_TRUE(slipShown);
        EXPECT_TRUE(FocusCameBack());
        EXPECT_EQ(GuiTest::Child<QTreeWidget>(payments, "PaymentReceiptsList").topLevelItemCount(), 1);
    });
    const std::unique_ptr<Gxdataspace::TRegularInvoice> stored = Stored(id);
    ASSERT_EQ(stored->GetPaymentReceipts()->GetItemCount(), 1);
    const Gxdataspace::TPaymentReceipt& slip = *stored->GetPaymentReceipts()->GetItem(0);
    EXPECT_EQ(slip.Header<"document_type">().GetValue(), Gxdataspace::KindCashReceived);
    EXPECT_EQ(slip.GetAmount(), Currency::FromDouble(123));
    EXPECT_FALSE(slip.Header<"serial_no">().GetValue().empty()) << "numbered";
}

TEST_F(PaymentsByKeysOverKvserver, UntickingTheKeptPaymentsAsksWithNoTheDefaultSoEnterKeepsThem)
{
    const std::uint32_t id = StoreInvoice({50.0});
    ASSERT_GT(id, 0u);
    InPayments([](Clientsales::TInvoicePaymentsWnd& payments) {
        auto& list = GuiTest::Child<QTreeWidget>(payments, "PaymentsList");
        auto& keep = GuiTest::Child<QCheckBox>(payments, "CBStorePaymentInformation");
        ASSERT_TRUE(keep.isChecked());
        ASSERT_EQ(list.topLevelItemCount(), 1);
        bool asked = false;
        GuiTest::AnswerModals({[&asked](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (box == nullptr || !GuiTest::ActivateWindow(modal)) {
                modal.close();
                FAIL() << "not the question: " << modal.metaObject()->className();
            }
            asked = true;
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            Press(Qt::Key_Return);
        }});
        TAB_TO(keep);
        Press(Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        EXPECT_TRUE(asked);
        EXPECT_TRUE(FocusCameBack());
        EXPECT_TRUE(keep.isChecked());
        EXPECT_EQ(list.topLevelItemCount(), 1) << "Enter deleted the payments";
    });
}

} // namespace
} // namespace PaymentsByKeys
