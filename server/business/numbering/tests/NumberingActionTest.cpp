/*
 * Sends the numbering actions as whole requests to a test server and compares the reply lines.
 * Documents are put into the table by plain SQL, then the next number, the latest number or the
 * date check is asked for. Rows added earlier in a test stay and count in its later requests, so
 * the order of the steps matters. The requests themselves store nothing, which lets a test repeat
 * one and expect the same answer.
 */
#include "testsupport/business/GxServerSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ServerTest;

const std::vector<std::string> InvalidRequest{"FAIL", "7", "Invalid request."};
const std::vector<std::string> Null{"NULL"};

class NumberingAction : public GxServerFixture
{
protected:
    // The row goes straight into the table, so a number of any shape can be stored, even one a
    // template would not give. The text is put into the SQL unescaped and must hold no quote.
    // Every row gets the same date of issue, so a February number differs from a March one by its
    // text alone.
    void AddDocument(int kind, const std::string& number)
    {
        Sql("INSERT INTO tb_basicdocumentdata (document_type, serial_no, date_of_issue) VALUES (" +
            std::to_string(kind) + ", '" + number + "', 1709596800)");
    }

    // Extended action 1 for kind 1 on 2024-03-05 with the template INV/ counter /#MM#/#RRRR#.
    std::vector<std::string> Next(const std::string& padding = "0", const std::string& prefix = "INV/",
                                  const std::string& suffix = "/%23MM%23/%23RRRR%23",
                                  const std::string& kind = "1", const std::string& date = "2024-03-05")
    {
        // The values are joined into the form as they are, so callers pass them already encoded:
        // "%23" stands for "#".
        return Extended(TExtendedAction::GetNextDocumentNumber,
                        "&documenttype=" + kind + "&documentdate=" + date + "&seqnoprefix=" + prefix +
                            "&seqnosuffix=" + suffix + "&seqnopadding=" + padding);
    }

    std::vector<std::string> DocumentCount() { return Rows("SELECT COUNT(*) FROM tb_basicdocumentdata"); }
};

TEST_F(NumberingAction, AnEmptyDatabaseStartsAtOne)
{
    EXPECT_EQ(Next(), std::vector<std::string>{"INV/1/03/2024"});
    EXPECT_EQ(Next("3"), std::vector<std::string>{"INV/001/03/2024"});
    // Nothing is reserved: the same proposal again, and nothing written.
    EXPECT_EQ(Next(), std::vector<std::string>{"INV/1/03/2024"});
    EXPECT_EQ(DocumentCount(), std::vector<std::string>{"0"});
}

TEST_F(NumberingAction, TheHighestCounterOfTheSameShapeGoesOnWhateverTheKind)
{
    AddDocument(1, "INV/7/03/2024");
    AddDocument(1, "INV/12/03/2024");
    AddDocument(1, "INV/40/02/2024");   // another month
    AddDocument(1, "inv/20/03/2024");   // another letter case
    AddDocument(1, "INV/99A/03/2024");  // letters in the counter
    AddDocument(1, "  INV/9/03/2024 "); // blanks around are trimmed
    // Of the rows above only 12 and the trimmed 9 have the exact shape INV/<digits>/03/2024, so
    // the next is 12 + 1 = 13. The larger 40, 20 and 99A must not count.
    EXPECT_EQ(Next(), std::vector<std::string>{"INV/13/03/2024"});
    EXPECT_EQ(Next("4"), std::vector<std::string>{"INV/0013/03/2024"});
    // A document of kind 23 raises the counter proposed for kind 1, from 13 to 16, because the
    // shape of the number decides and not the kind.
    AddDocument(23, "INV/15/03/2024");
    EXPECT_EQ(Next(), std::vector<std::string>{"INV/16/03/2024"});
    // The February template sees only its own number.
    EXPECT_EQ(Next("0", "INV/", "/%23MM%23/%23RRRR%23", "1", "2024-02-29"),
              std::vector<std::string>{"INV/41/02/2024"});
}

TEST_F(NumberingAction, TagsAreExpandedInAnyLetterCaseAndOnlyOnce)
{
    // #mm# and #MM# are the same tag, so the second one stays in the number as plain text.
    EXPECT_EQ(Next("0", "F%23rr%23-", "-%23mm%23-%23MM%23"), std::vector<std::string>{"F24-1-03-#MM#"});
    // Nothing stands between the expanded prefix "F24-" and the suffix "-03-#MM#", so this number
    // reads as counter 0 and the proposal stays at 1.
    AddDocument(2, "F24--03-#MM#");
    EXPECT_EQ(Next("0", "F%23rr%23-", "-%23mm%23-%23MM%23"), std::vector<std::string>{"F24-1-03-#MM#"});
    // An invalid or short date is 1899-12-30.
    EXPECT_EQ(Next("0", "%23DD%23.%23MM%23.%23RRRR%23/", "", "1", "2024-3-5"),
              std::vector<std::string>{"30.12.1899/1"});
    EXPECT_EQ(Next("0", "%23YY%23/", "", "1", "2024-02-30"), std::vector<std::string>{"99/1"});
}

