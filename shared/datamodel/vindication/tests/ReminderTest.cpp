// Reminders and demands: their parts and kind, days overdue, interest against the statutory table,
// totals, and records filled from invoices in the reminder's currency or recalculated into it.

#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "testsupport/datamodel/StatutoryRates.h"
#include "testsupport/datamodel/TestInvoice.h"

#include <gtest/gtest.h>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;
using Velmocommons::TDateTime;

// The tests use these as distinct currency ids and nothing more: the case labelled HUF further
// down runs under the Dollar id.
constexpr std::uint32_t Zloty = 1;
constexpr std::uint32_t Euro = 2;
constexpr std::uint32_t Dollar = 3;

// Holds one reminder issued on 20 March 2024, the day up to which overdue days and interest are
// counted unless a test moves the date.
class ReminderTest : public ::testing::Test
{
protected:
    // Runs before the first fixture object of a suite is constructed, so the model is registered
    // before any TReminder exists. The derived fixture inherits it and forms a suite of its own,
    // so both calls must bear being repeated in one process.
    static void SetUpTestSuite()
    {
        RegisterDataModel();
        InstallStatutoryRates();
    }

    ReminderTest() { reminder.Header<"date_of_issue">().SetValue(Day(2024, 3, 20)); }

    // Returns a reference into the reminder's list. Tests hold several of these while adding
    // further rows, so they rely on AddNew() leaving earlier rows where they are.
    TReminderRecord& AddRecord(std::int64_t totalCents, std::int64_t paidCents, TDateTime due,
                               const char* number = "FV 1/2024")
    {
        TReminderRecord& record = *reminder.GetRecords()->AddNew();
        record.Prop<"total_amount">().SetValue(Cents(totalCents));
        record.Prop<"paid_amount">().SetValue(Cents(paidCents));
        record.Prop<"payment_maturity">().SetValue(due);
        record.Prop<"document_seq_no">().SetValue(number);
        return record;
    }

    // Interest is charged on a demand and not on a plain reminder, so interest tests must call
    // this first. The default rate of 0 suits the statutory mode, where the table supplies the
    // rates; it also overwrites a rate set earlier, such as the 0.115 of the derived fixture.
    void MakeDemand(std::uint32_t interestMode, double rate = 0.0)
    {
        reminder.Header<"document_type">().SetValue(KindDemandForPayment);
        reminder.GetVindicationData()->Prop<"interest_mode">().SetValue(interestMode);
        reminder.GetVindicationData()->Prop<"interest_rate">().SetValue(rate);
    }

    TReminder reminder;
};

TEST_F(ReminderTest, PartsAndKind)
{
    EXPECT_EQ(reminder.GetTypeId(), 61);
    ASSERT_NE(reminder.GetBasicDocumentData(), nullptr);
    ASSERT_NE(reminder.GetVindicationData(), nullptr);
    ASSERT_NE(reminder.GetReminderData(), nullptr);
    // These link column numbers are pinned here, so renumbering a column in the data model must be
    // matched in this test.
    EXPECT_EQ(reminder.GetVindicationData()->GetLinkColumn(), 1402);
    EXPECT_EQ(reminder.GetReminderData()->GetLinkColumn(), 1272);
    EXPECT_EQ(reminder.GetAppointedDate()->GetLinkColumn(), 1252);
    EXPECT_EQ(reminder.GetRecords()->GetLinkColumn(), 1230);
    EXPECT_EQ(reminder.GetRecords()->GetReminder(), &reminder);
    EXPECT_EQ(reminder.GetVindicationData()->Prop<"interest_mode">().GetValue(), InterestModeStatutory);
    EXPECT_EQ(reminder.GetReminderData()->Prop<"requested_payment_date_mode">().GetValue(), 1u);

    auto& kind = reminder.Header<"document_type">();
    EXPECT_EQ(kind.GetValue(), KindReminder);
    // None of these four values may replace the kind. The change handler has to put the old value
    // back, since SetValue() itself reports nothing.
    for (const std::uint32_t proposed : {16u, 0u, 1u, 17u})
        kind.SetValue(proposed);
    EXPECT_EQ(kind.GetValue(), KindReminder);
    kind.SetValue(KindDemandForPayment);
    EXPECT_EQ(kind.GetValue(), KindDemandForPayment);
    // Tried again from the other kind: a refused value keeps whatever kind is current and does not
    // fall back to a reminder.
    kind.SetValue(16);
    EXPECT_EQ(kind.GetValue(), KindDemandForPayment);
    kind.SetValue(KindReminder);
    EXPECT_EQ(kind.GetValue(), KindReminder);

    // Outside a reminder a record has none.
    const TReminderRecord loose;
    EXPECT_EQ(loose.GetReminder(), nullptr);

    // The third argument makes the object light: no parts are created, so callers must expect null
    // from the getters of the parts.
    const TReminder light(nullptr, 0, true);
    EXPECT_EQ(light.GetSubObjectCount(), 0);
    EXPECT_EQ(light.GetReminderData(), nullptr);
    EXPECT_EQ(light.GetVindicationData(), nullptr);
}

