// The one walk over a document's checks as a table: what is shown and asked in which order, where
// it stops and with which check, a gap asked while saving and refused while strict; and the gaps a
// missing-data table makes of a document's flags.
#include "client/commons/documentchecks/DocumentChecks.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Clientcommons;
using A = TCheckAnswer;
using P = TDocumentPage;

// The samples cover the four answers. Those that name no page get the header page by default.
const TDocumentCheck Number{A::Refuse, "", "ErrorNoSerialNo"};
const TDocumentCheck Recipient{A::Gap, "RecipientBlanksPrompt", "RecipientBlanksWarn"};
// The one sample on the items page, so a page lost while a check is resolved or returned shows up
// in the comparisons.
const TDocumentCheck Items{A::Gap, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items};
const TDocumentCheck Nip{A::Ask, "InvalidNIPPrompt", ""};
const TDocumentCheck Split{A::Offer, "SplitPaymentPrompt", ""};

// One run of the walk: what goes in, the scripted answers, and what must have been shown and
// returned.
struct TWalkCase
{
    const char* name;
    std::vector<TDocumentCheck> checks;
    bool strict;
    // The user's answers to the questions, in order.
    std::deque<bool> yes;
    // What the window showed: "refuse Key" or "ask Key".
    std::vector<std::string> shown;
    // The check after resolving, so a stop at a gap is written out with Ask or Refuse, while
    // Number can stand for itself.
    std::optional<TDocumentCheck> stoppedBy;
};

// Both callbacks write into one list, which therefore also gives the order between refusals and
// questions. A check that follows the stopping one must leave no entry there.
TEST(DocumentChecksTest, TheWalkShowsAndAsksInOrderAndStopsAtARefusalOrANo)
{
    const TWalkCase cases[] = {
        {"nothing fails", {}, false, {}, {}, std::nullopt},
        {"nothing fails, strict", {}, true, {}, {}, std::nullopt},
        {"a refusal ends the walk", {Number, Recipient}, false, {}, {"refuse ErrorNoSerialNo"}, Number},
        {"a gap is asked while saving",
         {Recipient},
         false,
         {true},
         {"ask RecipientBlanksPrompt"},
         std::nullopt},
        {"No to a gap stops",
         {Recipient, Nip},
         false,
         {false},
         {"ask RecipientBlanksPrompt"},
         TDocumentCheck{A::Ask, "RecipientBlanksPrompt", "RecipientBlanksWarn"}},
        {"a strict walk refuses a gap with its warning",
         {Recipient, Nip},
         true,
         {},
         {"refuse RecipientBlanksWarn"},
         TDocumentCheck{A::Refuse, "RecipientBlanksPrompt", "RecipientBlanksWarn"}},
        {"a question is asked while strict too", {Nip}, true, {true}, {"ask InvalidNIPPrompt"}, std::nullopt},
        {"Yes goes on to the next",
         {Recipient, Items, Nip},
         false,
         {true, true, true},
         {"ask RecipientBlanksPrompt", "ask ProductsBlanksPrompt", "ask InvalidNIPPrompt"},
         std::nullopt},
        {"the stopping check keeps its page",
         {Recipient, Items},
         false,
         {true, false},
         {"ask RecipientBlanksPrompt", "ask ProductsBlanksPrompt"},
         TDocumentCheck{A::Ask, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items}},
        {"strict: the question before the gap is still asked",
         {Nip, Items},
         true,
         {true},
         {"ask InvalidNIPPrompt", "refuse ProductsBlanksWarn"},
         TDocumentCheck{A::Refuse, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items}},
        {"No to an offer goes on", {Split, Nip}, false, {false, true}, {"ask SplitPaymentPrompt", "ask InvalidNIPPrompt"},
         std::nullopt},
        {"an offer is made while strict too", {Split}, true, {true}, {"ask SplitPaymentPrompt"}, std::nullopt},
        {"a refusal before an offer ends the walk", {Number, Split}, false, {}, {"refuse ErrorNoSerialNo"}, Number},
    };
    for (const TWalkCase& c : cases) {
        std::vector<std::string> shown;
        // A copy, since the case is const and the answers are used up as the questions come.
        std::deque<bool> yes = c.yes;
        const std::optional<TDocumentCheck> stopped = WalkDocumentChecks(
            c.checks, c.strict, [&](const char* key) { shown.push_back(std::string("refuse ") + key); },
            [&](const TDocumentCheck& check) {
                // Recorded before the answer is looked up, so a question too many appears in the
                // list as well.
                shown.push_back(std::string("ask ") + check.promptKey);
                // A gap arriving here would mean that the walk passed on the check as given
                // instead of the resolved one.
                EXPECT_TRUE(check.answer == A::Ask || check.answer == A::Offer) << c.name << ": only questions are asked";
                // Reading the front of an empty deque is undefined, so a surplus question is
                // reported and answered No. An ASSERT macro cannot be used here, because it
                // returns no value and this lambda must return a bool.
                if (yes.empty()) {
                    ADD_FAILURE() << c.name << ": asked more than answered";
                    return false;
                }
                const bool answer = yes.front();
                yes.pop_front();
                return answer;
            });
        EXPECT_EQ(shown, c.shown) << c.name;
        // Compares the answer, both keys and the page, or that neither side holds a check.
        EXPECT_EQ(stopped, c.stoppedBy) << c.name;
        // Answers left over mean that fewer questions were asked than the case expects.
        EXPECT_TRUE(yes.empty()) << c.name << ": answers left over";
    }
}

