// The authorised party's checks and transfer without Qt: refusals alone and in order, the questions
// in order, the first party not deleted read and written trimmed, and switched off every party goes.
#include "client/dictionaries/seller/AuthorizedPartyRules.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;
using Issue = TAuthorizedPartyIssue;

// The smallest input that passes with no issue: NIP and addresses stay empty, so a case below
// reports just what its own change causes.
TAuthorizedPartyInput Valid()
{
    TAuthorizedPartyInput input;
    input.use = true;
    input.role = 3;
    input.name = "Kancelaria Podatkowa";
    return input;
}

TEST(AuthorizedPartyRulesTest, ChecksComeInTheFramesOrder)
{
    struct TCase
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(TAuthorizedPartyInput&);
        std::vector<Issue> issues;
    };
    // The expected lists show two behaviours. A refusal ends the check, so a missing role with a
    // blank name gives NoRole alone, while questions are collected, up to three in one list. Of
    // the NIPs, 727-002-18-95 has the weighted sum 225, which leaves 5 modulo 11 and equals its
    // last digit; 1234567890 leaves 10 and is questioned. The number with a DE prefix raises no
    // question.
    const TCase cases[] = {
        {"valid", [](TAuthorizedPartyInput&) {}, {}},
        {"off passes whatever it holds",
         [](TAuthorizedPartyInput& i) {
             i.use = false;
             i.role = 0;
             i.name.clear();
         },
         {}},
        {"no role before no name",
         [](TAuthorizedPartyInput& i) {
             i.role = 0;
             i.name = " ";
         },
         {Issue::NoRole}},
        {"blank name", [](TAuthorizedPartyInput& i) { i.name = " \t"; }, {Issue::NoName}},
        {"EU VAT number", [](TAuthorizedPartyInput& i) { i.nip = "DE123456789"; }, {}},
        {"valid NIP", [](TAuthorizedPartyInput& i) { i.nip = "727-002-18-95"; }, {}},
        {"invalid NIP", [](TAuthorizedPartyInput& i) { i.nip = "1234567890"; }, {Issue::SuspectedNip}},
        {"every question in order",
         [](TAuthorizedPartyInput& i) {
             i.nip = "1234567890";
             i.address = "ul. Długa 1";
             i.correspondenceAddress = "skr. 5";
         },
         {Issue::SuspectedNip, Issue::NoCountry, Issue::NoCorrespondenceCountry}},
        {"addresses with countries",
         [](TAuthorizedPartyInput& i) {
             i.address = "ul. Długa 1";
             i.country = 161;
             i.correspondenceAddress = "skr. 5";
             i.correspondenceCountry = 161;
         },
         {}},
    };
    for (const TCase& c : cases) {
        // A fresh input for every case, so no change carries over to the next one.
        TAuthorizedPartyInput input = Valid();
        c.change(input);
        EXPECT_EQ(CheckAuthorizedParty(input), c.issues) << c.what;
    }
    EXPECT_TRUE(IsRefusal(Issue::NoName));
    EXPECT_FALSE(IsRefusal(Issue::NoCountry));
    EXPECT_STREQ(MessageKeyOf(Issue::SuspectedNip), "SuspectedNIPPrompt");
}

TEST(AuthorizedPartyRulesTest, OnlyTheFirstPartyIsEditedAndOffRemovesThemAll)
{
    Gxdataspace::RegisterDataModel();
    Gxdataspace::TAuthorizedPartiesList parties;
    // An empty list reads as the default input, the same value a switched-off party starts from.
    EXPECT_EQ(ReadAuthorizedParty(parties), TAuthorizedPartyInput{});
    Gxdataspace::TAuthorizedParty& deleted = *parties.AddNew();
    deleted.SetDeleted(true);
    EXPECT_FALSE(ReadAuthorizedParty(parties).use) << "a deleted party does not count";

    TAuthorizedPartyInput input = Valid();
    input.name = "  Komornik Sądowy ";
    input.print = true;
    ApplyAuthorizedParty(input, parties);
    ASSERT_EQ(parties.CountNotDeleted(), 1);
    // The expected value differs from the input in the name alone, which comes back without its
    // outer blanks.
    TAuthorizedPartyInput stored = Valid();
    stored.name = "Komornik Sądowy";
    stored.print = true;
    EXPECT_EQ(ReadAuthorizedParty(parties), stored);

    Gxdataspace::TAuthorizedParty& second = *parties.AddNew();
    second.SetId(9);
    // An id together with a cleared inserted flag makes this party count as stored, unlike the
    // first one, which was added here.
    second.SetInserted(false);
    second.GetParty()->Prop<"name">().SetValue("Drugi");
    input.name = "Zmieniony";
    ApplyAuthorizedParty(input, parties);
    EXPECT_EQ(parties.GetVisibleItem(0)->GetParty()->Prop<"name">().GetValue(), "Zmieniony");
    // A second party survives an edit of the first untouched.
    EXPECT_EQ(second.GetParty()->Prop<"name">().GetValue(), "Drugi");

    input.use = false;
    ApplyAuthorizedParty(input, parties);
    EXPECT_EQ(parties.CountNotDeleted(), 0);
    // The reference can still be read after the removal because a stored party stays in the list
    // with its deleted mark.
    EXPECT_TRUE(second.IsDeleted()) << "a stored one is marked deleted";
}

} // namespace
