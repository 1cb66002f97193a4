// What is left to pay on a corrected invoice, against a real kvserver on 127.0.0.1: the sales
// documents' list (the overdue pick's query) nets each invoice's correcting invoices into its
// remaining amount (a correction's amount due less its own payments), for a table of invoices;
// the pick in its unpaid mode lists only what is still owed; and a reminder made by keys from the
// pick shows 211,50 left on 595,80 paid 297,90 and corrected by -86,40 (in view, with no amount due
// before corrections beside it), and stores it so. The VAT RR
// invoices' list nets its corrections the same way, what the farmer is owed lowered by a
// correction that lowers the gross.
#include "client/accountingdocs/reminders/ReminderRecordsFrame.h"
#include "client/accountingdocs/reminders/ReminderWnd.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/PredefinedQueries.h"
#include "shared/schema/CoreSchemaTables.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include "VindicationWindowTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Clientaccountingdocs;
using Velmocommons::Currency;
using VindicationTest::Date;

// One correcting invoice of a case. The gross is a signed difference to the corrected invoice, not
// a new total: -86.40 lowers it and 200 raises it.
struct TCorrectionCase
{
    double gross;
    // Its own payments: a refund paid back is negative.
    std::vector<double> payments;
};

// An invoice with its expected outcome. The remaining amount is the gross less the payments, plus
// each correction's gross less that correction's own payments. For FV/1/2012 that is 595.80 -
// 297.90 - 86.40 = 211.50; for FV/6/2012 it is 1000 - 1000 + (-300 + 300) = 0.
struct TRemainingCase
{
    const char* number;
    double gross;
    // The fixture's SetUp stores the first payment alone, so an entry of Cases holds one at most;
    // the VAT RR test stores the whole list.
    std::vector<double> payments;
    std::vector<TCorrectionCase> corrections;
    double remaining;
    // Listed by the pick's unpaid mode: something is still owed.
    bool owed;
};

// Every invoice issued 2012-01-20 and due 2012-02-10, long before the tests run.
const std::vector<TRemainingCase> Cases = {
    {"FV/1/2012", 595.80, {297.90}, {{-86.40, {}}}, 211.50, true},
    {"FV/2/2012", 1000, {250}, {}, 750, true},
    {"FV/3/2012", 1000, {}, {{-100, {}}, {-50, {}}}, 850, true},
    {"FV/4/2012", 1000, {1000}, {{200, {}}}, 200, true},
    // Overpaid: what is owed back shows as a negative remaining amount.
    {"FV/5/2012", 1000, {1000}, {{-300, {}}}, -300, false},
    {"FV/6/2012", 1000, {1000}, {{-300, {-300}}}, 0, false},
};

// The amount in hundredths, as the row helpers take it. Currency keeps four decimal places, so
// 595.80 is 5958000 scaled and 59580 here; anything finer than a hundredth is cut off by the
// integer division.
std::int64_t Grosze(double amount)
{
    return Currency::FromDouble(amount).Scaled() / 100;
}

