// The reminder window against a real kvserver on 127.0.0.1, whose fresh database holds the
// statutory rates: a customer's invoice of 1000,00 due 2012-02-10 with 250,00 paid is stored; a
// demand made by the factory and typed key by key (date of issue 2012-04-15, the recipient, the
// invoice picked from the overdue pick by the recipient's name in its unpaid mode, 13 % typed as
// its rate, a deadline of 14 days from receipt) shows delay 65, interest 17,36 and 767,36 in all,
// and is saved and reloaded equal, also into the window; a save refused for a missing number
// keeps the window open with everything typed; switching to a reminder drops the interest columns
// and brings the reminder's texts; saved as a PDF from the window, the demand is stored first and
// its printout read back; saved as a signed PDF, it passes pdfsig; sent by e-mail, one message
// with the PDF reaches the fake SMTP server and the address is stored into the recipient; a gap refuses an output and is asked about on save; the window drawn at
// 100 % and 200 %.
#include "client/accountingdocs/reminders/AppointedDateFrame.h"
#include "client/accountingdocs/reminders/ReminderRecordsFrame.h"
#include "client/accountingdocs/reminders/ReminderTypeFrame.h"
#include "client/accountingdocs/reminders/ReminderWnd.h"
#include "client/accountingdocs/rules/PaymentEntryRules.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"

#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/documents/frames/PaymentTimingFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/printouts/templates/DocumentTemplate.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/GuiTestSupport.h"
#include "client/commons/email/RememberedSecrets.h"
#include "client/render/printing/Printing.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/FakeSmtpAccount.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/OutputModals.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/ksef/TestPkcs12.h"
#include "testsupport/mail/FakeSmtpServer.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include "client/accountingdocs/vindication/tests/VindicationWindowTesting.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

using namespace Clientaccountingdocs;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TReminder;
using Velmocommons::Currency;

using VindicationTest::CustomerName;

using TReminderHost = VindicationTest::TDocumentHost;
using GuiTest::ChooseFileAfterProgress;
using GuiTest::TypeInto;
using VindicationTest::Date;

// The window must already hold an object; a document of another type makes the reference cast
// throw std::bad_cast instead of giving a null.
const TReminder& ReminderOf(const TReminderWnd& window)
{
    return dynamic_cast<const TReminder&>(*window.Object());
}

// The server, settings, overdue pick, window and invoiceId are inherited from
// TVindicationWindowTest, as are Part and Context. A test sets host.drive to a lambda that types
// into the open window, calls NewDemand, and then loads the stored document by the returned id to
// compare it.
class ReminderWndOverKvserver : public VindicationTest::TVindicationWindowTest<TReminderWnd>
{
protected:
    // Prepares the settings, the two templates and the invoice first and makes the window last, so
    // that the window starts from the finished state.
    void SetUp() override
    {
        // A fatal assertion ends just the function it stands in. The wrapper makes this function
        // stop too, rather than go on with a half-prepared fixture.
        ASSERT_NO_FATAL_FAILURE(TVindicationWindowTest::SetUp());
        settings.VindicationInterestMode = 2;
        settings.ReminderAppointedDateTiming = 1;
        // Differs from the 14 days the tests type, so a stored 14 proves that the typing arrived
        // and is not the default.
        settings.ReminderAppointedDateCounter = 7;
        settings.ReminderRequestedPaymentDateMode = 1;
        settings.ReminderHideSerialNo = false;
        // The two templates get different texts, which lets a test see from the text alone whether
        // the reminder's or the demand's template was used.
        ASSERT_NO_FATAL_FAILURE(SetForeText(settings.ReminderTemplate(), "Przypominamy o zapłacie."));
        ASSERT_NO_FATAL_FAILURE(SetForeText(settings.DemandTemplate(), "Wzywamy do zapłaty."));
        ASSERT_NO_FATAL_FAILURE(StoreUnpaidInvoice());
        // The window talks through the recorder, so a test can inspect the requests sent to the
        // server.
        window = std::make_unique<TReminderWnd>(server.recorder, settings, *pick, nullptr);
    }

    static void SetForeText(Docoutput::TDocumentTemplate& layout, const char* text)
    {
        Docoutput::TDocumentTemplateItem* item = layout.FindItem(Docoutput::diForeText);
        // Stops before the null pointer is used when the template has no such item; callers wrap
        // the call to notice it.
        ASSERT_NE(item, nullptr);
        item->Text = text;
    }

    // FV/1/2012 of 2012-01-20, 1000,00 gross due in 21 days (2012-02-10), 250,00 paid.
    void StoreUnpaidInvoice()
    {
        VindicationTest::StoreDueInvoice("FV/1/2012", Date(2012, 1, 20), 100000, {{Date(2012, 2, 1), 250}}, 1000,
                                         invoiceId);
    }

    // Starts a new demand with the factory and returns the stored id, or 0 when nothing was saved.
    // The host's drive must be set before this call, because the typing happens while the
    // factory's window is open.
    std::uint32_t NewDemand(TReminderHost& host)
    {
        return Clientcommons::NewReminder(Gxdataspace::KindDemandForPayment, nullptr, nullptr, Context(host));
    }

