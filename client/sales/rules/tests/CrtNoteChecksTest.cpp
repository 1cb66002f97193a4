// The correction note window's checks as a table: the blank number alone is an error, then the
// issuer, the addressee, one question for the corrected invoice's number, seller and purchaser
// together, the incorrect and then the corrected content, and the addressee's VAT number.
#include "client/sales/rules/CrtNoteChecks.h"

#include "shared/datamodel/corrections/CrtNote.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;
using Gxdataspace::TCrtNote;

std::vector<std::string> Prompts(const TCrtNoteCheckFacts& facts)
{
    std::vector<std::string> prompts;
    // A refusal shows its warning; the others ask their prompt.
    for (const Clientcommons::TDocumentCheck& check : FailingCrtNoteChecks(facts))
        prompts.emplace_back(check.answer == Clientcommons::TCheckAnswer::Refuse ? check.warningKey : check.promptKey);
    return prompts;
}

TEST(CrtNoteChecksTest, AskInOrderAndOnceForTheCorrectedInvoice)
{
    struct TCase
    {
        std::uint32_t flags;
        const char* nip;
        std::vector<std::string> prompts;
    } const cases[] = {
        {0, "", {}},
        {0, "5261040828", {}},
        {0, "526-104-08-29", {"InvalidNIPPrompt"}},
        {Gxdataspace::TBasicDocument::MissingSerialNo | TCrtNote::MissingIssuer, "1", {"ErrorNoSerialNo"}},
        {TCrtNote::MissingCorrectedNumber | TCrtNote::MissingCorrectedSeller |
             TCrtNote::MissingCorrectedPurchaser,
         "",
         {"CrtInvoiceBlanksPrompt"}},
        {TCrtNote::MissingCorrectedSeller, "", {"CrtInvoiceBlanksPrompt"}},
        {TCrtNote::MissingCorrectedText | TCrtNote::MissingIncorrectText,
         "",
         {"NoIncorrectPrompt", "NoCorrectedPrompt"}},
        {0x3fe,
         "1",
         {"IssuerBlanksPrompt", "AddresseeBlanksPrompt", "CrtInvoiceBlanksPrompt", "NoIncorrectPrompt",
          "NoCorrectedPrompt", "InvalidNIPPrompt"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Prompts({c.flags, c.nip}), c.prompts) << std::hex << c.flags << " " << c.nip;
}

TEST(CrtNoteChecksTest, TheNumberIsAnErrorAndTheOthersAskWithTheirWarnings)
{
    const std::vector<Clientcommons::TDocumentCheck> number =
        FailingCrtNoteChecks({Gxdataspace::TBasicDocument::MissingSerialNo, ""});
    ASSERT_EQ(number.size(), 1u);
    EXPECT_EQ(number[0].answer, Clientcommons::TCheckAnswer::Refuse);
    const std::vector<Clientcommons::TDocumentCheck> recipient = FailingCrtNoteChecks({TCrtNote::MissingRecipient, "x"});
    ASSERT_EQ(recipient.size(), 2u);
    EXPECT_EQ(recipient[0], (Clientcommons::TDocumentCheck{Clientcommons::TCheckAnswer::Gap, "AddresseeBlanksPrompt",
                                              "AddresseeBlanksWarn"}));
    EXPECT_EQ(recipient[1].answer, Clientcommons::TCheckAnswer::Ask);
}

} // namespace