// A correcting invoice of the invoice's one row at 23 % by its gross difference, kept in the gross
// mode so that its amount is the difference as stored; it corrects the invoice of that kind.
void StoreCorrection(const TRemainingCase& invoice, const TCorrectionCase& wanted, int index,
                     std::uint32_t correctedKind = 1)
{
    Gxdataspace::TCrtInvoice correction;
    correction.Header<"document_type">().SetValue(Gxdataspace::TCrtInvoice::Kind);
    // The index starts at 1 for each invoice and the invoice's number follows it, as in
    // KOR/1/FV/1/2012, so numbers stay distinct between cases and never equal an invoice's own.
    correction.Header<"serial_no">().SetValue("KOR/" + std::to_string(index) + "/" + invoice.number);
    correction.Header<"date_of_issue">().SetValue(Date(2012, 1, 25));
    correction.Header<"base_currency">().SetValue(1u);
    correction.InvoiceData<"calculation_mode">().SetValue(2u);
    // The corrected invoice is named by number, kind and date of issue. These must match what was
    // stored for it, which is why the date below is the 2012-01-20 that the tests issue their
    // invoices on.
    correction.Corrected<"ci_serial_no">().SetValue(invoice.number);
    correction.Corrected<"ci_type">().SetValue(correctedKind);
    correction.Corrected<"ci_date_of_issue">().SetValue(Date(2012, 1, 20));
    GxdataspaceTest::SetParty(*correction.GetRecipient(), VindicationTest::CustomerName,
                              "ul. Łąkowa 5, 02-495 Warszawa", "5260250274");
    // The row is given as its state before and after the correction, and the difference follows
    // from them: for FV/1/2012, 59580 becomes 50940, which is -86.40.
    const std::int64_t before = Grosze(invoice.gross);
    const std::int64_t after = before + Grosze(wanted.gross);
    GxdataspaceTest::AddItem(correction, {23, 0, 0, before}, {23, 0, 0, after}).SetInserted(true);
    correction.GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(true);
    for (const double amount : wanted.payments) {
        Gxdataspace::TPayment& payment = *correction.GetPayments()->AddNew();
        payment.SetInserted(true);
        payment.Prop<"date">().SetValue(Date(2012, 1, 26));
        payment.Prop<"amount">().SetValue(Currency::FromDouble(amount));
    }
    // Checks the fixture itself: if rounding changed the difference, the expected remaining
    // amounts would be wrong for a reason unrelated to the list. A fatal failure leaves just this
    // function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(correction.GetGrossTotal(), Currency::FromDouble(wanted.gross)) << invoice.number;
    ASSERT_GT(ConnectionTest::Seed().Save(correction), 0u) << invoice.number;
}