    TReminderRecordsFrame& Records() const { return Part<TReminderRecordsFrame>("ReminderRecordsFrame"); }
    Listcontrols::TSmartListView& List() const { return Records().ListView(); }
    // The columns used in the tests are 1 the invoice number, 3 the total, 4 the paid amount, 5
    // the pending amount, 6 the due date, 7 the days of delay, 8 the rate in percent and 9 the
    // interest. Columns 8 and 9 exist for a demand, not for a reminder.
    QVariant Cell(int row, int column) const { return List().Items().GetItems(row).GetValues(column); }

    void TypeIntoCell(int row, int column, const QString& text)
    {
        VindicationTest::TypeIntoCell(List(), row, column, text);
    }
    void TypeRecipient()
    {
        VindicationTest::TypeRecipient(*window, Part<Clientdictionaries::TCustomerFrame>("RecipientFrame"),
                                       QString::fromUtf8(CustomerName));
    }
    // The issue date is the day the delay is counted to, so typing a fixed one keeps the expected
    // days and interest the same whenever the test runs.
    void TypeIssueDate(const QString& date)
    {
        auto& issue = Part<Velmocommons::TTDateFrame>("IssueDateFrame");
        TypeInto(&GuiTest::Child<QLineEdit>(issue, "EDate"), date);
        // Tab leaves the field, which ends the entry as a user would end it.
        QTest::keyClick(&GuiTest::Child<QLineEdit>(issue, "EDate"), Qt::Key_Tab);
    }
    // Picks every document the pick lists, checking it was asked for the recipient's unpaid ones.
    void PickFromOverdue(int expected)
    {
        VindicationTest::PickAllFromOverdue(*window, Records(), *pick, TOverduePickMode::Unpaid,
                                            QString::fromUtf8(CustomerName), expected);
    }
    // The demand of the designer sample, typed: dated 2012-04-15, the invoice picked, 13 % typed,
    // 14 days from receipt.
    void TypeDemand()
    {
        // The order matters: the date fixes the delay, and the recipient must be there before the
        // pick, which is opened for that recipient's name.
        TypeIssueDate(QStringLiteral("15.04.2012"));
        ASSERT_NO_FATAL_FAILURE(TypeRecipient());
        ASSERT_NO_FATAL_FAILURE(PickFromOverdue(1));
        ASSERT_EQ(Records().GetItemCount(), 1);
        // Ten columns mean the interest columns are present; without them there would be no column
        // 8 to type the rate into.
        ASSERT_EQ(List().Columns().Count(), 10);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, 8, QStringLiteral("13")));
        // The recipient came with the invoice, its country too.
        auto& recipient = Part<Clientdictionaries::TCustomerFrame>("RecipientFrame");
        EXPECT_EQ(GuiTest::Child<Clientdictionaries::TCountryFrame>(recipient, "Country1Frame").findChild<QComboBox*>()->currentText(), QStringLiteral("PL"));
        auto& deadline = Part<TAppointedDateFrame>("RequestedPaymentDateFrame");
        GuiTest::Child<QSpinBox>(deadline, "EPaymentTimingCounter").setFocus();
        // The box starts at 7 from the settings. Selecting its content makes the typed 14 replace
        // the 7 instead of being added to it.
        GuiTest::Child<QSpinBox>(deadline, "EPaymentTimingCounter").selectAll();
        GuiTest::TypeText(&GuiTest::Child<QSpinBox>(deadline, "EPaymentTimingCounter"), QStringLiteral("14"));
        auto& mode = Part<QComboBox>("RequestedPaymentDateModeFrame");
        ASSERT_TRUE(mode.isVisible());
        mode.setFocus();
        // One step down leads from the first entry to the second, index 1. The stored mode is one
        // higher than the index, so this choice is later read back as 2.
        QTest::keyClick(&mode, Qt::Key_Down);
        ASSERT_EQ(mode.currentIndex(), 1);
    }
    // Checks one row and the summary, and is used both after typing and after reloading, so the
    // two states are held to the same figures.
    void ExpectSampleFigures()
    {
        // Fatal, since the cell reads below need row 0 to exist.
        ASSERT_EQ(Records().GetItemCount(), 1);
        EXPECT_EQ(Cell(0, 1).toString(), QStringLiteral("FV/1/2012"));
        // Compared as an amount and not as text, so the way thousands are grouped in the cell does
        // not matter.
        EXPECT_EQ(ReadTypedAmount(Cell(0, 3).toString().toStdString()), Currency::FromDouble(1000));
        EXPECT_EQ(Cell(0, 4).toString(), QStringLiteral("250,00"));
        EXPECT_EQ(Cell(0, 5).toString(), QStringLiteral("750,00"));
        // Dates are held as numbers, which is why the cell is compared as a double.
        EXPECT_EQ(Cell(0, 6).toDouble(), Date(2012, 2, 10));
        // From 2012-02-10 to 2012-04-15 there are 19 days left in the leap year's February, 31 in
        // March and 15 in April: 65.
        EXPECT_EQ(Cell(0, 7).toInt(), 65);
        EXPECT_EQ(Cell(0, 8).toString(), QStringLiteral("13"));
        // The pending 750,00 at 13 % for 65 days of a 365-day year is 750 * 0,13 * 65 / 365 =
        // 17,363, rounded to 17,36. Dividing by the 366 days of 2012 would give 17,32.
        EXPECT_EQ(Cell(0, 9).toString(), QStringLiteral("17,36"));
        const QString summary = Part<QLabel>("LSummary").text();
        EXPECT_TRUE(summary.contains(QStringLiteral("750,00"))) << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("17,36"))) << summary.toStdString();
        // The sum due is the pending amount plus the interest: 750,00 + 17,36. The 250,00 already
        // paid is not part of it.
        EXPECT_TRUE(summary.contains(QStringLiteral("Razem do zapłaty: 767,36"))) << summary.toStdString();
    }

};