TEST_F(ReminderTest, DaysOverdueAndInterest)
{
    MakeDemand(InterestModeDocumentRate, 0.08);
    TReminderRecord& tenDays = AddRecord(100000, 0, Day(2024, 3, 10));
    TReminderRecord& dueToday = AddRecord(100000, 0, Day(2024, 3, 20));
    TReminderRecord& dueLater = AddRecord(100000, 0, Day(2024, 4, 20));
    TReminderRecord& paid = AddRecord(100000, 100000, Day(2024, 1, 10));

    EXPECT_EQ(tenDays.GetReminder(), &reminder);
    // The due day itself does not count: from 10 to 20 March is 10 days, and a row due on the 20th
    // has 0.
    EXPECT_EQ(tenDays.GetDaysOverdue(), 10);
    EXPECT_EQ(tenDays.GetOverdueAmount(), Cents(100000));
    // 1000.00 x 8 % x 10 / 365 = 2.19.
    EXPECT_EQ(tenDays.GetInterest(), Cents(219));
    // A row due on 20 April would give -31 by plain subtraction; the count stops at 0, and with it
    // the overdue amount and the interest.
    for (const TReminderRecord* record : {&dueToday, &dueLater}) {
        EXPECT_EQ(record->GetDaysOverdue(), 0);
        EXPECT_EQ(record->GetOverdueAmount(), Currency());
        EXPECT_EQ(record->GetInterest(), Currency());
    }
    // Days overdue depend on the dates alone: 21 in January, 29 in February and 20 in March make
    // 70, although nothing is owed. The amounts below are what payment brings to zero.
    EXPECT_EQ(paid.GetDaysOverdue(), 70);
    EXPECT_EQ(paid.GetOutstandingAmount(), Currency());
    EXPECT_EQ(paid.GetOverdueAmount(), Currency());
    EXPECT_EQ(paid.GetInterest(), Currency());

    // A row's own rate in mode 2: 12 % gives 3.29.
    reminder.GetVindicationData()->Prop<"interest_mode">().SetValue(InterestModeRowRate);
    // The document's rate is still 0.08, which would give 2.19, so 3.29 can come only from the
    // row's own rate.
    tenDays.Prop<"interest_rate">().SetValue(0.12);
    EXPECT_EQ(tenDays.GetInterest(), Cents(329));

    // A reminder proper carries no interest in any mode.
    reminder.Header<"document_type">().SetValue(KindReminder);
    // Both rates are still set and the row is still 10 days late, so the zeros follow from the
    // document's kind and not from a missing rate.
    for (const std::uint32_t mode : {InterestModeDocumentRate, InterestModeRowRate, InterestModeStatutory}) {
        reminder.GetVindicationData()->Prop<"interest_mode">().SetValue(mode);
        EXPECT_EQ(tenDays.GetInterest(), Currency());
        EXPECT_EQ(reminder.GetRecords()->GetInterestTotal(), Currency());
    }
}