// Stores every entry of Cases with its corrections on the server, then opens a reminder window and
// its overdue pick over the same server. Each test puts its steps into a host's drive function and
// starts them through NewReminder; the helpers read the pick as it is currently filtered.
class CorrectedRemainingOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // Comes first because the seeding and both windows below use the server connection that
        // the base prepares.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        settings.SeqNoMode = 2;
        ClientTest::UseTestSeller(settings);
        for (const TRemainingCase& invoice : Cases) {
            std::vector<std::pair<Velmocommons::TDateTime, double>> paid;
            std::uint32_t id = 0;
            if (invoice.payments.empty()) {
                ASSERT_NO_FATAL_FAILURE(VindicationTest::StoreDueInvoice(
                    invoice.number, Date(2012, 1, 20), Grosze(invoice.gross), {}, invoice.gross, id));
            } else {
                ASSERT_NO_FATAL_FAILURE(VindicationTest::StoreDueInvoice(
                    invoice.number, Date(2012, 1, 20), Grosze(invoice.gross),
                    {{Date(2012, 2, 1), invoice.payments[0]}}, invoice.gross, id));
            }
            // Kept so that a test can check that a stored reminder row points at the right
            // invoice.
            ids[invoice.number] = id;
            for (std::size_t index = 0; index < invoice.corrections.size(); ++index)
                ASSERT_NO_FATAL_FAILURE(StoreCorrection(invoice, invoice.corrections[index], int(index) + 1));
        }
        // The pick is created before the reminder window because that window is handed a reference
        // to it.
        pick = std::make_unique<TOverdueInvoicesPickWnd>(server.recorder);
        window = std::make_unique<TReminderWnd>(server.recorder, settings, *pick, nullptr);
    }

    // The remaining amount of each listed invoice (not of the corrections) by its number.
    std::map<std::string, Currency> ListedInvoices() const
    {
        // Keyed by number, so two rows with the same number collapse into one entry holding the
        // later row's amount. Count rows separately where duplicates matter.
        std::map<std::string, Currency> listed;
        const Velmocommons::TSelectResultFrame& frame = pick->Frame();
        for (int position = 0; position < frame.GetRecordCount(); ++position) {
            const Datacore::TSelectRecord& record = *frame.GetVisibleRecord(position);
            const Datacore::TSelectResult& result = *record.GetOwner();
            // Finds the field by column id through the result that owns the record, so the order
            // of the query's columns does not matter.
            const auto field = [&](std::uint32_t column) {
                return record.GetField(result.IndexOfColumn(column));
            };
            // Correcting invoices can be rows of the same list; they are passed over here so that
            // their amounts do not mix with those of the invoices.
            if (field(Kvschema::ColumnId(Kvschema::Core::Objects, "objtype"))->AsUnsigned() !=
                Gxdataspace::TRegularInvoice::TypeId)
                continue;
            listed[field(Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">())->AsUtf8()] =
                Currency::FromDouble(
                    field(Fieldnames::ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">())->AsFloat());
        }
        return listed;
    }

    // The pick's row of the invoice of that number.
    int RowOf(const std::string& number) const
    {
        // Takes the first row with that number, whatever its object type. Corrections do not get
        // in the way, as their numbers begin with KOR/.
        const Velmocommons::TSelectResultFrame& frame = pick->Frame();
        for (int position = 0; position < frame.GetRecordCount(); ++position) {
            const Datacore::TSelectRecord& record = *frame.GetVisibleRecord(position);
            const Datacore::TSelectResult& result = *record.GetOwner();
            const std::uint32_t column = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
            if (record.GetField(result.IndexOfColumn(column))->AsUtf8() == number)
                return position;
        }
        // No such row. A model index made from -1 is invalid and yields empty text, so ShownCell
        // then returns an empty string as well.
        return -1;
    }

    // The text the pick shows for the invoice in the column of that caption, when the column is
    // wholly in view without scrolling; empty when it is not.
    QString ShownCell(const std::string& number, const QString& caption) const
    {
        // Columns are matched by their visible caption, since the question is what the user sees
        // and not what the query returned.
        const QTableView& list = pick->Frame().List();
        const QAbstractItemModel& model = *list.model();
        for (int column = 0; column < model.columnCount(); ++column) {
            if (list.isColumnHidden(column) || model.headerData(column, Qt::Horizontal).toString() != caption)
                continue;
            // Both edges must lie inside the viewport; a column cut off at either side counts as
            // not shown.
            if (list.columnViewportPosition(column) < 0 ||
                list.columnViewportPosition(column) + list.columnWidth(column) > list.viewport()->width())
                return {};
            return model.index(RowOf(number), column).data().toString();
        }
        return {};
    }

    // In the pick, all periods with keys, the status box as wanted by Space.
    void ShowAllPeriods(bool onlyUnpaid)
    {
        // Home moves a combo box to its first entry, which the tests rely on being the one for all
        // periods. The key goes to the box after it has been focused, as a user would do it.
        QComboBox& period = *pick->PeriodFilter().Combo();
        period.setFocus();
        QTest::keyClick(&period, Qt::Key_Home);
        QCheckBox& status = pick->StatusBox();
        // Space toggles the box, so it is pressed only when the state differs; pressing it
        // regardless would undo a state that is already right.
        if (status.isChecked() != onlyUnpaid) {
            status.setFocus();
            QTest::keyClick(&status, Qt::Key_Space);
        }
        // Confirms that the key press arrived. Otherwise the caller would judge the list under the
        // wrong filter.
        ASSERT_EQ(status.isChecked(), onlyUnpaid);
    }

    // Runs the program's own factory for a new reminder with the host standing in for the
    // surroundings. Set host.drive before the call, since the steps in it run during it. The
    // result is the stored reminder's id, which matters only to a test that saves.
    std::uint32_t NewReminder(VindicationTest::TDocumentHost& host)
    {
        const Clientcommons::TFactoryContext context{settings,
                                                     host,
                                                     ConnectionTest::Seed().Store(),
                                                     [](Gxdataspace::TCustomer*) {},
                                                     &Gxdataspace::Currencies(),
                                                     0};
        return Clientcommons::NewReminder(Gxdataspace::KindReminder, nullptr, nullptr, context);
    }

    Companysettings::TMySettings settings;
    std::map<std::string, std::uint32_t> ids;
    // Declared before the window, so it is destroyed after it; the window was given a reference to
    // the pick. The settings stand above both for the same reason.
    std::unique_ptr<TOverdueInvoicesPickWnd> pick;
    std::unique_ptr<TReminderWnd> window;
};

// Opens the pick from the reminder window and reads it twice, first with every invoice and then
// with the unpaid ones, comparing both readings with Cases.
TEST_F(CorrectedRemainingOverKvserver, TheListNetsTheCorrectionsAndThePickListsWhatIsOwed)
{
    TReminderRecordsFrame& records = GuiTest::Child<TReminderRecordsFrame>(*window, "ReminderRecordsFrame");
    VindicationTest::TDocumentHost host(*window);
    host.drive = [&] {
        // The answer is prepared before the click further down, because that click opens the pick
        // modally and does not return until it is closed.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // The unfiltered list comes first, since FV/5/2012 at -300 and FV/6/2012 at 0 are not
            // owed and can be checked only here.
            ASSERT_NO_FATAL_FAILURE(ShowAllPeriods(false));
            std::map<std::string, Currency> listed = ListedInvoices();
            for (const TRemainingCase& invoice : Cases)
                EXPECT_EQ(listed[invoice.number], Currency::FromDouble(invoice.remaining)) << invoice.number;

            // Narrowed to what is owed, the list should keep FV/1/2012 to FV/4/2012. FV/4/2012 was
            // paid in full and is there only through its raising correction: 1000 - 1000 + 200 =
            // 200.
            ASSERT_NO_FATAL_FAILURE(ShowAllPeriods(true));
            listed = ListedInvoices();
            for (const TRemainingCase& invoice : Cases)
                EXPECT_EQ(listed.contains(invoice.number), invoice.owed) << invoice.number;
            // The raising correction is counted in its invoice, not owed a second time on its own.
            EXPECT_EQ(pick->Frame().GetRecordCount(), 4);
            modal.close();
        }});
        QTest::mouseClick(records.SBPick, Qt::LeftButton);
        // Guards against a pick that never opened, in which case none of the checks inside the
        // answer would have run.
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // Closed without saving, so this test leaves no reminder behind and the id from
        // NewReminder is ignored.
        window->close();
    };
    NewReminder(host);
}

