/*
 * Sends the document range and count actions to the server and compares the replies with what
 * plain SQL gives for the same rows. One table lists the actions with their answer form and
 * document kinds, and two tests loop over it, once without documents and once with three of each
 * kind. The others check stored zero dates and dates outside the 32-bit range after 1970.
 */
#include "testsupport/business/GxServerSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ServerTest;

// CountedDateRange is kept apart from DateRange because it depends on the number of documents, so
// a stored date of 0 is shown and not replaced by the zero date.
enum class TAnswer { DateRange, CountedDateRange, Count, NumberedCount };

// Ties an action to the reply it should give. The kinds are written out as numbers, so the
// expectation does not rest on the computed fields that the server's own conditions use.
struct TBoundsAction
{
    TExtendedAction action;
    TAnswer answer;
    // The SQL condition on document_type of the kinds it covers.
    const char* kinds;
};

// Together the rows cover kinds 1 to 25 without a gap. An action missing here is not reached by
// the loops below.
constexpr TBoundsAction Actions[] = {
    {TExtendedAction::GetInvoicesDateRange, TAnswer::CountedDateRange, "document_type BETWEEN 1 AND 10"},
    {TExtendedAction::CountNumberedInvoices, TAnswer::NumberedCount, "document_type BETWEEN 1 AND 10"},
    {TExtendedAction::GetPaymentDocumentsDateRange, TAnswer::DateRange, "document_type IN (11, 12, 13)"},
    {TExtendedAction::CountPaymentDocuments, TAnswer::Count, "document_type IN (11, 12, 13)"},
    {TExtendedAction::GetRemindersDateRange, TAnswer::DateRange, "document_type IN (14, 15)"},
    {TExtendedAction::CountReminders, TAnswer::Count, "document_type IN (14, 15)"},
    {TExtendedAction::GetInterestNotesDateRange, TAnswer::DateRange, "document_type = 16"},
    {TExtendedAction::CountInterestNotes, TAnswer::Count, "document_type = 16"},
    {TExtendedAction::CountAccountingNotes, TAnswer::Count, "document_type = 17"},
    {TExtendedAction::GetAccountingNotesDateRange, TAnswer::DateRange, "document_type = 17"},
    {TExtendedAction::CountNumberedWarehouseDocuments, TAnswer::NumberedCount,
     "document_type IN (18, 19, 20, 21)"},
    {TExtendedAction::GetWarehouseDocumentsDateRange, TAnswer::DateRange,
     "document_type IN (18, 19, 20, 21)"},
    {TExtendedAction::CountFiscalReceipts, TAnswer::Count, "document_type = 22"},
    {TExtendedAction::GetFiscalReceiptsDateRange, TAnswer::DateRange, "document_type = 22"},
    {TExtendedAction::CountOrders, TAnswer::Count, "document_type = 23"},
    {TExtendedAction::GetOrdersDateRange, TAnswer::DateRange, "document_type = 23"},
    {TExtendedAction::GetSuppliesDateRange, TAnswer::DateRange, "document_type = 24"},
    {TExtendedAction::CountSupplies, TAnswer::Count, "document_type = 24"},
    {TExtendedAction::CountStocktakings, TAnswer::Count, "document_type = 25"},
    {TExtendedAction::GetStocktakingsDateRange, TAnswer::DateRange, "document_type = 25"},
};

// The server sends both dates in one reply text parted by a line break; they arrive here as two
// elements.
const std::vector<std::string> NoDates{"1899-12-30", "1899-12-30"};

bool IsDateRange(TAnswer answer)
{
    return answer == TAnswer::DateRange || answer == TAnswer::CountedDateRange;
}

class DocumentBounds : public GxServerFixture
{
protected:
    // The number is placed between quotes unescaped, so it must not contain an apostrophe.
    void AddDocument(int kind, const std::string& number, long long date)
    {
        Sql("INSERT INTO tb_basicdocumentdata (document_type, serial_no, date_of_issue) VALUES (" +
            std::to_string(kind) + ", '" + number + "', " + std::to_string(date) + ")");
    }