TEST_F(ReminderTest, StatutoryInterestAcrossRateChangesAndYearEnds)
{
    MakeDemand(InterestModeStatutory);
    reminder.Header<"date_of_issue">().SetValue(Day(2024, 2, 15));
    struct TCase
    {
        std::int64_t total, paid;
        TDateTime due;
    };
    // The rows cover a part-paid debt of 10000.00 running over several years, a due date on the
    // last day of a year, a single cent left unpaid, one day of delay, and a due date on 29
    // February.
    const TCase cases[] = {
        {1230000, 230000, Day(2021, 10, 1)}, {555555, 0, Day(2022, 12, 31)}, {4300000, 4299999, Day(2023, 9, 1)},
        {100, 0, Day(2024, 2, 14)},          {99999, 0, Day(2020, 2, 29)},
    };
    Currency expectedTotal;
    Currency expectedOverdue;
    for (const TCase& c : cases) {
        const TReminderRecord& record = AddRecord(c.total, c.paid, c.due);
        // Interest starts on the day after the due date and includes the day of issue. The row due
        // on 14 February 2024 is charged from the 15th to the 15th, which is one day.
        const Currency expected = ReferenceStatutoryInterest(Cents(c.total - c.paid), c.due + 1, Day(2024, 2, 15));
        EXPECT_EQ(record.GetInterest(), expected);
        expectedTotal += expected;
        expectedOverdue += Cents(c.total - c.paid);
    }
    // A row removed in the window counts for nothing.
    AddRecord(500000, 0, Day(2022, 1, 1)).SetDeleted(true);
    const TReminderRecordsList& records = *reminder.GetRecords();
    // The total has to equal the sum of the rows' own interest, not interest worked out afresh on
    // the summed debt.
    EXPECT_EQ(records.GetInterestTotal(), expectedTotal);
    EXPECT_EQ(records.GetOverdueTotal(), expectedOverdue);
    EXPECT_EQ(records.GetClaimTotal(), expectedOverdue + expectedTotal);
    // Two rows carry payments: 2300.00 + 42999.99 = 45299.99.
    EXPECT_EQ(records.GetPaidTotal(), Cents(230000 + 4299999));
    // Every live row fell due before 15 February 2024, so the outstanding and overdue totals
    // coincide here.
    EXPECT_EQ(records.GetOutstandingTotal(), expectedOverdue);
}

TEST_F(ReminderTest, TotalsSeparateOverdueFromNotYetDue)
{
    MakeDemand(InterestModeDocumentRate, 0.10);
    // Leaves 400.00 owed and 19 days late. The next row's 700.00 falls due five days after the
    // issue, so it counts as outstanding but not as overdue.
    AddRecord(50000, 10000, Day(2024, 3, 1));
    AddRecord(70000, 0, Day(2024, 3, 25));
    const TReminderRecordsList& records = *reminder.GetRecords();
    EXPECT_EQ(records.GetOutstandingTotal(), Cents(110000));
    EXPECT_EQ(records.GetOverdueTotal(), Cents(40000));
    // 400.00 x 10 % x 19 / 365 = 2.08.
    EXPECT_EQ(records.GetInterestTotal(), Cents(208));
    // The claim is overdue plus interest, 400.00 + 2.08; the 700.00 not yet due stays out of it.
    EXPECT_EQ(records.GetClaimTotal(), Cents(40208));
}

TEST_F(ReminderTest, EmptyListAndMissingData)
{
    const TReminderRecordsList& records = *reminder.GetRecords();
    for (const Currency total : {records.GetPaidTotal(), records.GetOutstandingTotal(), records.GetOverdueTotal(),
                                 records.GetInterestTotal(), records.GetClaimTotal()})
        EXPECT_EQ(total, Currency());
    // True for an empty list, as no row lacks a number; that is why bit 0x80 is absent from the
    // flags below.
    EXPECT_TRUE(records.AllRecordsHaveDocumentNumbers());
    EXPECT_FALSE(records.HasDocumentRecords());
    EXPECT_FALSE(reminder.HasDocumentRecords());
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0x01u | 0x08u | 0x10u);

    reminder.Header<"serial_no">().SetValue("W 1/2024");
    reminder.GetIssuer()->Prop<"name">().SetValue("Sprzedawca");
    reminder.GetIssuer()->Prop<"address">().SetValue("ul. Długa 1");
    // The serial number and the issuer's name and address clear 0x01 and 0x08 between them. What
    // remains, 0x10, belongs to the recipient.
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0x10u);
    TCustomer& recipient = *reminder.GetRecipient();
    recipient.Prop<"name">().SetValue("Nabywca");
    recipient.Prop<"address">().SetValue("ul. Krótka 2");
    // Name and address are not enough for the recipient: the bit stays until the country is set
    // too.
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0x10u);
    recipient.Prop<"country">().SetValue(1);
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0u);

    // A number made up of spaces counts as missing and raises 0x80.
    TReminderRecord& record = AddRecord(100, 0, Day(2024, 3, 1), "  ");
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0x80u);
    EXPECT_FALSE(reminder.HasDocumentRecords());
    // A row refers to a document once it has both an id and a type; the id alone does not do.
    record.Prop<"document_id">().SetValue(7);
    EXPECT_FALSE(reminder.HasDocumentRecords());
    record.Prop<"document_type">().SetValue(1);
    EXPECT_TRUE(reminder.HasDocumentRecords());
    record.SetDeleted(true);
    EXPECT_FALSE(reminder.HasDocumentRecords());
    // The row with the blank number is still in the list, but a deleted row no longer raises 0x80.
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0u);
}

