// Interest and date fields evaluated with the business SQL functions: the catalog passes the stored
// yearly rate (a fraction) as the percent that CALCULATEINTEREST takes, so a field charges what the
// foundation's interest arithmetic charges; dates after 2038 and the empty date pass whole.
#include "server/catalog/fields/tests/CatalogTestDatabase.h"

#include "shared/foundation/numbers/Interest.h"
#include "server/framework/db/DbValueConversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Midnight (UTC) of some days, in seconds since 1970-01-01.
constexpr std::int64_t March2nd2026 = 1772409600;
constexpr std::int64_t March12th2026 = 1773273600;
constexpr std::int64_t April1st2026 = 1775001600;
// This and the next date exceed 2147483647, the largest signed 32-bit number, so a conversion that
// narrows seconds to 32 bits would give a wrong day.
constexpr std::int64_t December31st2039 = 2208902400;
constexpr std::int64_t December31st2040 = 2240524800;
// The empty date is 25569 days before 1970-01-01, which is 1899-12-30. It is a real number of
// seconds and not NULL or 0, so date arithmetic has to handle it.
constexpr std::int64_t NoDate = -2209161600;
constexpr std::int64_t Day = 86400;

std::string Number(std::int64_t value)
{
    return std::to_string(value);
}

// Prepares two notes that differ in interest mode, lets tests add records to either, and evaluates
// record fields with the note joined in.
class InterestAndDateFieldsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Note 1 charges its own rate (mode 1), note 2 the records' rates.
        FDatabase.Execute(
            "INSERT INTO tb_vindicationdocumentdata (id, interest_rate, interest_mode) VALUES"
            " (1, 0.08, 1), (2, 0.08, 2);"
            "INSERT INTO tb_interestnotes (id, vindication_document_data) VALUES (1, 1), (2, 2);");
    }

    // The record's rate is fixed at 0.12 while both notes have 0.08, so the interest shows which
    // of the two rates was used.
    void AddInterestRecord(int id, int note, double amount, std::int64_t maturity, std::int64_t payment) const
    {
        FDatabase.Execute("INSERT INTO tb_interestnoterecords (id, amount, interest_rate, payment_maturity,"
                          " payment_date, interest_note) VALUES (" +
                          std::to_string(id) + ", " + std::to_string(amount) + ", 0.12, " + Number(maturity) +
                          ", " + Number(payment) + ", " + std::to_string(note) + ")");
    }

    std::string RecordValue(std::uint32_t field, int record) const
    {
        // The field text refers to tables of the surrounding query, so the record's note must be
        // in the FROM clause and tied to the record. Without the join condition the record would
        // be paired with both notes and the first row could be the wrong one.
        return FDatabase.Value(
            field, "FROM tb_interestnoterecords, tb_interestnotes WHERE tb_interestnoterecords.id = " +
                       std::to_string(record) +
                       " AND tb_interestnotes.id = tb_interestnoterecords.interest_note");
    }

    // Execute is const, so rows can be added although the member is const. GoogleTest creates a
    // new fixture for each test, so record ids can start at 1 again.
    const TCatalogTestDatabase FDatabase;
};

TEST_F(InterestAndDateFieldsTest, InterestOfARecordIsChargedInPercentOverThreeHundredSixtyFiveDays)
{
    struct TCase
    {
        int note;
        double amount;
        std::int64_t maturity;
        std::int64_t payment;
        const char* interest;
        const char* delay;
    };
    // The divisor stays 365 across a leap year: 1000 x 0.08 x 366 / 365 = 80.219, which rounds to
    // 80.22. An empty payment date lies long before the maturity, and both interest and delay must
    // then be zero instead of negative.
    const TCase cases[] = {
        {1, 1000.0, March2nd2026, March12th2026, "2.19", "10"},          // 1000 x 0.08 x 10 / 365
        {2, 1000.0, March2nd2026, March12th2026, "3.29", "10"},          // the record's 0.12
        {1, 1000.0, March2nd2026, March2nd2026, "0.0", "0"},             // paid on the day
        {1, 1000.0, March2nd2026, March2nd2026 + Day, "0.22", "1"},      // one day
        {1, 1000.0, December31st2039, December31st2040, "80.22", "366"}, // a leap year after 2038
        {1, 1000.0, March2nd2026, NoDate, "0.0", "0"},                   // no payment date
    };
    int record = 0;
    for (const TCase& c : cases) {
        // A new id per case keeps the earlier records out of the query, and it names the failing
        // case in the message.
        AddInterestRecord(++record, c.note, c.amount, c.maturity, c.payment);
        EXPECT_EQ(RecordValue(1322, record), c.interest) << record;
        EXPECT_EQ(RecordValue(1321, record), c.delay) << record;
    }
}

