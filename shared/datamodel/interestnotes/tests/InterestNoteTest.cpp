// Interest notes: their parts and kind, rows added from invoices (with payments converted when the
// invoice is recalculated into the note's currency), interest against the statutory table, the
// note's total and what is still due on it.

#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/datamodel/StatutoryRates.h"
#include "testsupport/datamodel/TestInvoice.h"

#include <gtest/gtest.h>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;
using Velmocommons::TDateTime;

// The two values must differ, as AddInvoice compares them to decide whether an amount needs
// converting.
constexpr std::uint32_t InterestZloty = 1;
constexpr std::uint32_t InterestEuro = 2;

// Gives each test a fresh zloty note at 8 % and a zloty invoice due on 10 March 2024 with stored
// payments switched on but none added yet. Tests change only what their case needs.
class InterestNoteTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Both calls must come before the first note is built. The test framework runs this
        // function ahead of the first fixture's constructor, so the members below can rely on it.
        RegisterDataModel();
        InstallStatutoryRates();
    }

    InterestNoteTest()
    {
        note.Header<"base_currency">().SetValue(InterestZloty);
        note.GetVindicationData()->Prop<"interest_rate">().SetValue(0.08);
        invoice.SetId(42);
        invoice.Header<"document_type">().SetValue(1);
        invoice.Header<"serial_no">().SetValue("FV 3/2024");
        invoice.Header<"date_of_issue">().SetValue(Day(2024, 2, 25));
        // Recalculation is off, so the invoice gets into the note only because both use the same
        // currency, and amounts go into the rows unchanged.
        invoice.SetCurrencies(InterestZloty, 0, false, 1.0);
        invoice.dueDate = Day(2024, 3, 10);
        invoice.InvoiceData<"store_payment_information">().SetValue(true);
    }

    TInterestNoteRecordsList& Records() { return *note.GetRecords(); }

    TInterestNote note;
    TTestInvoice invoice;
};

TEST_F(InterestNoteTest, PartsAndKind)
{
    EXPECT_EQ(note.GetTypeId(), 66);
    ASSERT_NE(note.GetInterestNoteData(), nullptr);
    EXPECT_EQ(note.GetInterestNoteData()->GetLinkColumn(), 1362);
    EXPECT_EQ(note.GetPaymentTerms()->GetLinkColumn(), 1342);
    EXPECT_EQ(note.GetRecords()->GetLinkColumn(), 1320);
    EXPECT_EQ(note.GetPayments()->GetLinkColumn(), 1192);
    // Each list finds the note by a fixed number of owner steps. A level added or removed between
    // note and list would break these three checks first.
    EXPECT_EQ(note.GetRecords()->GetInterestNote(), &note);
    EXPECT_EQ(note.GetPayments()->GetInterestNote(), &note);
    EXPECT_EQ(note.GetPayments()->GetDocument(), &note);

    auto& kind = note.Header<"document_type">();
    EXPECT_EQ(kind.GetValue(), KindInterestNote);
    // A full note keeps its own kind whatever is proposed, 0 included. The light note further down
    // takes 14, so the guard belongs to the full form only.
    for (const std::uint32_t proposed : {14u, 15u, 17u, 0u})
        kind.SetValue(proposed);
    EXPECT_EQ(kind.GetValue(), KindInterestNote);

    // A light note keeps its header and vindication data, without a kind or a data level.
    TInterestNote light(nullptr, 0, true);
    ASSERT_NE(light.GetBasicDocumentData(), nullptr);
    ASSERT_NE(light.GetVindicationData(), nullptr);
    EXPECT_EQ(light.GetInterestNoteData(), nullptr);
    EXPECT_EQ(light.Header<"document_type">().GetValue(), 0u);
    light.Header<"document_type">().SetValue(14);
    EXPECT_EQ(light.Header<"document_type">().GetValue(), 14u);
}

