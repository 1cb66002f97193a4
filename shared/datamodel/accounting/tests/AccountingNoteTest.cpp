// Accounting notes: parts and kind, balances of debits and credits against a sum worked out apart,
// conversion into the note's other currency in both directions, titles, payments and missing data.

#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using Velmocommons::Currency;

// Currency ids as the header's base_currency and recalc_currency take them.
constexpr std::uint32_t NoteZloty = 1;
constexpr std::uint32_t NoteEuro = 2;

Currency Cents(std::int64_t cents)
{
    // Currency is scaled by 10000, so a cent is 100 units: 7000 cents become 700000, which is
    // 70.00.
    return Currency::FromScaled(cents * 100);
}

// Half away from zero.
std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator)
{
    // Works on the magnitude and puts the sign back after, because integer division cuts toward
    // zero. Adding half the denominator, with both sides doubled to stay whole, does the rounding:
    // 1000000 / 430 gives 2000430 / 860 = 2326. The denominator must be positive.
    const std::int64_t quotient = ((numerator < 0 ? -numerator : numerator) * 2 + denominator) / (denominator * 2);
    return numerator < 0 ? -quotient : quotient;
}

// Gives each test a fresh full note, with helpers to add rows and set up the conversion. Amounts
// are passed in whole cents, so the expected sums can be worked out in plain integers.
class AccountingNoteTest : public ::testing::Test
{
protected:
    // Runs once, before the first fixture and its note are made.
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Returns the row held in the note's list, so a test can go on to change it or mark it
    // deleted.
    TAccountingNoteRecord& Add(const std::string& title, std::int64_t debitCents, std::int64_t creditCents)
    {
        TAccountingNoteRecord& record = *note.GetRecords()->AddNew();
        record.Prop<"title">().SetValue(title);
        record.Prop<"debit">().SetValue(Cents(debitCents));
        record.Prop<"credit">().SetValue(Cents(creditCents));
        return record;
    }

    // The rate is the price of as many units as the denominator says: 1.1850 with 100 means
    // 0.011850 for one unit. Calling it again replaces the whole setup for rows already added.
    void Recalculate(std::uint32_t base, std::uint32_t recalc, double rate, int denominator = 1)
    {
        note.Header<"base_currency">().SetValue(base);
        note.Header<"recalc_currency">().SetValue(recalc);
        note.Header<"recalc_between_currencies">().SetValue(true);
        note.Header<"exchange_rate">().SetValue(rate);
        note.Header<"denominator">().SetValue(denominator);
    }

    TAccountingNote note;
};

TEST_F(AccountingNoteTest, PartsAndKind)
{
    EXPECT_EQ(note.GetTypeId(), 72);
    EXPECT_EQ(note.GetAccountingNoteData()->GetLinkColumn(), 1472);
    EXPECT_EQ(note.GetPaymentTerms()->GetLinkColumn(), 1452);
    EXPECT_EQ(note.GetRecords()->GetLinkColumn(), 1505);
    EXPECT_EQ(note.GetPayments()->GetLinkColumn(), 1192);
    // The owner walks from the rows and from the payments must both end at this very note, as the
    // conversions and the amount due depend on them.
    EXPECT_EQ(note.GetRecords()->GetAccountingNote(), &note);
    EXPECT_EQ(note.GetPayments()->GetDocument(), &note);
    auto& kind = note.Header<"document_type">();
    EXPECT_EQ(kind.GetValue(), KindAccountingNote);
    // None of the proposed values is the note's own kind, so each pass shows the change handler at
    // work.
    for (const std::uint32_t proposed : {0u, 1u, 16u, 99u}) {
        kind.SetValue(proposed);
        EXPECT_EQ(kind.GetValue(), KindAccountingNote);
    }

    // A light note has no header, but its data level with terms, rows and payments.
    const TAccountingNote light(nullptr, 0, true);
    EXPECT_EQ(light.GetBasicDocumentData(), nullptr);
    ASSERT_NE(light.GetAccountingNoteData(), nullptr);
    EXPECT_NE(light.GetPaymentTerms(), nullptr);
    EXPECT_NE(light.GetRecords(), nullptr);
    EXPECT_NE(light.GetPayments(), nullptr);
}