TEST_F(ReminderWndOverKvserver, ATypedDemandShowsTheSampleFiguresAndIsSavedAndReloadedEqual)
{
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeDemand());
        ASSERT_NO_FATAL_FAILURE(ExpectSampleFigures());
        // The invoice brought its recipient.
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("RecipientFrame"), "EName").text(),
                  QString::fromUtf8(CustomerName));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("ReminderWnd_demand")));
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        // The window closes when the save succeeds, so this also shows that no question or error
        // held it open.
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewDemand(host);
    ASSERT_GT(id, 0u);

    TReminder stored;
    stored.SetId(id);
    // Loads a new object from the server's store, so the checks below look at what was written and
    // not at what the window kept in memory.
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Header<"document_type">().GetValue(), Gxdataspace::KindDemandForPayment);
    EXPECT_EQ(stored.Header<"date_of_issue">().GetValue(), Date(2012, 4, 15));
    // No number was typed in this test; the saved document has one all the same.
    EXPECT_FALSE(stored.Header<"serial_no">().GetValue().empty());
    EXPECT_EQ(stored.GetRecipient()->Prop<"name">().GetValue(), CustomerName);
    // The rate belongs to the rows in this mode. A single rate set in the advanced options is
    // stored as InterestModeDocumentRate instead.
    EXPECT_EQ(stored.GetVindicationData()->Prop<"interest_mode">().GetValue(), Gxdataspace::InterestModeRowRate);
    EXPECT_EQ(stored.GetVindicationData()->Prop<"fore_text">().GetValue(), "Wzywamy do zapłaty.");
    EXPECT_EQ(stored.GetAppointedDate()->Prop<"timing">().GetValue(), 1u);
    EXPECT_EQ(stored.GetAppointedDate()->Prop<"counter">().GetValue(), 14);
    EXPECT_EQ(stored.GetReminderData()->Prop<"requested_payment_date_mode">().GetValue(), 2u);
    // The reference points into the stored document, which has to stay alive while the records are
    // read.
    const Gxdataspace::TReminderRecordsList& records = *stored.GetRecords();
    ASSERT_EQ(records.GetItemCount(), 1);
    const Gxdataspace::TReminderRecord& record = *records.GetItem(0);
    EXPECT_EQ(record.Prop<"document_id">().GetValue(), invoiceId);
    EXPECT_EQ(record.Prop<"document_seq_no">().GetValue(), "FV/1/2012");
    EXPECT_EQ(record.Prop<"total_amount">().GetValue(), Currency::FromDouble(1000));
    EXPECT_EQ(record.Prop<"paid_amount">().GetValue(), Currency::FromDouble(250));
    EXPECT_EQ(record.Prop<"payment_maturity">().GetValue(), Date(2012, 2, 10));
    // The cell shows percent while the record holds a fraction: 13 typed becomes 0,13 stored.
    EXPECT_DOUBLE_EQ(record.Prop<"interest_rate">().GetValue(), 0.13);
    EXPECT_EQ(records.GetInterestTotal(), Currency::FromDouble(17.36));
    // The totals come from the loaded records: 750,00 pending plus 17,36 interest.
    EXPECT_EQ(records.GetClaimTotal(), Currency::FromDouble(767.36));

    // Opened again by its id, the window shows what was typed.
    window->FObjectId = id;
    // The id is assigned before the edit mode is set, so the window knows which document it is to
    // open.
    window->SetEditMode(1);
    window->show();
    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    EXPECT_EQ(Part<TReminderTypeFrame>("ReminderTypeFrame").GetType(), Gxdataspace::KindDemandForPayment);
    EXPECT_EQ(GuiTest::Child<QSpinBox>(Part<TAppointedDateFrame>("RequestedPaymentDateFrame"), "EPaymentTimingCounter").value(), 14);
    EXPECT_EQ(Part<QComboBox>("RequestedPaymentDateModeFrame").currentIndex(), 1);
    ASSERT_NO_FATAL_FAILURE(ExpectSampleFigures());
    // No answer to a question is queued: a document that was opened and not touched closes without
    // asking.
    window->reject();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ReminderWndOverKvserver, ASaveRefusedForAMissingNumberKeepsTheWindowOpenWithEverythingTyped)
{
    // The numbering mode is changed before the window is opened by NewDemand, so the number field
    // is left to the user in this test.
    settings.SeqNoMode = 0;
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeDemand());
        TypeInto(&GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"), QString());
        // Clearing directly guarantees an empty field, whatever typing an empty text does to the
        // number already there.
        GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo").clear();
        QString error;
        // The answer has to be queued before the click. The message box is modal, so the click
        // does not return until it is closed, and by then the error text has been filled in.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(error, QStringLiteral("Nie można zapisać dokumentu bez numeru kolejnego."));
        EXPECT_TRUE(window->isVisible());
        // The refused save must not cost the user any input, so the row, the interest and the
        // summary are compared with the same figures as before it.
        ASSERT_NO_FATAL_FAILURE(ExpectSampleFigures());
        EXPECT_EQ(GuiTest::Child<QSpinBox>(Part<TAppointedDateFrame>("RequestedPaymentDateFrame"), "EPaymentTimingCounter").value(), 14);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("RecipientFrame"), "ENIP").text(), QStringLiteral("5260250274"));
        // A number typed now saves it.
        TypeInto(&GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"), QStringLiteral("WZ/1/2012"));
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewDemand(host);
    ASSERT_GT(id, 0u);
    TReminder stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    // The second attempt stores the number that was typed after the refusal, and the row typed
    // before it.
    EXPECT_EQ(stored.Header<"serial_no">().GetValue(), "WZ/1/2012");
    EXPECT_EQ(stored.GetRecords()->GetItemCount(), 1);
}

