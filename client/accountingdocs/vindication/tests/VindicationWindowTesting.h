#pragma once

// What the vindication windows' tests share: dates, the customer's due invoice, a host that opens a
// factory's document in a window as the registry's editor does and drives it, typing into edits and
// grid cells, and a PDF's text read back.
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/accountingdocs/vindication/VindicationDocumentBaseWnd.h"
#include "client/accountingdocs/vindication/VindicationRecordsFrame.h"
#include "client/commons/factories/FactoryContext.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/ObjectWindowHost.h"
#include "testsupport/client/PartyKeys.h"
#include "testsupport/client/SmartListKeys.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

namespace VindicationTest {

// The customer whose invoices the tests store.
inline constexpr const char* CustomerName = "Hurtownia „Żółw” sp. z o.o.";

inline Velmocommons::TDateTime Date(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

// A VAT invoice of the customer of one row of gross grosze at 23 %, due by transfer 21 days after
// its issue, with its payments (date, amount), checked to total expectedGross and saved as id.
inline void StoreDueInvoice(const char* number, Velmocommons::TDateTime issued, std::int64_t gross,
                            std::initializer_list<std::pair<Velmocommons::TDateTime, double>> payments,
                            double expectedGross, std::uint32_t& id, bool duplicate = false)
{
    GxdataspaceTest::TTestVatDocument document;
    Gxdataspace::TRegularInvoice& invoice = document.invoice;
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"duplicate">().SetValue(duplicate);
    invoice.Header<"serial_no">().SetValue(number);
    invoice.Header<"date_of_issue">().SetValue(issued);
    invoice.Header<"base_currency">().SetValue(1u);
    Gxdataspace::TPaymentTerms& terms = *invoice.GetPaymentTerms();
    terms.Prop<"mode">().SetValue(Gxdataspace::PaymentFormTransfer);
    terms.Prop<"timing">().SetValue(1u);
    terms.Prop<"counter">().SetValue(21);
    Gxdataspace::TCustomer& buyer = *invoice.GetPurchaser();
    buyer.Prop<"name">().SetValue(CustomerName);
    buyer.Prop<"address">().SetValue("ul. Łąkowa 5, 02-495 Warszawa");
    buyer.Prop<"nip">().SetValue("5260250274");
    // Poland in the countries' table.
    buyer.Prop<"country">().SetValue(161u);
    GxdataspaceTest::TRowSpec row{gross, 23, 1, Gxdataspace::CalcByGross};
    GxdataspaceTest::AddRow(*document.records, row)->SetInserted(true);
    invoice.GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(true);
    for (const auto& [paid, amount] : payments) {
        Gxdataspace::TPayment& payment = *invoice.GetPayments()->AddNew();
        payment.SetInserted(true);
        payment.Prop<"date">().SetValue(paid);
        payment.Prop<"amount">().SetValue(Velmocommons::Currency::FromDouble(amount));
    }
    ASSERT_EQ(invoice.GetGrossTotal(), Velmocommons::Currency::FromDouble(expectedGross));
    id = ConnectionTest::Seed().Save(invoice);
    ASSERT_GT(id, 0u);
}

using TDocumentHost = GuiTest::TObjectWindowHost;

using GuiTest::TypeInto;
using GuiTest::TypeIntoCell;

// The recipient typed key by key: name, address, country and VAT number.
inline void TypeRecipient(QWidget& window, Clientdictionaries::TCustomerFrame& frame, const QString& name)
{
    ASSERT_NO_FATAL_FAILURE(GuiTest::TypeDomesticParty(
        frame, name, QStringLiteral("ul. Łąkowa 5, 02-495 Warszawa"), QStringLiteral("5260250274")));
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
}

// Picks every document the overdue pick lists over all periods, checking that it was asked in the
// mode, with its status filter on and the customer's name, and lists the expected count.
inline void PickAllFromOverdue(QWidget& window, Clientaccountingdocs::TVindicationRecordsFrame& records,
                               Clientaccountingdocs::TOverdueInvoicesPickWnd& pick,
                               Clientaccountingdocs::TOverduePickMode mode, const QString& customer,
                               int expected)
{
    GuiTest::AnswerModals({[&pick, mode, customer, expected](QWidget& modal) {
        // A failed step closes the pick, so the test goes on to report it.
        struct TCloseOnFailure
        {
            QWidget& modal;
            bool done = false;
            ~TCloseOnFailure()
            {
                if (!done)
                    modal.close();
            }
        } guard{modal};
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // The invoices lie outside the current period: all periods, chosen with keys.
        QComboBox& period = *pick.PeriodFilter().Combo();
        period.setFocus();
        QTest::keyClick(&period, Qt::Key_Home);
        EXPECT_EQ(pick.Mode(), mode);
        const bool unpaid = mode == Clientaccountingdocs::TOverduePickMode::Unpaid;
        ASSERT_EQ(pick.Parameters().size(), 6u);
        EXPECT_EQ(pick.Parameters()[4], unpaid ? "1" : "0");
        EXPECT_EQ(pick.Parameters()[5], unpaid ? "0" : "1");
        EXPECT_EQ(pick.TextFilter("CustomerFilter")->ValueEdit()->text(), customer);
        EXPECT_EQ(GuiTest::WithoutMnemonic(pick.StatusBox().text()),
                  unpaid ? QStringLiteral("Pokaż tylko niezapłacone")
                         : QStringLiteral("Pokaż tylko zapłacone po terminie"));
        ASSERT_EQ(pick.Frame().GetRecordCount(), expected);
        pick.Frame().List().selectAll();
        guard.done = true;
        QTest::keyClick(&pick.Frame().List(), Qt::Key_Return);
    }});
    QTest::mouseClick(records.SBPick, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
}

// The PDF's text with every run of white space as one space.
inline QString PdfText(const QString& path)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!text.waitForFinished(60000))
        return {};
    return QString::fromUtf8(text.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The fixture of a vindication window's tests over kvserver: the settings the reminder's and the
// interest note's share (the server's numbers, the test seller, a single rate of 7 %), the overdue
// invoices pick, the window the test's set-up makes over them, its parts by name and the context a
// new document is made in.
template <typename TWindow> class TVindicationWindowTest : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        settings.SeqNoMode = 2;
        ClientTest::UseTestSeller(settings);
        settings.VindicationSingleInterestRate = 0.07;
        pick = std::make_unique<Clientaccountingdocs::TOverdueInvoicesPickWnd>(server.recorder);
    }

    Clientcommons::TFactoryContext Context(TDocumentHost& host)
    {
        return {settings,
                host,
                ConnectionTest::Seed().Store(),
                [](Gxdataspace::TCustomer*) {},
                &Gxdataspace::Currencies(),
                0};
    }
    template <typename TChild> TChild& Part(const char* name) const
    {
        return GuiTest::Child<TChild>(*window, name);
    }

    Companysettings::TMySettings settings;
    std::unique_ptr<Clientaccountingdocs::TOverdueInvoicesPickWnd> pick;
    std::unique_ptr<TWindow> window;
    std::uint32_t invoiceId = 0;
};

} // namespace VindicationTest
