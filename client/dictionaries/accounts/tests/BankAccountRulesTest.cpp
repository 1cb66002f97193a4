/*
 * Runs the account rules without any window: which issues a number and SWIFT raise, how cell text
 * is collapsed and cut, and which number stands for a whole list. The cases are tables walked by a
 * loop, and each failure message carries its inputs, so a new rule needs only a new row. Only the
 * summary tests create data objects, so only their fixture registers the data model.
 */
#include "client/dictionaries/accounts/BankAccountRules.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Clientdictionaries {
namespace {

using Issues = std::vector<TAccountIssue>;
// The two issues that merely ask get short names, which keeps the table rows readable.
constexpr auto Length = TAccountIssue::UnusualNumberLength;
constexpr auto Swift = TAccountIssue::InvalidSwift;

struct TAccountCase
{
    std::string number;
    std::string swift;
    Issues expected;
};

// The expected vector is compared with its order, so the length issue has to come before the SWIFT
// one. An empty or too long number is reported alone, whatever the SWIFT is.
TEST(BankAccountRulesTest, ChecksNumberLengthThenSwift)
{
    const std::string ten(10, '1');
    // The rows stand on both sides of each limit: 9 characters are unusual, 10 and 34 pass, 35 and
    // 255 are unusual again, 256 is refused. A SWIFT passes with 8 or 11 characters; 7, 9, 10 and
    // 12 fail, as do small letters and a digit among the first four.
    const std::vector<TAccountCase> cases{
        {"", "", {TAccountIssue::EmptyNumber}},
        {"", "DEUTDEF", {TAccountIssue::EmptyNumber}},
        {std::string(9, '1'), "", {Length}},
        {ten, "", {}},
        {std::string(34, '1'), "", {}},
        {std::string(35, '1'), "", {Length}},
        {std::string(255, '1'), "", {Length}},
        // A number that does not fit its column is refused, not cut to another number.
        {std::string(256, '1'), "NBPLPLPW", {TAccountIssue::NumberTooLong}},
        // Characters, not bytes: ten Polish letters are twenty bytes.
        {"ąąąąąąąąąą", "", {}},
        {ten, "NBPLPLPW", {}},
        {ten, "DEUTDEFF500", {}},
        {ten, "BPKOPL12", {}},
        {ten, "DEUTDEF", {Swift}},
        {ten, "nbplplpw", {Swift}},
        {ten, "DEUTDEFF5", {Swift}},
        {ten, "DEUTDEFF50", {Swift}},
        {ten, "DEUTDEFF5000", {Swift}},
        {ten, "DEU1DEFF", {Swift}},
        {std::string(9, '1'), "DEUTDEF", {Length, Swift}},
    };
    for (const TAccountCase& c : cases) {
        EXPECT_EQ(CheckBankAccount(c.number, c.swift), c.expected) << c.number << " / " << c.swift;
    }
    // Refusals block saving, while the other two issues leave the decision to the user.
    EXPECT_TRUE(IsRefusal(TAccountIssue::EmptyNumber));
    EXPECT_TRUE(IsRefusal(TAccountIssue::NumberTooLong));
    EXPECT_FALSE(IsRefusal(Length));
    EXPECT_FALSE(IsRefusal(Swift));
}

TEST(BankAccountRulesTest, CollapsesCellsAndCutsOnlyWhenAsked)
{
    EXPECT_EQ(CollapsedCell("  PL 61\t1090\n\n1014  ", false), "PL 61 1090 1014");
    EXPECT_EQ(CollapsedCell(" \t ", false), "");
    // 254 letters and one two-byte letter make 255 characters in 256 bytes. One more letter makes
    // 256 characters, and the cut must drop exactly that letter, so the limit counts characters.
    std::string longName(254, 'x');
    longName += "ć";
    const std::string cut = longName;
    longName += "ż";
    EXPECT_EQ(CollapsedCell(longName, true), cut);
    EXPECT_EQ(CollapsedCell(longName, false), longName);
    // A blank-only number collapses to empty and so is refused as empty.
    EXPECT_EQ(CheckBankAccount(CollapsedCell("   ", false), ""), Issues{TAccountIssue::EmptyNumber});
}

// An index of -1 matches no account, so none is default or none is deleted.
struct TSummaryCase
{
    std::vector<std::string> numbers;
    int defaultIndex;
    int deletedIndex;
    bool preferDefault;
    std::string expected;
};

class BankAccountsSummaryTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

TEST_F(BankAccountsSummaryTest, ShowsTheDefaultOrFirstAccount)
{
    // The mark (...) tells that more accounts remain, and deleted ones do not count: with the
    // first of two deleted the result is a plain 222. A default that is deleted gives way to the
    // first remaining account, here 111.
    const std::vector<TSummaryCase> cases{
        {{}, -1, -1, false, ""},
        {{"111"}, -1, -1, false, "111"},
        {{"111", "222", "333"}, -1, -1, false, "111 (...)"},
        {{"111", "222", "333"}, 1, -1, false, "111 (...)"},
        {{"111", "222", "333"}, 1, -1, true, "222 (...)"},
        {{"111", "222"}, -1, -1, true, "111 (...)"},
        {{"111", "222"}, -1, 0, false, "222"},
        {{"111", "222"}, 1, 1, true, "111"},
        {{"111"}, -1, 0, true, ""},
    };
    for (const TSummaryCase& c : cases) {
        Gxdataspace::TBankAccountsList accounts;
        for (int i = 0; i < static_cast<int>(c.numbers.size()); ++i) {
            Gxdataspace::TBankAccount* account = accounts.AddNew();
            account->Prop<"number">().SetValue(c.numbers[static_cast<std::size_t>(i)]);
            account->Prop<"default">().SetValue(i == c.defaultIndex);
            account->SetDeleted(i == c.deletedIndex);
        }
        EXPECT_EQ(BankAccountsSummary(accounts, c.preferDefault), c.expected)
            << c.numbers.size() << " accounts, default " << c.defaultIndex << ", deleted " << c.deletedIndex;
    }
}

} // namespace
} // namespace Clientdictionaries