TEST_F(InterestNoteTest, LatePaymentsOnly)
{
    // Five days early. The next payment falls on the due date itself, which is 0 days late and so
    // not late either.
    invoice.AddPayment(Day(2024, 3, 5), Cents(10000));
    invoice.AddPayment(Day(2024, 3, 10), Cents(5000));
    // The one payment that passes every condition: after the due date, above zero and not deleted.
    invoice.AddPayment(Day(2024, 3, 20), Cents(20000));
    // This and the next two are late as well, but each fails for its own reason: amount zero,
    // amount negative, row deleted.
    invoice.AddPayment(Day(2024, 3, 21), Cents(0));
    invoice.AddPayment(Day(2024, 3, 22), Cents(-3000));
    invoice.AddPayment(Day(2024, 3, 23), Cents(7000)).SetDeleted(true);
    Records().AddInvoice(invoice);
    // Six payments went in and one row comes out.
    ASSERT_EQ(Records().GetItemCount(), 1);
    const TInterestNoteRecord& record = *Records().GetItem(0);
    EXPECT_TRUE(record.IsInserted());
    EXPECT_EQ(record.Prop<"document_id">().GetValue(), 42u);
    EXPECT_EQ(record.Prop<"document_type">().GetValue(), 1u);
    EXPECT_EQ(record.Prop<"document_seq_no">().GetValue(), "FV 3/2024");
    EXPECT_EQ(record.Prop<"document_date">().GetValue(), Day(2024, 2, 25));
    EXPECT_EQ(record.Prop<"amount">().GetValue(), Cents(20000));
    EXPECT_EQ(record.Prop<"payment_maturity">().GetValue(), Day(2024, 3, 10));
    EXPECT_EQ(record.Prop<"payment_date">().GetValue(), Day(2024, 3, 20));
    EXPECT_EQ(record.Prop<"interest_rate">().GetValue(), 0.08);
    EXPECT_EQ(record.GetDaysLate(), 10);
    // Statutory (11.25 %) for 11 to 20 March: 200.00 x 0.1125 x 10 / 365 = 0.62.
    EXPECT_EQ(record.GetInterest(), Cents(62));
    // The span starts the day after the due date and includes the payment day: 11 to 20 March is
    // 10 days, the same count as GetDaysLate.
    EXPECT_EQ(record.GetInterest(), ReferenceStatutoryInterest(Cents(20000), Day(2024, 3, 11), Day(2024, 3, 20)));
}

TEST_F(InterestNoteTest, WithoutStoredPaymentsOneEmptyRow)
{
    // Late by ten days, yet it must leave no trace: with stored payments switched off on the next
    // line, AddInvoice does not look at it.
    invoice.AddPayment(Day(2024, 3, 20), Cents(20000));
    invoice.InvoiceData<"store_payment_information">().SetValue(false);
    Records().AddInvoice(invoice);
    // The other way to the same result: payments are switched on, but the list is empty. It has no
    // due date either, which tests the fallback to the day of issue.
    TTestInvoice unpaid;
    unpaid.Header<"date_of_issue">().SetValue(Day(2024, 1, 15));
    unpaid.InvoiceData<"store_payment_information">().SetValue(true);
    unpaid.SetCurrencies(InterestZloty, 0, false, 1.0);
    Records().AddInvoice(unpaid);
    ASSERT_EQ(Records().GetItemCount(), 2);
    const TInterestNoteRecord& first = *Records().GetItem(0);
    // The row carries no amount and is paid on its due date, so it names the invoice without
    // adding interest.
    EXPECT_EQ(first.Prop<"amount">().GetValue(), Currency());
    EXPECT_EQ(first.Prop<"payment_maturity">().GetValue(), Day(2024, 3, 10));
    EXPECT_EQ(first.Prop<"payment_date">().GetValue(), Day(2024, 3, 10));
    EXPECT_EQ(first.GetInterest(), Currency());
    // No due date: the date of issue.
    EXPECT_EQ(Records().GetItem(1)->Prop<"payment_maturity">().GetValue(), Day(2024, 1, 15));
    EXPECT_EQ(Records().GetInterestTotal(), Currency());
}