// An invoice as the records frame gets it: number, date, kind, amounts and payments.
class ReminderFromInvoiceTest : public ReminderTest
{
protected:
    // The base constructor has already set the reminder's date of issue. The rate of 11.5 % goes
    // on the reminder, from which a filled row takes its own interest_rate.
    ReminderFromInvoiceTest()
    {
        invoice.SetId(42);
        invoice.Header<"document_type">().SetValue(1);
        invoice.Header<"serial_no">().SetValue("FV 7/2024");
        invoice.Header<"date_of_issue">().SetValue(Day(2024, 2, 1));
        invoice.InvoiceData<"store_payment_information">().SetValue(true);
        reminder.GetVindicationData()->Prop<"interest_rate">().SetValue(0.115);
    }

    // Adds the row before filling it, so a row that FillFromInvoice() leaves alone still stays in
    // the list. The reminder is reached through the list's back link, which leads to the fixture's
    // own.
    TReminderRecord& Fill()
    {
        TReminderRecord& record = *reminder.GetRecords()->AddNew();
        record.FillFromInvoice(invoice, *reminder.GetRecords()->GetReminder());
        return record;
    }

    TTestInvoice invoice;
};

TEST_F(ReminderFromInvoiceTest, SameCurrency)
{
    reminder.Header<"base_currency">().SetValue(Zloty);
    // The invoice's base currency is already the reminder's, so the gross of 1230.00 is expected
    // and not the converted 286.05.
    invoice.SetCurrencies(Zloty, Euro, true, 4.30);
    invoice.gross = Cents(123000);
    invoice.convertedGross = Cents(28605);
    invoice.dueDate = Day(2024, 2, 15);
    invoice.AddPayment(Day(2024, 2, 10), Cents(23000));
    // A deleted payment is skipped: paid comes to 230.00 and not 730.00, which leaves 1000.00
    // outstanding.
    invoice.AddPayment(Day(2024, 2, 11), Cents(50000)).SetDeleted(true);
    const TReminderRecord& record = Fill();
    EXPECT_EQ(record.Prop<"document_id">().GetValue(), 42u);
    EXPECT_EQ(record.Prop<"document_type">().GetValue(), 1u);
    EXPECT_EQ(record.Prop<"document_seq_no">().GetValue(), "FV 7/2024");
    EXPECT_EQ(record.Prop<"document_date">().GetValue(), Day(2024, 2, 1));
    EXPECT_EQ(record.Prop<"total_amount">().GetValue(), Cents(123000));
    EXPECT_EQ(record.Prop<"paid_amount">().GetValue(), Cents(23000));
    EXPECT_EQ(record.Prop<"payment_maturity">().GetValue(), Day(2024, 2, 15));
    EXPECT_EQ(record.Prop<"interest_rate">().GetValue(), 0.115);
    EXPECT_EQ(record.GetOutstandingAmount(), Cents(100000));
    EXPECT_TRUE(record.RefersToDocument());
}

TEST_F(ReminderFromInvoiceTest, NoDueDateMeansTheDateOfIssue)
{
    invoice.gross = Cents(100);
    EXPECT_EQ(Fill().Prop<"payment_maturity">().GetValue(), Day(2024, 2, 1));
}

struct TForeignCase
{
    const char* what;
    std::uint32_t invoiceCurrency;
    double rate;
    // The rate is the zloty price of this many units of the foreign currency, so 1.1850 with 100
    // makes one unit worth 0.01185.
    int denominator;
    std::int64_t convertedGross;
    std::int64_t paidInInvoiceCurrency;
    std::int64_t expectedPaid;
};