TEST_F(AccountingNoteTest, Balances)
{
    const TAccountingNoteRecord& first = Add("Kara umowna", 10000, 3000);
    EXPECT_EQ(first.GetBalance(), Cents(7000));
    Add("Zwrot", 0, 10000);
    // 70.00 from the first row less 100.00 from the second.
    EXPECT_EQ(note.GetRecords()->GetBalanceTotal(), Cents(-3000));

    // A longer table against sums worked out here, one row removed in the window.
    struct TRow
    {
        std::int64_t debit, credit;
    };
    // The rows include one whose sides cancel out, one with a negative debit and one with a large
    // amount, so sign and size are both tried.
    const TRow rows[] = {{123456, 0}, {1, 2}, {0, 99999}, {50505, 50505}, {-1000, 250}, {999999999, 1}};
    // Starts from the two rows added above: debits 100.00 + 0.00, credits 30.00 + 100.00.
    std::int64_t debits = 10000, credits = 13000;
    for (const TRow& row : rows) {
        Add("Pozycja", row.debit, row.credit);
        debits += row.debit;
        credits += row.credit;
    }
    // Left out of the expected sums on purpose: if deleted rows were counted, the balance would be
    // off by -1.11.
    Add("Usunięta", 777, 888).SetDeleted(true);
    const TAccountingNoteRecordsList& records = *note.GetRecords();
    EXPECT_EQ(records.GetDebitTotal(), Cents(debits));
    EXPECT_EQ(records.GetCreditTotal(), Cents(credits));
    EXPECT_EQ(records.GetBalanceTotal(), Cents(debits - credits));
    // Without recalculation the converted figures are the same.
    EXPECT_EQ(records.GetConvertedBalanceTotal(), Cents(debits - credits));
    EXPECT_EQ(first.GetConvertedBalance(), Cents(7000));

    // What is due is the balance less what was paid.
    TAccountingNotePaymentsList& payments = *note.GetPayments();
    // Nothing is paid yet, so the whole balance is due.
    EXPECT_EQ(payments.GetAmountDue(), Cents(debits - credits));
    // Pays all but one cent, so that a slip of even a cent would show.
    payments.AddNew()->Prop<"amount">().SetValue(Cents(debits - credits - 1));
    EXPECT_EQ(payments.GetAmountDue(), Cents(1));
}

TEST_F(AccountingNoteTest, ConversionInBothDirections)
{
    // A euro note shown in zloty at 4.30.
    Recalculate(NoteEuro, NoteZloty, 4.30);
    const TAccountingNoteRecord& euro = Add("Obciążenie", 10000, 0);
    EXPECT_EQ(euro.GetConvertedDebit(), Cents(43000));
    EXPECT_EQ(euro.GetConvertedBalance(), Cents(43000));

    // A zloty note shown in euro at 4.30.
    Recalculate(NoteZloty, NoteEuro, 4.30);
    // Converted figures are worked out on each call, so the row added above follows the new setup
    // without being touched.
    const TAccountingNoteRecord& zloty = *note.GetRecords()->GetItem(0);
    // The same row, now 100.00 zloty: 23.26 euro.
    EXPECT_EQ(zloty.GetConvertedDebit(), Cents(DivideRounded(10000 * 100, 430)));
    // The plain number checks the rounding helper as well: 100.00 / 4.30 = 23.2558.
    EXPECT_EQ(zloty.GetConvertedDebit(), Cents(2326));
    TAccountingNoteRecord& credit = Add("Uznanie", 0, 43000);
    EXPECT_EQ(credit.GetConvertedCredit(), Cents(10000));
    // A row with only a credit has a negative balance: 0.00 - 100.00.
    EXPECT_EQ(credit.GetConvertedBalance(), Cents(-10000));

    // A rate per 100 units.
    Recalculate(NoteEuro, NoteZloty, 1.1850, 100);
    // The rate is written as 11850 ten-thousandths, hence the 10000 beside the 100 units: 430.00 *
    // 0.011850 = 5.0955, rounded to 5.10.
    EXPECT_EQ(credit.GetConvertedCredit(), Cents(DivideRounded(43000 * 11850, 10000 * 100)));
    // No usable rate: unchanged rather than a division by zero.
    Recalculate(NoteZloty, NoteEuro, 0.0);
    EXPECT_EQ(credit.GetConvertedCredit(), Cents(43000));
    Recalculate(NoteEuro, NoteZloty, 4.30, 0);
    // A zero denominator counts as no usable rate too, even with a good exchange rate.
    EXPECT_EQ(credit.GetConvertedCredit(), Cents(43000));
    // Both currencies the zloty: no recalculation.
    Recalculate(NoteZloty, NoteZloty, 4.30);
    EXPECT_EQ(credit.GetConvertedCredit(), Cents(43000));
}