TEST_F(NumberingAction, ANumberOfPrefixAndSuffixAloneCountsAsZero)
{
    AddDocument(1, "INV//03/2024");
    EXPECT_EQ(Next(), std::vector<std::string>{"INV/1/03/2024"});
}

TEST_F(NumberingAction, AHostilePaddingIsClampedAndACounterAtItsLimitEndsTheSeries)
{
    EXPECT_EQ(Next("-2147483648"), std::vector<std::string>{"INV/1/03/2024"});
    EXPECT_EQ(Next("999999999"), std::vector<std::string>{"INV/00000000000000000001/03/2024"});
    // This is the last counter that can be followed: 4294967295 is still proposed, but once stored
    // it has no successor in 32 bits.
    AddDocument(1, "INV/4294967294/03/2024");
    EXPECT_EQ(Next(), std::vector<std::string>{"INV/4294967295/03/2024"});
    // No counter follows these, and a lower one is never proposed again.
    for (const char* end : {"INV/4294967295/03/2024", "INV/123456789012345678901234567890/03/2024"}) {
        SCOPED_TRACE(end);
        // Removes the end number of the pass before but keeps 4294967294, which alone would give
        // 4294967295. The NULL below can therefore come only from the end number just added.
        Sql("DELETE FROM tb_basicdocumentdata WHERE serial_no <> 'INV/4294967294/03/2024'");
        AddDocument(1, end);
        EXPECT_EQ(Next(), Null);
    }
}

TEST_F(NumberingAction, KindsOutsideOneToTwentyFiveGiveNull)
{
    // A kind out of range, or one that is no number, is answered with NULL and not with error 7,
    // which is kept for missing fields. 0 and 26 lie right beside the accepted range.
    for (const char* kind : {"0", "26", "-1", "abc"}) {
        EXPECT_EQ(Next("0", "INV/", "", kind), Null) << kind;
    }
    EXPECT_EQ(Next("0", "INV/", "", "25"), std::vector<std::string>{"INV/1"});
}

TEST_F(NumberingAction, EachOfTheFiveFieldsIsRequired)
{
    const std::string all[] = {"&documenttype=1", "&documentdate=2024-03-05", "&seqnoprefix=A",
                               "&seqnosuffix=B", "&seqnopadding=0"};
    // One field is left out in each pass and the other four stay valid, so the refusal can be due
    // only to the missing one.
    for (std::size_t missing = 0; missing < std::size(all); ++missing) {
        std::string fields;
        for (std::size_t i = 0; i < std::size(all); ++i) {
            fields += i == missing ? "" : all[i];
        }
        EXPECT_EQ(Extended(TExtendedAction::GetNextDocumentNumber, fields), InvalidRequest) << all[missing];
    }
    // The same five fields together are accepted, which rules out that the passes above failed
    // over a bad value.
    EXPECT_EQ(Extended(TExtendedAction::GetNextDocumentNumber, all[0] + all[1] + all[2] + all[3] + all[4]),
              std::vector<std::string>{"A1B"});
}

TEST_F(NumberingAction, ADateOfIssueIsAcceptedWhenBothFieldsAreGiven)
{
    const std::vector<std::string> yes{"YES"};
    EXPECT_EQ(Extended(TExtendedAction::CheckDocumentDate, "&documenttype=5&documentdate=2026-03-20"), yes);
    EXPECT_EQ(Extended(TExtendedAction::CheckDocumentDate, "&documenttype=4&documentdate=1999-12-31"), yes);
    EXPECT_EQ(Extended(TExtendedAction::CheckDocumentDate, "&documentdate=2026-03-20"), InvalidRequest);
    EXPECT_EQ(Extended(TExtendedAction::CheckDocumentDate, "&documenttype=5"), InvalidRequest);
    EXPECT_EQ(DocumentCount(), std::vector<std::string>{"0"}) << "nothing is stored";
}

TEST_F(NumberingAction, TheLatestNumberOfAKindIsThatOfTheNewestDocument)
{
    EXPECT_EQ(Extended(TExtendedAction::QueryDocumentNumbers), InvalidRequest);
    EXPECT_EQ(Extended(TExtendedAction::QueryDocumentNumbers, "&documenttype=1"), Null);
    AddDocument(1, "");
    EXPECT_EQ(Extended(TExtendedAction::QueryDocumentNumbers, "&documenttype=1"), Null);
    AddDocument(1, "A/9");
    AddDocument(1, "A/2");
    AddDocument(23, "O/1");
    AddDocument(1, "");
    // The newest row of the kind has an empty number and is passed over. A/2 then wins over A/9
    // because it was stored later; its lower counter does not matter, and the dates of issue are
    // equal.
    EXPECT_EQ(Extended(TExtendedAction::QueryDocumentNumbers, "&documenttype=1"),
              std::vector<std::string>{"A/2"});
    EXPECT_EQ(Extended(TExtendedAction::QueryDocumentNumbers, "&documenttype=23"),
              std::vector<std::string>{"O/1"});
    EXPECT_EQ(Extended(TExtendedAction::QueryDocumentNumbers, "&documenttype=2"), Null);
}

} // namespace
