/*
 * Checks the three lists a customer owns: actual recipients, third parties and bank accounts. Each
 * test fills one list in memory and changes it step by step, so later expectations depend on the
 * items, switches and deletion marks set before them. Entries marked deleted stay in the lists
 * throughout, to show that searches and counts pass over them.
 */
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/ActualRecipientsList.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;

namespace {

class PartyListsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }
};

TEST_F(PartyListsTest, ActualRecipients)
{
    TActualRecipientsList list;
    EXPECT_FALSE(list.IsPayerUsed());
    EXPECT_EQ(list.GetItemCount(), 0);

    // Placed first on purpose: a search that ignored the deletion mark would return this one
    // instead of the next receiver.
    TActualRecipient* deleted = list.AddNew();
    deleted->Prop<"type">().SetValue(TActualRecipient::Receiver);
    deleted->SetDeleted(true);
    TActualRecipient* first = list.AddNew();
    first->Prop<"type">().SetValue(TActualRecipient::Receiver);
    TActualRecipient* second = list.AddNew();
    second->Prop<"type">().SetValue(TActualRecipient::Receiver);
    EXPECT_EQ(list.FindReceiver(), first);
    // An existing receiver is returned and nothing is added.
    EXPECT_EQ(list.FindOrAddReceiver(), first);
    EXPECT_EQ(list.FindPayer(), nullptr);

    TActualRecipient* payer = list.FindOrAddPayer();
    ASSERT_NE(payer, nullptr);
    // Three receivers and the new payer; GetItemCount includes the deleted receiver.
    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_TRUE(payer->IsInserted());
    EXPECT_EQ(payer->Prop<"type">().GetValue(), TActualRecipient::Payer);
    EXPECT_NE(payer->GetParty(), nullptr);

    list.UseAll();
    EXPECT_TRUE(list.IsPayerUsed());
    EXPECT_TRUE(list.IsReceiverUsed());
    // UseAll leaves the deleted receiver's switch as it was.
    EXPECT_FALSE(deleted->Prop<"use">().GetValue());
    list.UseNone();
    EXPECT_FALSE(list.IsReceiverUsed());

    // With its only receiver deleted, a new one is added.
    TActualRecipientsList other;
    TActualRecipient* gone = other.AddNew();
    gone->Prop<"type">().SetValue(TActualRecipient::Receiver);
    gone->SetDeleted(true);
    EXPECT_NE(other.FindOrAddReceiver(), gone);
    EXPECT_EQ(other.GetItemCount(), 2);
}

TThirdParty* AddParty(TThirdPartiesList& list, std::uint32_t role, bool use)
{
    TThirdParty* party = list.AddNew();
    party->Prop<"role">().SetValue(role);
    party->Prop<"use">().SetValue(use);
    return party;
}

TEST_F(PartyListsTest, ThirdParties)
{
    TThirdPartiesList list;
    // A new party starts with the column defaults: use and share are 1, print has none and reads
    // false.
    TThirdParty* fresh = list.AddNew();
    EXPECT_TRUE(fresh->Prop<"use">().GetValue());
    EXPECT_FALSE(fresh->Prop<"print">().GetValue());
    EXPECT_EQ(fresh->Prop<"share">().GetValue(), 1.0);
    list.RemoveItem(fresh);

    // The least preferred receiver role comes first in the list, so the checks below can tell role
    // order from list order.
    TThirdParty* vatGroup = AddParty(list, 10, true);
    TThirdParty* localGovernment = AddParty(list, 8, false);
    TThirdParty* unusedPayer = AddParty(list, 6, false);
    TThirdParty* usedPayer = AddParty(list, 6, true);
    // There is no plain receiver (2) yet, so 8 is next. It is not in use, which leaves 10 for the
    // used search.
    EXPECT_EQ(list.FindReceiver(), localGovernment);
    EXPECT_EQ(list.FindUsedReceiver(), vatGroup);
    TThirdParty* receiver = AddParty(list, 2, false);
    // The plain receiver wins although it was added last.
    EXPECT_EQ(list.FindReceiver(), receiver);
    EXPECT_EQ(list.FindPayer(), unusedPayer);
    EXPECT_EQ(list.FindUsedPayer(), usedPayer);
    // Only the first party of a role counts.
    EXPECT_FALSE(list.IsRoleUsed(6));
    // The VAT-group receiver and the second payer.
    EXPECT_EQ(list.CountUsed(), 2);
    // With the first payer deleted, the used one becomes the first of its role.
    unusedPayer->SetDeleted(true);
    EXPECT_TRUE(list.IsRoleUsed(6));
    EXPECT_FALSE(list.IsRoleUsedAndPrinted(6));
    usedPayer->Prop<"print">().SetValue(true);
    EXPECT_TRUE(list.IsRoleUsedAndPrinted(6));
    EXPECT_FALSE(list.IsRoleUsed(12));

    EXPECT_EQ(list.FindByPurchaserId(""), nullptr);
    EXPECT_EQ(list.FindByPurchaserId("   "), nullptr);
    // The stored id is trimmed before the comparison, but letter case counts: "k-7" finds nothing.
    receiver->GetParty()->Prop<"purchaser_id">().SetValue(" K-7 ");
    EXPECT_EQ(list.FindByPurchaserId("K-7"), receiver);
    EXPECT_EQ(list.FindByPurchaserId("k-7"), nullptr);

    list.ClearUse();
    EXPECT_EQ(list.CountUsed(), 0);
    // Clearing the use switches does not bring a deleted party back.
    EXPECT_TRUE(unusedPayer->IsDeleted());
}