TEST_F(ReminderWndOverKvserver, AReminderHasNoInterestColumnsAndTheKindSwitchBringsItsTexts)
{
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeIssueDate(QStringLiteral("15.04.2012")));
        ASSERT_NO_FATAL_FAILURE(TypeRecipient());
        ASSERT_NO_FATAL_FAILURE(PickFromOverdue(1));
        // The document starts as a demand with ten columns, the state the switch below is compared
        // with.
        EXPECT_EQ(List().Columns().Count(), 10);
        EXPECT_TRUE(Part<QWidget>("GBDebt").isVisible());
        // A typed payment moves the row's pending amount and interest and the totals at once.
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, 4, QStringLiteral("500")));
        // The typed cell keeps what was typed; its computed neighbours follow.
        EXPECT_EQ(Cell(0, 4).toString(), QStringLiteral("500"));
        // The pending amount follows the typed payment: 1000,00 - 500 = 500,00. The neighbour is
        // computed and so written with two decimals, unlike the typed cell.
        EXPECT_EQ(Cell(0, 5).toString(), QStringLiteral("500,00"));
        EXPECT_EQ(Cell(0, 8).toString(), QStringLiteral("7"));
        // No rate is typed in this test, so the row charges its 7 %: 500 * 0,07 * 65 / 365 =
        // 6,233, shown as 6,23. With the 500,00 pending this makes the 506,23 of the summary.
        EXPECT_EQ(Cell(0, 9).toString(), QStringLiteral("6,23"));
        EXPECT_TRUE(Part<QLabel>("LSummary").text().contains(QStringLiteral("Razem do zapłaty: 506,23")))
            << Part<QLabel>("LSummary").text().toStdString();
        auto& kind = GuiTest::Child<QComboBox>(Part<TReminderTypeFrame>("ReminderTypeFrame"), "CBReminderType");
        kind.setFocus();
        // The reminder stands directly above the demand in the combo, so one step up switches the
        // kind.
        QTest::keyClick(&kind, Qt::Key_Up);
        ASSERT_EQ(Part<TReminderTypeFrame>("ReminderTypeFrame").GetType(), Gxdataspace::KindReminder);
        // Two columns fewer than for the demand: the rate and the interest.
        EXPECT_EQ(List().Columns().Count(), 8);
        EXPECT_FALSE(Part<QWidget>("GBDebt").isVisible());
        // With no interest to list, the summary shrinks to a single line with the pending amount.
        EXPECT_EQ(Part<QLabel>("LSummary").text().count(QLatin1Char('\n')), 0);
        EXPECT_TRUE(Part<QLabel>("LSummary").text().contains(QStringLiteral("500,00")));
        // The menu command for the rate goes with its column, or it would act on something the
        // list no longer shows.
        EXPECT_FALSE(GuiTest::Child<QAction>(Records(), "popInterestRate").isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("ReminderWnd_reminder")));
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewDemand(host);
    ASSERT_GT(id, 0u);
    TReminder stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    // The kind is the one chosen in the window, not the one the factory was asked for.
    EXPECT_EQ(stored.Header<"document_type">().GetValue(), Gxdataspace::KindReminder);
    // The demand's leading text was untouched, so the switch replaced it with the text from the
    // reminder's template.
    EXPECT_EQ(stored.GetVindicationData()->Prop<"fore_text">().GetValue(), "Przypominamy o zapłacie.");
    ASSERT_EQ(stored.GetRecords()->GetItemCount(), 1);
    // The payment typed while the document was a demand survives the switch.
    EXPECT_EQ(stored.GetRecords()->GetItem(0)->Prop<"paid_amount">().GetValue(), Currency::FromDouble(500));
}