// Each of the four answers is resolved in both modes, and only the gap's outcome depends on
// strict.
TEST(DocumentChecksTest, AGapIsAskedUnlessStrictTheOthersStayAsTheyAre)
{
    const struct
    {
        TDocumentCheck check;
        bool strict;
        A met;
    } cases[] = {
        {Recipient, false, A::Ask}, {Recipient, true, A::Refuse}, {Nip, false, A::Ask},
        {Nip, true, A::Ask},        {Number, false, A::Refuse},   {Number, true, A::Refuse},
        {Split, false, A::Offer},   {Split, true, A::Offer},
    };
    for (const auto& c : cases) {
        const TDocumentCheck met = Resolved(c.check, c.strict);
        EXPECT_EQ(met.answer, c.met) << c.check.promptKey << c.check.warningKey << " strict " << c.strict;
        // Compares the characters; EXPECT_EQ would compare the two pointers.
        EXPECT_STREQ(met.promptKey, c.check.promptKey);
        EXPECT_STREQ(met.warningKey, c.check.warningKey);
        EXPECT_EQ(met.page, c.check.page);
    }
}

TEST(DocumentChecksTest, TheBlanksOfTheSetBitsComeInTheTablesOrder)
{
    // Each row has a bit of its own, and only the last one names a page, which has to reach the
    // gap made from it.
    constexpr TBlankCheck blanks[] = {
        {0x10, "RecipientBlanksPrompt", "RecipientBlanksWarn"},
        {0x08, "IssuerBlanksPrompt", "IssuerBlanksWarn"},
        {0x80, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items},
    };
    EXPECT_TRUE(FailingBlanks(blanks, 0).empty());
    EXPECT_TRUE(FailingBlanks(blanks, 0x01 | 0x02).empty()) << "bits without a row are no gaps";
    // The first and third rows match. The issuer's 0x08 is not set, and 0x01 belongs to no row, so
    // it adds nothing.
    EXPECT_EQ(
        FailingBlanks(blanks, 0x80 | 0x10 | 0x01),
        (std::vector<TDocumentCheck>{{A::Gap, "RecipientBlanksPrompt", "RecipientBlanksWarn"},
                                     {A::Gap, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items}}));
    // Eight bits are set but only three have a row, and each row gives one gap.
    EXPECT_EQ(FailingBlanks(blanks, 0xff).size(), 3u);
}

} // namespace