TEST_F(InterestNoteTest, PaymentsOnTimeAddNothing)
{
    // The invoice has stored payments, so the empty row for unpaid invoices must not appear
    // either. One payment is early and one is on the due date, which leaves 0 rows.
    invoice.AddPayment(Day(2024, 3, 1), Cents(10000));
    invoice.AddPayment(Day(2024, 3, 10), Cents(10000));
    Records().AddInvoice(invoice);
    EXPECT_EQ(Records().GetItemCount(), 0);
}

// One conversion: the amount paid is in the invoice's currency, the expected amount in the note's.
struct TInterestForeignCase
{
    const char* what;
    std::uint32_t invoiceCurrency;
    std::uint32_t noteCurrency;
    // Zloty for one euro in every case, so an amount is divided by it on the way to euro and
    // multiplied on the way to zloty.
    double rate;
    std::int64_t paidCents;
    std::int64_t expectedCents;
};

TEST_F(InterestNoteTest, LatePaymentsConvertedIntoTheNotesCurrency)
{
    // The middle case is the one that needs rounding: 1234.56 / 4.3012 = 287.0269, stored as
    // 287.03. The others come out even: 4300.00 / 4.30 = 1000.00 and back.
    const TInterestForeignCase cases[] = {
        {"zloty invoice, euro note", InterestZloty, InterestEuro, 4.30, 430000, 100000},
        {"zloty invoice, euro note at 4.3012", InterestZloty, InterestEuro, 4.3012, 123456, 28703},
        {"euro invoice, zloty note", InterestEuro, InterestZloty, 4.30, 100000, 430000},
    };
    for (const TInterestForeignCase& c : cases) {
        // Adds the case's text to a failure message, which otherwise would not tell which pass of
        // the loop failed.
        SCOPED_TRACE(c.what);
        TInterestNote foreignNote;
        foreignNote.Header<"base_currency">().SetValue(c.noteCurrency);
        TTestInvoice paidLate;
        // Naming the note's currency and passing true together let a foreign invoice in. The end
        // of this test shows that one without the other is not enough.
        paidLate.SetCurrencies(c.invoiceCurrency, c.noteCurrency, true, c.rate);
        paidLate.dueDate = Day(2023, 12, 15);
        paidLate.InvoiceData<"store_payment_information">().SetValue(true);
        paidLate.AddPayment(Day(2024, 1, 31), Cents(c.paidCents));
        foreignNote.GetRecords()->AddInvoice(paidLate);
        ASSERT_EQ(foreignNote.GetRecords()->GetItemCount(), 1);
        const TInterestNoteRecord& record = *foreignNote.GetRecords()->GetItem(0);
        EXPECT_EQ(record.Prop<"amount">().GetValue(), Cents(c.expectedCents));
        // Across the year end, in the note's currency.
        const Currency expected =
            ReferenceStatutoryInterest(Cents(c.expectedCents), Day(2023, 12, 16), Day(2024, 1, 31));
        // Interest is taken on the amount already converted and rounded, for the 47 days from 16
        // December to 31 January, not on the invoice's amount with a conversion afterwards.
        EXPECT_EQ(record.GetInterest(), expected);
        EXPECT_EQ(foreignNote.GetRecords()->GetInterestTotal(), expected);
    }

    // An invoice not recalculated into the note's currency adds nothing.
    note.Header<"base_currency">().SetValue(InterestEuro);
    // A late payment that would give a row if the currency fitted, so a count of 0 at the end can
    // only come from the currency check.
    invoice.AddPayment(Day(2024, 3, 20), Cents(20000));
    Records().AddInvoice(invoice);
    // Now the recalculation currency is the note's, but the switch is off. The first attempt had
    // neither.
    invoice.SetCurrencies(InterestZloty, InterestEuro, false, 4.30);
    Records().AddInvoice(invoice);
    EXPECT_EQ(Records().GetItemCount(), 0);
}