TEST_F(ReminderWndOverKvserver, AVatNumberFiltersByItsDigitsAndSettingItRunsNoQuery)
{
    // Counts the requests recorded so far whose action field is "3". The number is a running
    // total, so it is compared with the count taken before the filter is set.
    const auto queries = [this] {
        int count = 0;
        for (const Datacore::TRequest& request : server.recorder.requests)
            count += TLoggedInKvServer::Field(request, "action") == "3" ? 1 : 0;
        return count;
    };
    const int before = queries();
    pick->SetVatNumberFilter("526-025-02-74");
    // Setting the same number a second time must not send a query either.
    pick->SetVatNumberFilter("526-025-02-74");
    EXPECT_EQ(queries(), before);
    // The dashes are dropped, leaving ten digits.
    EXPECT_EQ(pick->TextFilter("VatNumberFilter")->ValueEdit()->text(), QStringLiteral("5260250274"));
    // The pick is modal, so the steps inside it are queued here and run when PickDocuments opens
    // it further down.
    GuiTest::AnswerModals({[this](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        QComboBox& period = *pick->PeriodFilter().Combo();
        period.setFocus();
        // Home chooses the first period of the combo; the invoice is expected in the list after
        // that.
        QTest::keyClick(&period, Qt::Key_Home);
        EXPECT_EQ(pick->Frame().GetRecordCount(), 1);
        EXPECT_TRUE(GuiTest::TextsWhole(modal)) << "the rows loaded after the window opened";
        EXPECT_TRUE(GuiTest::AmountsAlignedRight(modal));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("OverdueInvoicesPickWnd")));
        // Another number hides the invoice; the empty text shows it again.
        pick->SetVatNumberFilter("123-456-78-90");
        EXPECT_EQ(pick->TextFilter("VatNumberFilter")->ValueEdit()->text(), QStringLiteral("1234567890"));
        // The filter hides the row in the list's model without removing the loaded record, which
        // is why the empty text can bring it back.
        EXPECT_EQ(pick->Frame().List().model()->rowCount(), 0);
        pick->SetVatNumberFilter("");
        EXPECT_EQ(pick->Frame().List().model()->rowCount(), 1);
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    // Blocks until the queued steps close the window with Escape; a dismissed pick returns no
    // documents.
    EXPECT_TRUE(pick->PickDocuments(*window).empty());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(ReminderWndOverKvserver, SaveAsPdfSavesTheDemandFirstAndWritesItsPrintout)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("wezwanie.pdf"));
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeDemand());
        // Queued before the menu is opened, because the file window appears while the command is
        // still running. The helper lets the progress window pass first.
        GuiTest::AnswerModals({ChooseFileAfterProgress(chosen)});
        QMenu* menu = Part<QToolButton>("BPDF").menu();
        QTest::mouseClick(&Part<QToolButton>("BPDF"), Qt::LeftButton);
        // A popup menu becomes visible asynchronously, so the test waits for it; a key sent
        // earlier would not reach it.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        EXPECT_EQ(menu->actions().size(), 4) << "plain and signed PDF, a separator and e-mail";
        // It opens on the plain PDF.
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // The new document had the id 0; an id other than 0 shows that the output stored it first.
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before its printout";
        // Discard after the PDF answers OK: the document is on the server.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    };
    // Keeps the finished file from being opened on the desktop. It must come before NewDemand,
    // since the driving lambda runs inside that call.
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    // The window was closed with Escape, yet the id is returned, because the output had already
    // saved the document.
    EXPECT_GT(NewDemand(host), 0u);
    const QString printed = VindicationTest::PdfText(chosen);
    // The pieces cover the heading, the picked invoice, the row's interest, the total and the
    // deadline. The last one combines two inputs: the typed 14 days and the second mode, counting
    // from receipt.
    for (const char* part : {"WEZWANIE DO ZAPŁATY nr", "FV/1/2012", "17,36", "Łącznie odsetki za zwłokę: 17,36",
                             "14 dni od dnia otrzymania niniejszego dokumentu."})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(part))) << part << "\n" << printed.toStdString();
}

TEST_F(ReminderWndOverKvserver, SaveAsSignedPdfSignsTheDemandWithTheNamedCertificate)
{
    // No progress window: its modality would meet the answers to the signature and send windows.
    GuiTest::TQuietProgress progress;
    // The job keeps a pointer to this local object, so it is taken back at the end of the test,
    // before the object goes out of scope.
    Docoutput::SetJobProgress(&progress);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString certificate = folder.filePath(QStringLiteral("podpis firmowy.p12"));
    // Contains letters outside ASCII, so that the encoding is exercised on the way from the
    // password field to the certificate; toStdString gives UTF-8.
    const QString password = QStringLiteral("Tajne hasło ż");
    // The stream is a temporary and closes at the end of this statement, so the certificate file
    // is complete before the signing window reads it.
    std::ofstream(certificate.toStdString(), std::ios::binary)
        << KsefTest::MakePkcs12(KsefTest::SharedTestCa().IssueClient(KsefTest::TKeyKind::Rsa2048, "Jan Kowalski", 91),
                                password.toStdString());
    const QString chosen = folder.filePath(QStringLiteral("wezwanie podpisane.pdf"));
    // A remembered password would spare the user the question, and the answer queued for it below
    // would stay unused.
    Clientcommons::RememberedSecrets().ForgetAll();
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeDemand());
        // Listed in the order the windows appear: the signature settings, the target file, then
        // the certificate's password.
        GuiTest::AnswerModals({GuiTest::SignWith(certificate, QStringLiteral("Wezwanie – zażółć")),
                               ChooseFileAfterProgress(chosen), GuiTest::TypePassword(password)});
        // Triggers the action itself; the way through the button's menu is covered by the plain
        // PDF test.
        Part<QAction>("popSaveAsSignedPdf").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before its printout";
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    };
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    EXPECT_GT(NewDemand(host), 0u);
    const QString report = GuiTest::PdfSignatures(chosen);
    // The external report confirms the signature, and the next check finds the certificate's
    // subject in it, so the file was signed with the chosen certificate.
    EXPECT_TRUE(report.contains(QStringLiteral("Signature is Valid."))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Jan Kowalski"))) << report.toStdString();
    EXPECT_TRUE(VindicationTest::PdfText(chosen).contains(QStringLiteral("WEZWANIE DO ZAPŁATY nr")));
    Docoutput::SetJobProgress(nullptr);
    // Leaves no password behind for the tests that follow in this process.
    Clientcommons::RememberedSecrets().ForgetAll();
}