// Before, a duplicate of a paid invoice, stored without payments of its own, was listed beside its
// original with the whole amount left and picked as owed.
TEST_F(CorrectedRemainingOverKvserver, ADuplicateIsNeverPickedAsASecondReceivable)
{
    // Two documents share the number FV/7/2012: the original with 369 paid in full, and a copy
    // stored with no payments and flagged as a duplicate by the last argument. Were the copy
    // treated as an invoice of its own, it would show 369 as owed.
    std::uint32_t original = 0;
    std::uint32_t duplicate = 0;
    ASSERT_NO_FATAL_FAILURE(VindicationTest::StoreDueInvoice("FV/7/2012", Date(2012, 1, 20), Grosze(369),
                                                             {{Date(2012, 2, 20), 369}}, 369, original));
    ASSERT_NO_FATAL_FAILURE(VindicationTest::StoreDueInvoice("FV/7/2012", Date(2012, 1, 20), Grosze(369), {},
                                                             369, duplicate, true));
    // Counts rows instead of using ListedInvoices, whose map would hide a second row under the
    // same number.
    const auto rowsNumbered = [this](const std::string& number) {
        const Velmocommons::TSelectResultFrame& frame = pick->Frame();
        const std::uint32_t column = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
        int rows = 0;
        for (int position = 0; position < frame.GetRecordCount(); ++position) {
            const Datacore::TSelectRecord& record = *frame.GetVisibleRecord(position);
            rows += record.GetField(record.GetOwner()->IndexOfColumn(column))->AsUtf8() == number ? 1 : 0;
        }
        return rows;
    };
    TReminderRecordsFrame& records = GuiTest::Child<TReminderRecordsFrame>(*window, "ReminderRecordsFrame");
    VindicationTest::TDocumentHost host(*window);
    host.drive = [&] {
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            ASSERT_NO_FATAL_FAILURE(ShowAllPeriods(false));
            EXPECT_EQ(rowsNumbered("FV/7/2012"), 1);
            EXPECT_EQ(ListedInvoices()["FV/7/2012"], Currency()) << "the original's state";
            ASSERT_NO_FATAL_FAILURE(ShowAllPeriods(true));
            EXPECT_EQ(rowsNumbered("FV/7/2012"), 0) << "paid, and its duplicate owes nothing";
            modal.close();
        }});
        QTest::mouseClick(records.SBPick, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        window->close();
    };
    NewReminder(host);
}