TBankAccount* AddAccount(TBankAccountsList& list, const char* number, bool render, bool ksef)
{
    TBankAccount* account = list.AddNew();
    account->Prop<"number">().SetValue(number);
    account->Prop<"render">().SetValue(render);
    account->Prop<"ksef">().SetValue(ksef);
    return account;
}

TEST_F(PartyListsTest, BankAccounts)
{
    TBankAccountsList list;
    TBankAccount* fresh = list.AddNew();
    EXPECT_TRUE(fresh->Prop<"render">().GetValue());
    EXPECT_TRUE(fresh->Prop<"ksef">().GetValue());
    EXPECT_FALSE(fresh->Prop<"default">().GetValue());
    list.RemoveItem(fresh);

    TBankAccount* plain = AddAccount(list, " 111 ", true, true);
    // Not rendered but marked for ksef, so the two counts below differ: 2 and 1.
    TBankAccount* hidden = AddAccount(list, "222", false, true);
    hidden->Prop<"swift">().SetValue(" BPKOPLPW ");
    hidden->Prop<"description">().SetValue("   ");
    hidden->Prop<"bank_name">().SetValue("PKO");
    TBankAccount* gone = AddAccount(list, "333", true, true);
    gone->SetDeleted(true);
    EXPECT_EQ(list.CountKsef(), 2);
    EXPECT_EQ(list.CountRendered(), 1);

    // The old entry must vanish: filling replaces the lookup's content and does not append.
    TBankAccountLookup lines{{"old", nullptr}};
    list.FillLookup(lines, true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (std::pair<std::string, TBankAccount*>{" 111 ", plain}));
    // With false the account that is not rendered is listed too; the deleted one stays out either
    // way.
    list.FillDescriptionLookup(lines, false);
    ASSERT_EQ(lines.size(), 2u);
    // The description lookup trims the number, while the plain lookup above keeps " 111 " as
    // stored.
    EXPECT_EQ(lines[0].first, "111");
    // The parts are trimmed and joined by single spaces, and the blank description adds nothing,
    // not even a space.
    EXPECT_EQ(lines[1].first, "222 BPKOPLPW PKO");
    EXPECT_EQ(lines[1].second, hidden);

    EXPECT_EQ(list.FindDefault(), nullptr);
    hidden->Prop<"default">().SetValue(true);
    plain->Prop<"default">().SetValue(true);
    // With two defaults the first in list order wins, not the one marked first.
    EXPECT_EQ(list.FindDefault(), plain);

    plain->SetId(40);
    TBankAccount* copy = list.AddCopy(*plain);
    ASSERT_NE(copy, nullptr);
    // The copy is a new row: it drops the id 40 but keeps the number with its spaces.
    EXPECT_EQ(copy->GetId(), 0u);
    EXPECT_TRUE(copy->IsInserted());
    EXPECT_EQ(copy->Prop<"number">().GetValue(), " 111 ");
    // The three accounts, the deleted one included, and the copy; the removed first one is gone
    // altogether.
    EXPECT_EQ(list.GetItemCount(), 4);
}

} // namespace