TEST_F(AccountingNoteTest, ConvertedTotalsConvertTheSumOnce)
{
    Recalculate(NoteZloty, NoteEuro, 4.30);
    std::int64_t rowsConverted = 0;
    // Adds up the rows' converted debits in cents, to set against the total converted in one go.
    for (int i = 0; i < 3; ++i)
        rowsConverted += Add("Drobna", 1, 0).GetConvertedDebit().Scaled() / 100;
    const TAccountingNoteRecordsList& records = *note.GetRecords();
    // 0.01 / 4.30 is 0.00 for each row, 0.03 / 4.30 = 0.0070 gives 0.01 for the sum.
    EXPECT_EQ(rowsConverted, 0);
    EXPECT_EQ(records.GetConvertedDebitTotal(), Cents(DivideRounded(3 * 100, 430)));
    EXPECT_EQ(records.GetConvertedDebitTotal(), Cents(1));
    Add("Uznanie", 0, 123457);
    // 1234.57 / 4.30 = 287.1093, so 287.11.
    EXPECT_EQ(records.GetConvertedCreditTotal(), Cents(DivideRounded(123457 * 100, 430)));
    // The converted balance is the difference of the two rounded totals: 0.01 - 287.11 = -287.10.
    EXPECT_EQ(records.GetConvertedBalanceTotal(), Cents(1 - DivideRounded(123457 * 100, 430)));
}

TEST_F(AccountingNoteTest, TitlesAndMissingData)
{
    const TAccountingNoteRecordsList& records = *note.GetRecords();
    // With no rows there is no untitled one, and the balance is zero.
    EXPECT_TRUE(records.AllRecordsHaveTitles());
    EXPECT_EQ(records.GetBalanceTotal(), Currency());
    // A fresh note lacks three things at once; the header and party fields filled in below clear
    // all three flags.
    EXPECT_EQ(note.GetMissingDataFlags(), 0x01u | 0x08u | 0x10u);
    note.Header<"serial_no">().SetValue("NK 1/2024");
    note.GetIssuer()->Prop<"name">().SetValue("Firma");
    note.GetIssuer()->Prop<"address">().SetValue("Rynek 1");
    note.GetRecipient()->Prop<"name">().SetValue("Klient");
    note.GetRecipient()->Prop<"address">().SetValue("Polna 3");
    note.GetRecipient()->Prop<"country">().SetValue(1);
    // The note still has no rows here, so an empty rows list raises no flag.
    EXPECT_EQ(note.GetMissingDataFlags(), 0u);

    Add("Czynsz", 100, 0);
    Add("Media", 50, 0);
    Add("Czynsz", 100, 0);
    // Must appear in neither list of titles below.
    Add("Stare", 1, 0).SetDeleted(true);
    // The text already there must be gone afterwards, as the method replaces and does not append.
    std::vector<std::string> titles = {"coś"};
    records.ListTitles(titles, false);
    EXPECT_EQ(titles, (std::vector<std::string>{"Czynsz", "Media", "Czynsz"}));
    records.ListTitles(titles, true);
    // The second "Czynsz" is dropped and the first keeps its place.
    EXPECT_EQ(titles, (std::vector<std::string>{"Czynsz", "Media"}));

    // A title of only a space and a tab counts as blank.
    TAccountingNoteRecord& untitled = Add(" \t", 1, 0);
    EXPECT_FALSE(untitled.HasTitle());
    EXPECT_FALSE(records.AllRecordsHaveTitles());
    // One untitled row is enough for the flag, and the parts filled in above stay clear.
    EXPECT_EQ(note.GetMissingDataFlags(), 0x80u);
}

} // namespace