// Follows one corrected invoice the whole way: chosen in the pick by keyboard, shown in the
// reminder's row, saved, and read back from the server.
TEST_F(CorrectedRemainingOverKvserver, AReminderOfACorrectedInvoiceShowsAndStoresWhatIsLeft)
{
    TReminderRecordsFrame& records = GuiTest::Child<TReminderRecordsFrame>(*window, "ReminderRecordsFrame");
    Listcontrols::TSmartListView& list = records.ListView();
    VindicationTest::TDocumentHost host(*window);
    host.drive = [&] {
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            ASSERT_NO_FATAL_FAILURE(ShowAllPeriods(true));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("OverdueInvoicesPickWnd")));
            // What is left to pay is in view, and no amount before corrections and payments beside it.
            EXPECT_EQ(ShownCell("FV/1/2012", QStringLiteral("Pozostało")), QStringLiteral("211,50"));
            // An empty text stands for a column that is hidden, absent or not wholly in view,
            // which is the expected state for this caption.
            EXPECT_EQ(ShownCell("FV/1/2012", QStringLiteral("Do zapłaty")), QString());
            const std::map<std::string, Currency> listed = ListedInvoices();
            ASSERT_TRUE(listed.contains("FV/1/2012"));
            QAbstractItemView& rows = pick->Frame().List();
            rows.setFocus();
            // Making the cell current also selects its row, which the check below confirms before
            // Return is pressed.
            rows.setCurrentIndex(rows.model()->index(RowOf("FV/1/2012"), 0));
            // Tested by hand and not with ASSERT, because the pick has to be closed before
            // leaving; a bare return would keep it open and the click that opened it would never
            // come back.
            if (pick->Frame().SelectedRecords().size() != 1u) {
                ADD_FAILURE() << "the corrected invoice is not the one row chosen";
                modal.close();
                return;
            }
            // Return accepts the chosen row, so this path needs no explicit close.
            QTest::keyClick(&rows, Qt::Key_Return);
        }});
        QTest::mouseClick(records.SBPick, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_EQ(records.GetItemCount(), 1);
        // Columns 1, 4 and 5 of the row hold the invoice's number, the amount paid and the amount
        // left.
        EXPECT_EQ(list.Items().GetItems(0).GetValues(1).toString(), QStringLiteral("FV/1/2012"));
        EXPECT_EQ(list.Items().GetItems(0).GetValues(4).toString(), QStringLiteral("297,90"));
        EXPECT_EQ(list.Items().GetItems(0).GetValues(5).toString(), QStringLiteral("211,50"));
        QTest::mouseClick(&GuiTest::Child<QPushButton>(*window, "BSave"), Qt::LeftButton);
        // The window hides once the save has gone through, so a window still visible means the
        // reminder was not accepted.
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewReminder(host);
    ASSERT_GT(id, 0u);

    // Loaded into a fresh object by id, so the checks below see what the server holds and not what
    // the window still has in memory.
    Gxdataspace::TReminder stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    ASSERT_EQ(stored.GetRecords()->GetItemCount(), 1);
    const Gxdataspace::TReminderRecord& record = *stored.GetRecords()->GetItem(0);
    EXPECT_EQ(record.Prop<"document_id">().GetValue(), ids["FV/1/2012"]);
    // The correction goes into the total and not into the paid amount: 595.80 - 86.40 = 509.40,
    // and less the 297.90 paid this leaves 211.50.
    EXPECT_EQ(record.Prop<"total_amount">().GetValue(), Currency::FromDouble(509.40));
    EXPECT_EQ(record.Prop<"paid_amount">().GetValue(), Currency::FromDouble(297.90));
    EXPECT_EQ(record.GetOutstandingAmount(), Currency::FromDouble(211.50));
}