TEST_F(InterestNoteTest, TotalAndAmountDue)
{
    note.GetVindicationData()->Prop<"interest_mode">().SetValue(InterestModeStatutory);
    // Late from 1 January to 30 June 2022, which is 181 days. The due date is set after the
    // payment, which does no harm because AddInvoice reads both only when called.
    invoice.AddPayment(Day(2022, 6, 30), Cents(1000000));
    invoice.dueDate = Day(2021, 12, 31);
    Records().AddInvoice(invoice);
    // The same object now plays a second invoice. The first row holds its own values, so these
    // changes do not reach it.
    invoice.SetId(43);
    invoice.dueDate = Day(2023, 6, 30);
    // Whether the old payment is marked or removed, the loop in AddInvoice no longer sees it. Only
    // the January payment counts, 194 days after 30 June 2023.
    invoice.GetPayments()->MarkAllDeletedOrRemove();
    invoice.AddPayment(Day(2024, 1, 10), Cents(333333));
    Records().AddInvoice(invoice);
    ASSERT_EQ(Records().GetItemCount(), 2);
    const Currency expected =
        ReferenceStatutoryInterest(Cents(1000000), Day(2022, 1, 1), Day(2022, 6, 30)) +
        ReferenceStatutoryInterest(Cents(333333), Day(2023, 7, 1), Day(2024, 1, 10));
    EXPECT_EQ(Records().GetInterestTotal(), expected);

    TInterestNotePaymentsList& payments = *note.GetPayments();
    // Nothing is paid yet, so the amount due is the whole interest total.
    EXPECT_EQ(payments.GetAmountDue(), expected);
    TPayment& paid = *payments.AddNew();
    // Paying exactly the total must leave exactly zero, with no fraction of a cent over.
    paid.Prop<"amount">().SetValue(expected);
    EXPECT_EQ(payments.GetAmountDue(), Currency());
    EXPECT_EQ(paid.GetDocument(), &note);

    // Document and row rates.
    note.GetVindicationData()->Prop<"interest_mode">().SetValue(InterestModeDocumentRate);
    // 10000.00 x 8 % x 181 / 365 = 396.71 and 3333.33 x 8 % x 194 / 365 = 141.74 (141.735...).
    EXPECT_EQ(Records().GetInterestTotal(), Cents(39671 + 14174));
    // Each row now uses the rate that AddInvoice copied from the note, 0.08 in both. Setting the
    // second row's rate to 0 leaves only the first row's 396.71.
    note.GetVindicationData()->Prop<"interest_mode">().SetValue(InterestModeRowRate);
    Records().GetItem(1)->Prop<"interest_rate">().SetValue(0.0);
    EXPECT_EQ(Records().GetInterestTotal(), Cents(39671));
    // Only the row with rate 0 is left in the sum, so the total drops to zero although a row
    // remains.
    Records().GetItem(0)->SetDeleted(true);
    EXPECT_EQ(Records().GetInterestTotal(), Currency());
}

TEST_F(InterestNoteTest, EmptyNoteAndMissingData)
{
    EXPECT_EQ(Records().GetInterestTotal(), Currency());
    // An empty list passes this check while having no document records, so both answers are needed
    // to tell an empty note from a complete one.
    EXPECT_TRUE(Records().AllRecordsHaveDocumentNumbers());
    EXPECT_FALSE(Records().HasDocumentRecords());
    EXPECT_FALSE(note.HasDocumentRecords());
    // With no interest to cover, the 5.00 paid shows as -5.00 due.
    note.GetPayments()->AddNew()->Prop<"amount">().SetValue(Cents(500));
    EXPECT_EQ(note.GetPayments()->GetAmountDue(), Cents(-500));

    // The same three bits come back in the last check, after a row was added, so adding an invoice
    // clears none of them.
    EXPECT_EQ(note.GetMissingDataFlags(), 0x01u | 0x08u | 0x10u);
    // The invoice has no payments, and the single row of amount 0 it gives is enough for the note
    // to have document records.
    Records().AddInvoice(invoice);
    EXPECT_TRUE(note.HasDocumentRecords());
    // A lone space counts as a blank number and adds 0x80 to the bits already there.
    Records().GetItem(0)->Prop<"document_seq_no">().SetValue(" ");
    EXPECT_EQ(note.GetMissingDataFlags(), 0x01u | 0x08u | 0x10u | 0x80u);
}

} // namespace