TEST_F(ReminderFromInvoiceTest, InvoiceRecalculatedIntoTheRemindersCurrency)
{
    // Expected paid amounts worked out by hand: a zloty invoice's payments divided by the rate,
    // a foreign one's multiplied.
    const TForeignCase cases[] = {
        {"4300.00 PLN paid in full, reminder in EUR", Zloty, 4.30, 1, 100000, 430000, 100000},
        {"1234.56 PLN paid, EUR at 4.3012", Zloty, 4.3012, 1, 100000, 123456, 28703},
        {"1000.00 EUR invoice, 500.00 paid, reminder in PLN", Euro, 4.30, 1, 430000, 50000, 215000},
        {"100 HUF per 1.1850 PLN, 20000 HUF paid", Dollar, 1.1850, 100, 118500, 2000000, 23700},
    };
    for (const TForeignCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One side is the zloty in every case, so a case either divides by the rate or multiplies
        // by it.
        const std::uint32_t reminderCurrency = c.invoiceCurrency == Zloty ? Euro : Zloty;
        reminder.Header<"base_currency">().SetValue(reminderCurrency);
        // A fresh invoice per case keeps payments from adding up, while the rows do gather in the
        // one reminder.
        TTestInvoice foreign;
        foreign.SetCurrencies(c.invoiceCurrency, reminderCurrency, true, c.rate, c.denominator);
        // No case expects 9999.99, so a total taken from the gross instead of the converted gross
        // fails.
        foreign.gross = Cents(999999);
        foreign.convertedGross = Cents(c.convertedGross);
        foreign.AddPayment(Day(2024, 2, 5), Cents(c.paidInInvoiceCurrency));
        TReminderRecord& record = *reminder.GetRecords()->AddNew();
        record.FillFromInvoice(foreign, reminder);
        EXPECT_EQ(record.Prop<"total_amount">().GetValue(), Cents(c.convertedGross));
        // Payments are converted to the cent: 1234.56 / 4.3012 = 287.03, and 20000.00 x 1.1850 /
        // 100 = 237.00.
        EXPECT_EQ(record.Prop<"paid_amount">().GetValue(), Cents(c.expectedPaid));
    }
    // The first invoice was paid in full: nothing outstanding, overdue or charged.
    MakeDemand(InterestModeStatutory);
    // Item 0 comes from the first case; its amounts were fixed when it was filled, and later
    // changes of the reminder's currency did not touch them.
    const TReminderRecord& full = *reminder.GetRecords()->GetItem(0);
    EXPECT_EQ(full.GetOutstandingAmount(), Currency());
    EXPECT_EQ(full.GetOverdueAmount(), Currency());
    EXPECT_EQ(full.GetInterest(), Currency());
}

TEST_F(ReminderFromInvoiceTest, DemandInEuroForAZlotyInvoice)
{
    reminder.Header<"base_currency">().SetValue(Euro);
    MakeDemand(InterestModeStatutory);
    invoice.SetCurrencies(Zloty, Euro, true, 4.30);
    invoice.gross = Cents(430000);
    invoice.convertedGross = Cents(100000);
    invoice.dueDate = Day(2023, 11, 30);
    invoice.AddPayment(Day(2023, 12, 20), Cents(215000));
    const TReminderRecord& record = Fill();
    // 2150.00 PLN paid / 4.30 = 500.00 EUR, taken from the converted total of 1000.00 EUR.
    EXPECT_EQ(record.GetOutstandingAmount(), Cents(50000));
    EXPECT_EQ(record.GetDaysOverdue(), 111);
    // The payment of 20 December does not split the period: what is still owed, 500.00, is charged
    // for all 111 days from 1 December.
    EXPECT_EQ(record.GetInterest(), ReferenceStatutoryInterest(Cents(50000), Day(2023, 12, 1), Day(2024, 3, 20)));
    EXPECT_EQ(reminder.GetRecords()->GetClaimTotal(), Cents(50000) + record.GetInterest());
}

TEST_F(ReminderFromInvoiceTest, OtherCurrenciesLeaveTheRecordAlone)
{
    reminder.Header<"base_currency">().SetValue(Euro);
    invoice.gross = Cents(100000);
    // The reminder is in euro. The first invoice names the euro but is not marked as recalculated;
    // the other two involve no euro at all.
    const struct
    {
        std::uint32_t base, recalc;
        bool recalculated;
    } cases[] = {{Zloty, Euro, false}, {Zloty, Dollar, true}, {Dollar, Zloty, true}};
    for (const auto& c : cases) {
        invoice.SetCurrencies(c.base, c.recalc, c.recalculated, 4.30);
        const TReminderRecord& record = Fill();
        EXPECT_EQ(record.Prop<"document_id">().GetValue(), 0u);
        EXPECT_EQ(record.Prop<"total_amount">().GetValue(), Currency());
        EXPECT_TRUE(record.Prop<"document_seq_no">().IsBlank());
    }
}

} // namespace