TEST_F(InterestAndDateFieldsTest, TheFieldChargesWhatTheFoundationsInterestArithmeticCharges)
{
    // The lengths straddle one year, and the longest crosses a leap day from each maturity: 800
    // days from March 2026 pass 29 February 2028, and from the other two they pass 29 February
    // 2040.
    const std::int64_t maturities[] = {March2nd2026, December31st2039 - 400 * Day, December31st2039};
    const std::int64_t days[] = {1, 29, 365, 366, 800};
    int record = 0;
    for (const std::int64_t maturity : maturities) {
        for (const std::int64_t length : days) {
            AddInterestRecord(++record, 1, 1234.56, maturity, maturity + length * Day);
            // The arithmetic takes the rate as the fraction 0.08, while the field hands its SQL
            // function a percent. The period runs from the day after the maturity to the payment
            // day with both ends counted, so a length of 1 starts and ends on the same day and
            // charges one day.
            const Velmocommons::Currency expected =
                Velmocommons::InterestForPeriod(Velmocommons::Currency::FromDouble(1234.56), 0.08,
                                                Velmoserver::UnixSecondsToDateTime(maturity + Day),
                                                Velmoserver::UnixSecondsToDateTime(maturity + length * Day));
            EXPECT_DOUBLE_EQ(std::stod(RecordValue(1322, record)), expected.ToDouble()) << record;
        }
    }
}

TEST_F(InterestAndDateFieldsTest, ReminderInterestOfAPaymentDemand)
{
    // Both reminders share the same interest settings and equal records, and differ only in the
    // document type, 15 or 14. Mode 1 makes the settings' 0.08 apply; the record's own 0.12 would
    // give 4.93 instead of 3.29. The delay runs from the maturity to the date of issue, 2 March to
    // 1 April.
    FDatabase.Execute(
        "INSERT INTO tb_basicdocumentdata (id, document_type, date_of_issue) VALUES (1, 15, " +
        Number(April1st2026) + "), (2, 14, " + Number(April1st2026) +
        ");"
        "INSERT INTO tb_reminders (id, basic_document_data, vindication_document_data) VALUES"
        " (1, 1, 1), (2, 2, 1);"
        "INSERT INTO tb_reminderrecords (id, total_amount, paid_amount, interest_rate, payment_maturity,"
        " reminder) VALUES (1, 600.0, 100.0, 0.12, " +
        Number(March2nd2026) + ", 1), (2, 600.0, 100.0, 0.12, " + Number(March2nd2026) + ", 2);");
    const std::string scope = " AND tb_reminders.id = tb_reminderrecords.reminder";
    // 500 x 0.08 x 30 days / 365; a reminder (kind 14) charges none
    EXPECT_EQ(FDatabase.Value(1233, "FROM tb_reminderrecords, tb_reminders WHERE tb_reminderrecords.id = 1" +
                                        scope),
              "3.29");
    EXPECT_EQ(FDatabase.Value(1233, "FROM tb_reminderrecords, tb_reminders WHERE tb_reminderrecords.id = 2" +
                                        scope),
              "0.0");
    EXPECT_EQ(FDatabase.Value(1232, "FROM tb_reminderrecords, tb_reminders WHERE tb_reminderrecords.id = 1" +
                                        scope),
              "30");
}

TEST_F(InterestAndDateFieldsTest, PaymentAndSaleDatesAfter2038)
{
    // Term 1 counts 14 days from the date of issue, 2208902400 + 14 x 86400 = 2210112000. Term 2
    // differs only in mode and must give the empty date. Term 3 has timing 0, so its stored date
    // is taken as it is.
    FDatabase.Execute("INSERT INTO tb_basicdocumentdata (id, date_of_issue) VALUES (1, " +
                      Number(December31st2039) +
                      ");"
                      "INSERT INTO tb_paymentterms (id, timing, counter, date, mode) VALUES (1, 1, 14, 0, 1),"
                      " (2, 1, 14, 0, 2), (3, 0, 0, 2212444800, 1);"
                      "INSERT INTO tb_saledocumentdata (id, date_of_sale, continuous_sale, periodical_sale,"
                      " date_of_sale_end) VALUES (1, 2212444800, 1, 1, 0), (2, 2212444800, 0, 1, " +
                      Number(December31st2040) + ");");
    const std::string document = " AND tb_basicdocumentdata.id = 1";
    EXPECT_EQ(FDatabase.Value(
                  2797, "FROM tb_paymentterms, tb_basicdocumentdata WHERE tb_paymentterms.id = 1" + document),
              "2210112000"); // 2040-01-14
    EXPECT_EQ(FDatabase.Value(
                  2797, "FROM tb_paymentterms, tb_basicdocumentdata WHERE tb_paymentterms.id = 2" + document),
              Number(NoDate)); // paid in cash
    EXPECT_EQ(FDatabase.Value(
                  2797, "FROM tb_paymentterms, tb_basicdocumentdata WHERE tb_paymentterms.id = 3" + document),
              "2212444800");
    // Sale 1 is marked both continuous and periodical, and continuous wins: the result is the last
    // day of the month of sale, from 10 to 29 February 2040. Sale 2 is only periodical and gives
    // its stored end date.
    EXPECT_EQ(FDatabase.Value(1928, "FROM tb_saledocumentdata WHERE id = 1"), "2214086400"); // 2040-02-29
    EXPECT_EQ(FDatabase.Value(1928, "FROM tb_saledocumentdata WHERE id = 2"), Number(December31st2040));
}

} // namespace