// VAT RR invoices issued for a farmer, each with its corrections: what the list leaves to pay him.
TEST_F(CorrectedRemainingOverKvserver, TheRrInvoicesListNetsTheCorrections)
{
    // The same arithmetic as in Cases, for example 1000 - 1000 + 150 = 150 for RR/2/2012. The owed
    // flag is filled in but not read here, as this test queries the list directly and has no
    // unpaid mode.
    const std::vector<TRemainingCase> rrCases = {
        {"RR/1/2012", 595.80, {297.90}, {{-86.40, {}}}, 211.50, true},
        {"RR/2/2012", 1000, {1000}, {{150, {}}}, 150, true},
        {"RR/3/2012", 1000, {500}, {}, 500, true},
    };
    for (const TRemainingCase& wanted : rrCases) {
        Gxdataspace::TRRInvoice invoice;
        invoice.Header<"document_type">().SetValue(Gxdataspace::TRRInvoice::Kind);
        invoice.Header<"serial_no">().SetValue(wanted.number);
        invoice.Header<"date_of_issue">().SetValue(Date(2012, 1, 20));
        invoice.Header<"base_currency">().SetValue(1u);
        invoice.Header<"printed_by">().SetValue(0u);
        GxdataspaceTest::SetParty(*invoice.GetRecipient(), "Gospodarstwo Rolne Józef Żurek",
                                  "Łęczeszyce 14, 05-652 Pniewy", "6570011469");
        // Calculated by gross so that the invoice's total is exactly the figure in the table; the
        // assertion on the gross total below verifies it before anything is stored.
        GxdataspaceTest::AddRow(*invoice.GetRecords(), {Grosze(wanted.gross), 7, 1, Gxdataspace::CalcByGross})
            ->SetInserted(true);
        invoice.GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(true);
        for (const double amount : wanted.payments) {
            Gxdataspace::TPayment& payment = *invoice.GetPayments()->AddNew();
            payment.SetInserted(true);
            payment.Prop<"date">().SetValue(Date(2012, 2, 1));
            payment.Prop<"amount">().SetValue(Currency::FromDouble(amount));
        }
        ASSERT_EQ(invoice.GetGrossTotal(), Currency::FromDouble(wanted.gross)) << wanted.number;
        ASSERT_GT(ConnectionTest::Seed().Save(invoice), 0u) << wanted.number;
        // Corrections follow once their invoice is saved. The kind is passed explicitly because
        // StoreCorrection's default of 1 would not name a VAT RR invoice.
        for (std::size_t index = 0; index < wanted.corrections.size(); ++index)
            ASSERT_NO_FATAL_FAILURE(StoreCorrection(wanted, wanted.corrections[index], int(index) + 1,
                                                    Gxdataspace::TRRInvoice::Kind));
    }

    // The list of VAT RR invoices with its payment columns, over every date.
    const std::vector<std::string> parameters{"", "2000-01-01", "2099-12-31", "1"};
    // Runs the predefined query straight against the store, without a window. The query is given
    // the address of the parameters, so they must outlive the Select call.
    Datacore::TSelectQuery query;
    query.SetQueryId(static_cast<std::uint32_t>(Protocol::TPredefinedQuery::VatRrInvoices));
    query.SetParameters(&parameters);
    ConnectionTest::Seed().Store().Select(query);
    const int number =
        query.result.IndexOfColumn(Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">());
    const int remaining =
        query.result.IndexOfColumn(Fieldnames::ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">());
    // Both columns must be in the result before their indexes are used to read fields in the loop
    // below.
    ASSERT_GE(number, 0);
    ASSERT_GE(remaining, 0);
    std::map<std::string, Currency> listed;
    for (int row = 0; row < query.result.GetRecordCount(); ++row) {
        const Datacore::TSelectRecord& record = *query.result.GetRecord(row);
        listed[record.GetField(number)->AsUtf8()] =
            Currency::FromDouble(record.GetField(remaining)->AsFloat());
    }
    // Looks up just the invoices in the table, so further rows in the list, such as corrections
    // under their own numbers, do not affect the outcome.
    for (const TRemainingCase& wanted : rrCases)
        EXPECT_EQ(listed[wanted.number], Currency::FromDouble(wanted.remaining)) << wanted.number;
}

} // namespace