TEST_F(ReminderWndOverKvserver, SendByEmailDeliversTheDemandAndStoresTheAddressIntoTheRecipient)
{
    // No progress window: its modality would meet the answers to the signature and send windows.
    GuiTest::TQuietProgress progress;
    Docoutput::SetJobProgress(&progress);
    // Created before the account is set up, because the account needs the port this server listens
    // on.
    MailTest::TFakeSmtpServer smtp(MailTest::TSmtpSecurity::Plain, "biuro@orvanta.pl", "Hasło SMTP");
    GuiTest::UseFakeSmtpAccount(settings, smtp.Port(), "biuro@orvanta.pl", "Wezwanie",
                                "Wezwanie do zapłaty – Łódź", "Dzień dobry,\r\nw załączniku wezwanie.");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString kept = folder.filePath(QStringLiteral("wezwanie.pdf"));
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeDemand());
        // Two windows are answered: the send window, where the address is entered and a copy of
        // the PDF is kept, and the question for the mail password.
        GuiTest::AnswerModals({GuiTest::SendTo(QStringLiteral("dlug@zolw.pl"), kept),
                               GuiTest::TypePassword(QStringLiteral("Hasło SMTP"))});
        Part<QAction>("popEmail").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    };
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    const std::uint32_t id = NewDemand(host);
    ASSERT_GT(id, 0u);
    const std::vector<MailTest::TReceivedMail> received = smtp.Received();
    // Fatal, as the checks below read element 0; it also shows that the message was not sent
    // twice.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Recipients, std::vector<std::string>{"dlug@zolw.pl"});
    const MailTest::TParsedMail parsed = MailTest::ParseMail(received[0].Data);
    ASSERT_TRUE(parsed.Ok) << parsed.Error;
    EXPECT_EQ(parsed.Subject, "Wezwanie do zapłaty – Łódź");
    // The message consists of the text and one attachment.
    ASSERT_EQ(parsed.Parts.size(), 2u);
    // The account's text has a CR LF line break, which arrives as an HTML break in the message
    // body.
    EXPECT_NE(parsed.Parts[0].Bytes.find("Dzień dobry,<br>w załączniku wezwanie."), std::string::npos)
        << parsed.Parts[0].Bytes;
    EXPECT_EQ(parsed.Parts[1].FileName, "wezwanie.pdf");
    // Comparing bytes with the kept file proves that the attachment was neither rendered anew nor
    // damaged by the mail encoding.
    EXPECT_EQ(parsed.Parts[1].Bytes, TestSupport::ReadFile(kept.toStdString())) << "the PDF as it was saved";
    EXPECT_TRUE(VindicationTest::PdfText(kept).contains(QStringLiteral("WEZWANIE DO ZAPŁATY nr")));
    TReminder stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    ASSERT_NE(stored.GetRecipient(), nullptr);
    // The address was typed in the send window and not in the recipient frame, so finding it here
    // shows that it was written back to the stored document.
    EXPECT_EQ(stored.GetRecipient()->Prop<"email">().GetValue(), "dlug@zolw.pl") << "the address stored";
    Docoutput::SetJobProgress(nullptr);
    Clientcommons::RememberedSecrets().ForgetAll();
}

TEST_F(ReminderWndOverKvserver, AGapRefusesAnOutputAndIsAskedAboutOnSave)
{
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeDemand());
        auto& recipient = Part<Clientdictionaries::TCustomerFrame>("RecipientFrame");
        TypeInto(&GuiTest::Child<QPlainTextEdit>(recipient, "MAddress"), QString());
        // Makes sure that the address is empty, which is the gap both the output and the save have
        // to notice.
        GuiTest::Child<QPlainTextEdit>(recipient, "MAddress").clear();
        QString said;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, said)});
        // An output does not offer to go on: the message has just an OK, and the command ends
        // there.
        Part<QAction>("popSaveAsPdf").trigger();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(said, QStringLiteral("W danych odbiorcy brakuje niektórych wymaganych informacji."));
        // The check for gaps comes before the save, so a refused output leaves no document on the
        // server.
        EXPECT_EQ(window->Object()->GetId(), 0u) << "nothing saved";
        // OK asks the question instead; No keeps the window open.
        QString asked;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, asked)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // Only the ending is compared, as the text before it lists what is lacking.
        EXPECT_TRUE(asked.endsWith(QStringLiteral("Czy mimo to kontynuować?"))) << asked.toStdString();
        EXPECT_TRUE(window->isVisible());
        // The same save again, this time accepted: Yes stores the document with its gap and closes
        // the window.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window->isVisible());
    };
    EXPECT_GT(NewDemand(host), 0u);
}