    // What SQLite itself makes of the stored rows of the action's kinds.
    std::vector<std::string> Expected(const TBoundsAction& action)
    {
        const std::string where = std::string(" FROM tb_basicdocumentdata WHERE ") + action.kinds;
        switch (action.answer) {
        case TAnswer::Count:
            return Rows("SELECT COUNT(*)" + where);
        case TAnswer::NumberedCount:
            return Rows("SELECT COUNT(*)" + where + " AND TRIM(serial_no) != ''");
        default: {
            // Both dates are joined into one value, such as "2024-03-12|2024-07-18", and cut apart
            // again: characters 0 to 9 are the first date, 10 is the bar, and the second starts at
            // 11. Without matching rows the value would be NULL, so this branch needs kinds that
            // have documents.
            const std::vector<std::string> row = Rows("SELECT date(MIN(date_of_issue), 'unixepoch') || '|' "
                                                      "|| date(MAX(date_of_issue), 'unixepoch')" +
                                                      where);
            return {row.at(0).substr(0, 10), row.at(0).substr(11)};
        }
        }
    }
};

TEST_F(DocumentBounds, WithoutDocumentsRangesAreTheZeroDateAndCountsZero)
{
    for (const TBoundsAction& action : Actions) {
        // The action's number is printed on failure, since the loop would otherwise not show which
        // row failed.
        EXPECT_EQ(Extended(action.action),
                  IsDateRange(action.answer) ? NoDates : std::vector<std::string>{"0"})
            << Protocol::Number(action.action);
    }
}

TEST_F(DocumentBounds, EachActionAnswersForItsOwnKindsOnly)
{
    // Midnight of 2024-03-01 UTC, in Unix seconds.
    constexpr long long March2024 = 1709251200;
    constexpr long long Day = 86400;
    // Each kind gets its lowest date at day kind, its highest at day 100 + 3 * kind and the
    // blank-numbered one in between. As these ends differ from kind to kind, a condition that
    // takes in a wrong kind at either end, or loses one there, shifts the range. The extra 3600
    // seconds check that the time of day is dropped.
    for (int kind = 1; kind <= 25; ++kind) {
        AddDocument(kind, "N/" + std::to_string(kind), March2024 + kind * Day);
        AddDocument(kind, "M/" + std::to_string(kind), March2024 + (100 + 3 * kind) * Day + 3600);
        // A blank number counts for all but the numbered counts.
        AddDocument(kind, kind % 2 ? "   " : "", March2024 + (50 + kind) * Day);
    }
    for (const TBoundsAction& action : Actions) {
        EXPECT_EQ(Extended(action.action), Expected(action)) << Protocol::Number(action.action);
    }
    // Ten invoice kinds with two numbered documents each; the blank ones are left out.
    EXPECT_EQ(Extended(TExtendedAction::CountNumberedInvoices), std::vector<std::string>{"20"});
    // Three kinds with three documents each, since this count includes blank numbers.
    EXPECT_EQ(Extended(TExtendedAction::CountPaymentDocuments), std::vector<std::string>{"9"});
    // The lowest is kind 11, 11 days after 1 March; the highest is kind 13, 100 + 39 = 139 days
    // after it, which is 18 July.
    EXPECT_EQ(Extended(TExtendedAction::GetPaymentDocumentsDateRange),
              (std::vector<std::string>{"2024-03-12", "2024-07-18"}));
}

TEST_F(DocumentBounds, AStoredZeroDateEmptiesTheRangeExceptForTheInvoicesWhoseTestIsTheCount)
{
    // One kind for each case: an invoice, an interest note and a supply.
    for (const int kind : {1, 16, 24}) {
        AddDocument(kind, "Z", 0);
        AddDocument(kind, "Y", 1714730400);
    }
    // Two invoices exist, so the count test passes and the stored 0 is written as a date.
    EXPECT_EQ(Extended(TExtendedAction::GetInvoicesDateRange),
              (std::vector<std::string>{"1970-01-01", "2024-05-03"}));
    // The lowest date is 0, so the whole range is replaced, although the highest is a real date.
    EXPECT_EQ(Extended(TExtendedAction::GetInterestNotesDateRange), NoDates);
    EXPECT_EQ(Extended(TExtendedAction::GetSuppliesDateRange), NoDates);
}

TEST_F(DocumentBounds, DatesBeforeNineteenSeventyAndAfterTwentyThirtyEightAreRead)
{
    // One time is negative and the other is above 2147483647, so both must pass through as signed
    // 64-bit values. Neither is 0, so the range is kept.
    AddDocument(23, "P", -2208988800); // 1900-01-01
    AddDocument(23, "F", 4102444800);  // 2100-01-01
    EXPECT_EQ(Extended(TExtendedAction::GetOrdersDateRange),
              (std::vector<std::string>{"1900-01-01", "2100-01-01"}));
}

} // namespace