TEST_F(ReminderWndOverKvserver, TheAdvancedOptionsChargeOneTypedRateOrKeepEverythingOnCancel)
{
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeDemand());
        // Cancel changes nothing.
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            GuiTest::Child<QRadioButton>(modal, "RBAutoInterestRate").click();
            QTest::keyClick(&modal, Qt::Key_Escape);
        }});
        QTest::mouseClick(&Part<QPushButton>("BAdvanced"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // Another option had been chosen in the dialog, but Escape discards it and the row keeps
        // its typed 13.
        EXPECT_EQ(Cell(0, 8).toString(), QStringLiteral("13"));
        // One rate typed with its sign: 8 % on every record.
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_FALSE(GuiTest::Child<QWidget>(modal, "CurrencyFrame").isEnabled()) << "a record names its invoice";
            EXPECT_TRUE(GuiTest::Child<QCheckBox>(modal, "CBHideSerialNo").isEnabled());
            auto& rate = GuiTest::Child<QLineEdit>(modal, "ESingleInterestRate");
            // The rate field is locked until its option is chosen, so the order of the steps below
            // is part of what is tested.
            EXPECT_FALSE(rate.isEnabled());
            auto& single = GuiTest::Child<QRadioButton>(modal, "RBSingleInterestRate");
            single.setFocus();
            // Setting the focus from code does not check a radio button; Space does.
            QTest::keyClick(&single, Qt::Key_Space);
            ASSERT_TRUE(rate.isEnabled());
            // The sign is dropped: -8 is taken as a rate of 8 %.
            TypeInto(&rate, QStringLiteral("-8"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("VindicationAdvancedWnd")));
            QTest::keyClick(&rate, Qt::Key_Return);
        }});
        QTest::mouseClick(&Part<QPushButton>("BAdvanced"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(Cell(0, 8).toString(), QStringLiteral("8"));
        // The document's rate replaces the row's 13: 750 * 0,08 * 65 / 365 = 10,685, shown as
        // 10,68, which makes 760,68 with the pending 750,00.
        EXPECT_EQ(Cell(0, 9).toString(), QStringLiteral("10,68"));
        EXPECT_TRUE(Part<QLabel>("LSummary").text().contains(QStringLiteral("760,68")));
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewDemand(host);
    ASSERT_GT(id, 0u);
    TReminder stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetVindicationData()->Prop<"interest_mode">().GetValue(), Gxdataspace::InterestModeDocumentRate);
    EXPECT_DOUBLE_EQ(stored.GetVindicationData()->Prop<"interest_rate">().GetValue(), 0.08);
    // The single rate is kept twice, in the document's data and in the record, both as the
    // fraction 0,08.
    EXPECT_DOUBLE_EQ(stored.GetRecords()->GetItem(0)->Prop<"interest_rate">().GetValue(), 0.08);
}

TEST_F(ReminderWndOverKvserver, TheTextsAreEditedOnTwoPagesAndTakenOnlyWithOk)
{
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeDemand());
        // Opens the text editor and runs the given steps in it. The steps are queued before the
        // click because the editor is modal, and the callers wrap the call to stop on a fatal
        // failure.
        const auto edit = [this](GuiTest::TModalAction action) {
            GuiTest::AnswerModals({action});
            QTest::mouseClick(&Part<QPushButton>("BTexts"), Qt::LeftButton);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
        };
        // Typed, then cancelled: nothing changes.
        ASSERT_NO_FATAL_FAILURE(edit([](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& fore = GuiTest::Child<QPlainTextEdit>(modal, "MForeText");
            EXPECT_EQ(fore.toPlainText(), QStringLiteral("Wzywamy do zapłaty."));
            EXPECT_TRUE(fore.hasFocus()) << "the leading text's page comes first";
            GuiTest::TypeText(&fore, QStringLiteral("Pilne! "));
            QTest::keyClick(&modal, Qt::Key_Escape);
        }));
        // Reads the window's object right after the cancelled edit, so text that leaked into the
        // document would be seen before the second edit could hide it.
        EXPECT_EQ(ReminderOf(*window).GetVindicationData()->Prop<"fore_text">().GetValue(), "Wzywamy do zapłaty.");
        // Default brings the template's texts; a typed summary is kept trimmed with OK.
        ASSERT_NO_FATAL_FAILURE(edit([](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& fore = GuiTest::Child<QPlainTextEdit>(modal, "MForeText");
            // Emptied first, so that the text found after the click can only have come from the
            // Default button.
            fore.clear();
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BDefault"), Qt::LeftButton);
            EXPECT_EQ(fore.toPlainText(), QStringLiteral("Wzywamy do zapłaty."));
            // The closing text is on the second page. A widget on a hidden page cannot take the
            // focus, so the page is changed before the typing.
            GuiTest::Child<QTabWidget>(modal, "PGC").setCurrentIndex(1);
            auto& after = GuiTest::Child<QPlainTextEdit>(modal, "MAfterText");
            after.clear();
            after.setFocus();
            // The spaces at both ends are there on purpose: the stored text is expected without
            // them.
            GuiTest::TypeText(&after, QStringLiteral("  Z poważaniem, Łukasz Żółć  "));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("ReminderTextEditorWnd")));
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
        }));
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewDemand(host);
    ASSERT_GT(id, 0u);
    TReminder stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetVindicationData()->Prop<"after_text">().GetValue(), "Z poważaniem, Łukasz Żółć");
}

TEST_F(ReminderWndOverKvserver, TheRemarksAreTypedWithTheRemindersReadyTexts)
{
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeDemand());
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // The text editor is a shared kind of window, so its object name is checked to be the
            // one for a reminder's remarks.
            EXPECT_EQ(modal.objectName(), QStringLiteral("ReminderRemarksWnd"));
            auto& remarks = GuiTest::Child<QPlainTextEdit>(modal, "MText");
            remarks.setFocus();
            GuiTest::TypeText(&remarks, QStringLiteral("Prosimy o pilną wpłatę"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("ReminderRemarksWnd")));
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
        }});
        QAbstractButton& remarksButton = GuiTest::Child<QAbstractButton>(Records(), "BRemarks");
        QTest::mouseClick(&remarksButton, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The dots in the caption tell the user that remarks exist without opening them. The
        // mnemonic sign is removed to compare the plain words.
        EXPECT_EQ(GuiTest::WithoutMnemonic(remarksButton.text()), QStringLiteral("Uwagi (...)"));
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewDemand(host);
    ASSERT_GT(id, 0u);
    TReminder stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    // Remarks are part of the document's header, unlike the leading and closing texts, which are
    // kept in the vindication data.
    EXPECT_EQ(stored.Header<"remarks">().GetValue(), "Prosimy o pilną wpłatę");
}

// A row added by keys and left empty beside the picked invoice is not stored: the reminder of one
// overdue invoice holds exactly its row, saved without a question about missing data.
TEST_F(ReminderWndOverKvserver, ARowLeftEmptyIsNotStored)
{
    TReminderHost host(*window);
    host.drive = [&] {
        TypeIssueDate(QStringLiteral("15.04.2012"));
        ASSERT_NO_FATAL_FAILURE(TypeRecipient());
        auto& add = GuiTest::Child<QAbstractButton>(Records(), "BAdd");
        add.setFocus();
        // Space presses the focused button, adding a row without the mouse.
        QTest::keyClick(&add, Qt::Key_Space);
        ASSERT_EQ(Records().GetItemCount(), 1) << "the empty row";
        ASSERT_NO_FATAL_FAILURE(PickFromOverdue(1));
        // The pick adds its invoice next to the empty row and does not fill that row, so both are
        // in the list when the save starts.
        ASSERT_EQ(Records().GetItemCount(), 2);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        // No answer is queued for this save, so a question about the empty row would keep the
        // window open and fail here.
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewDemand(host);
    ASSERT_GT(id, 0u);
    TReminder stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    ASSERT_EQ(stored.GetRecords()->GetItemCount(), 1);
    // The record that was kept is the picked invoice, which shows that the right one of the two
    // rows was dropped.
    EXPECT_EQ(stored.GetRecords()->GetItem(0)->Prop<"document_id">().GetValue(), invoiceId);
    EXPECT_EQ(stored.GetRecords()->GetItem(0)->Prop<"document_seq_no">().GetValue(), "FV/1/2012");
}

// A reminder whose only row was left empty has no rows to store: the save says so and No keeps
// the window.
TEST_F(ReminderWndOverKvserver, AReminderOfOnlyAnEmptyRowSaysItsListIsEmpty)
{
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeRecipient());
        auto& add = GuiTest::Child<QAbstractButton>(Records(), "BAdd");
        add.setFocus();
        QTest::keyClick(&add, Qt::Key_Space);
        ASSERT_EQ(Records().GetItemCount(), 1);
        QString question;
        // The question comes up during the key press below, so its answer is queued first; No
        // refuses to store a reminder without rows.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(question, QStringLiteral("Lista przeterminowanych faktur jest pusta. Czy mimo to kontynuować?"));
        EXPECT_TRUE(window->isVisible());
        // The empty row is removed before the list is judged, and it stays removed although the
        // save was then declined.
        EXPECT_EQ(Records().GetItemCount(), 0) << "the empty row went";
        // The typed recipient counts as unsaved input, so closing the window asks before
        // discarding it.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    // The document was never stored, so the factory returns 0 and the caller has nothing to show.
    EXPECT_EQ(NewDemand(host), 0u);
}

TEST_F(ReminderWndOverKvserver, CancelAfterTypingAsksAndStoresNothing)
{
    TReminderHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeRecipient());
        // A single typed field is enough to bring up the question; its answer is queued before
        // Escape because the question blocks that key press.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window->isVisible());
    };
    EXPECT_EQ(NewDemand(host), 0u);
}

} // namespace
