// The checks before an invoice's KSeF operation as tables: the kinds, the duplicate and read-only
// refusals, and every status against each operation that changes the KSeF state, written as the
// steps' short forms ("V" validate, "E:key", "C:key", "R" reset, "S" save, "-" a silent stop).
#include "client/sales/rules/KsefOperationRules.h"

#include "shared/protocol/Codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientsales;
using enum Protocol::TKsefStatus;

// Turns the list of steps that PrepareKsefOperation returns into one short line, so that a test
// can compare both the steps and their order at once. The tests build facts about a document, ask
// for an operation and compare the line; the last one checks which menu commands a status enables.
// An empty line means that the operation needs no preparation, which is different from a refusal
// or a silent stop.
std::string Steps(const TKsefOperationFacts& facts, TKsefOperation operation)
{
    std::string text;
    for (const TKsefStep& step : PrepareKsefOperation(facts, operation)) {
        if (!text.empty())
            text += ' ';
        // There is no default branch: a new step kind without a case here would add no letter of
        // its own, so it needs one before the tables can show it.
        switch (step.Kind) {
        case TKsefStepKind::Error:
            text += "E:" + std::string(step.Key);
            break;
        // A stop gets a visible sign because without it the line would look like an empty list,
        // which means go ahead.
        case TKsefStepKind::Stop:
            text += "-";
            break;
        case TKsefStepKind::Validate:
            text += "V";
            break;
        case TKsefStepKind::Confirm:
            text += "C:" + std::string(step.Key);
            break;
        case TKsefStepKind::ResetKsef:
            text += "R";
            break;
        case TKsefStepKind::Save:
            text += "S";
            break;
        }
    }
    return text;
}

// Marks the document as stored, which keeps the question about inserting a new document out of the
// steps. The remaining facts keep their defaults, so a test of technical corrections has to set
// the offline ones itself.
TKsefOperationFacts Stored(std::uint32_t kind, Protocol::TKsefStatus status = None)
{
    TKsefOperationFacts facts;
    facts.kind = kind;
    facts.ksefStatus = status;
    facts.stored = true;
    return facts;
}

TEST(KsefOperationRulesTest, KindsDecideTheEntryAndWhetherKsefTakesThem)
{
    // Three independent answers per kind. Kind 6 has a KSeF entry but is refused with an error,
    // while 7 has no entry and stops silently. Kind 3 is accepted by KSeF yet has no
    // visualisation, and 7 is the reverse.
    struct TCase
    {
        std::uint32_t kind;
        bool entry, ksef, visualized;
        const char* send;
        const char* readOnly;
    } const cases[] = {
        {1, true, true, true, "V S", ""},
        {2, true, true, true, "V S", ""},
        {5, true, true, true, "V S", ""},
        {9, true, true, true, "V S", ""},
        // A VAT RR invoice goes as FA_RR(1), which the FA(3) visualisation does not show.
        {3, true, true, false, "V S", ""},
        {6, true, false, true, "E:ErrorCanNotToKsef", "E:ErrorCanNotToKsef"},
        {8, true, false, true, "E:ErrorCanNotToKsef", "E:ErrorCanNotToKsef"},
        {23, true, false, true, "E:ErrorCanNotToKsef", "E:ErrorCanNotToKsef"},
        {7, false, false, true, "-", "-"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(HasKsefEntry(c.kind), c.entry);
        EXPECT_EQ(IsKsefDocumentKind(c.kind), c.ksef);
        EXPECT_EQ(HasKsefVisualization(c.kind, false), c.visualized);
        EXPECT_EQ(Steps(Stored(c.kind), TKsefOperation::Send), c.send);
        // Kinds KSeF takes need no step to be shown, not even validation or saving; the others are
        // turned away just as for sending.
        EXPECT_EQ(Steps(Stored(c.kind), TKsefOperation::ReadOnly), c.readOnly);
    }
}

// A correction of an RR invoice goes as FA_RR(1) like the RR invoice: no FA(3) visualisation.
TEST(KsefOperationRulesTest, AnRrCorrectionIsNotVisualisedAsFa3)
{
    EXPECT_FALSE(HasKsefVisualization(5, true));
    EXPECT_TRUE(HasKsefVisualization(5, false));
    EXPECT_FALSE(HasKsefVisualization(3, false));
}

TEST(KsefOperationRulesTest, DuplicatesAndReadOnlyDocumentsOnlyShow)
{
    for (const TKsefOperation operation : {TKsefOperation::Send, TKsefOperation::TechnicalCorrection,
                                           TKsefOperation::Offline, TKsefOperation::RetrieveUpo}) {
        // Both flags are set, and the duplicate's message is expected, so that question comes
        // first. Neither refusal has a "V" before it: the document is not validated when the
        // operation can't go on anyway.
        TKsefOperationFacts duplicate = Stored(1, Rejected);
        duplicate.duplicate = true;
        duplicate.readOnly = true;
        EXPECT_EQ(Steps(duplicate, operation), "E:ErrorOperationOnDuplicate");
        TKsefOperationFacts readOnly = Stored(1, Rejected);
        readOnly.readOnly = true;
        EXPECT_EQ(Steps(readOnly, operation), "E:ErrorOperationInReadOnly");
    }
    TKsefOperationFacts both = Stored(1, Accepted);
    both.duplicate = true;
    both.readOnly = true;
    EXPECT_EQ(Steps(both, TKsefOperation::ReadOnly), "");
}

TEST(KsefOperationRulesTest, EveryStatusAgainstEachOperation)
{
    // Validation comes first in each cell, even before a refusal. A rejected invoice is sent again
    // after a question, then a reset, then a save, so what is saved is the state after the reset.
    // A technical correction has no "R": it asks and saves without resetting.
    struct TCase
    {
        Protocol::TKsefStatus status;
        const char* send;
        const char* correction;
        const char* offline;
        const char* upo;
    } const cases[] = {
        {None, "V S", "V E:ErrorTechnicalCorrectionUnavail", "V S", "V S"},
        {SentOnline, "V E:ErrorResendSentInvoice", "V E:ErrorTechnicalCorrectionUnavail",
         "V E:ErrorSentToOffline", "V"},
        {Offline, "V", "V E:ErrorTechnicalCorrectionUnavail", "V E:ErrorAlreadyOffline", "V"},
        {SentOffline, "V E:ErrorResendSentInvoice", "V E:ErrorTechnicalCorrectionUnavail",
         "V E:ErrorSentToOffline", "V"},
        {Accepted, "V E:ErrorResendSentInvoice", "V E:ErrorTechnicalCorrectionUnavail",
         "V E:ErrorSentToOffline", "V"},
        {Rejected, "V C:ResendRejectedInvoicePrompt R S", "V C:SendTechnicalCorrectionPrompt S",
         "V C:ReofflineRejectedInvoicePrompt R S", "V S"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Protocol::Code(c.status));
        TKsefOperationFacts facts = Stored(1, c.status);
        // With an earlier offline issue and its hash both present, the status alone decides the
        // correction column, and Rejected is the one status that allows it.
        facts.offline = true;
        facts.offlineHashBlank = false;
        EXPECT_EQ(Steps(facts, TKsefOperation::Send), c.send);
        EXPECT_EQ(Steps(facts, TKsefOperation::TechnicalCorrection), c.correction);
        EXPECT_EQ(Steps(facts, TKsefOperation::Offline), c.offline);
        EXPECT_EQ(Steps(facts, TKsefOperation::RetrieveUpo), c.upo);
    }
}

TEST(KsefOperationRulesTest, TechnicalCorrectionNeedsAnEarlierOfflineDocument)
{
    // Each half of the condition is tested alone. This document has a hash but was never offline;
    // the next was offline but leaves the hash at its default, blank. Either gap brings back the
    // refusal, although the status is Rejected.
    TKsefOperationFacts neverOffline = Stored(1, Rejected);
    neverOffline.offlineHashBlank = false;
    EXPECT_EQ(Steps(neverOffline, TKsefOperation::TechnicalCorrection), "V E:ErrorTechnicalCorrectionUnavail");
    TKsefOperationFacts noHash = Stored(1, Rejected);
    noHash.offline = true;
    EXPECT_EQ(Steps(noHash, TKsefOperation::TechnicalCorrection), "V E:ErrorTechnicalCorrectionUnavail");
}

TEST(KsefOperationRulesTest, ANewDocumentIsSavedAfterTheQuestion)
{
    // Built without Stored, so the document counts as new. Sending then gives "V
    // C:KsefDocumentInsertPrompt S", where a stored one with no KSeF state gives "V S". Read-only
    // operations ask nothing, since they save nothing.
    TKsefOperationFacts facts;
    facts.kind = 1;
    EXPECT_EQ(Steps(facts, TKsefOperation::Send), "V C:KsefDocumentInsertPrompt S");
    EXPECT_EQ(Steps(facts, TKsefOperation::Offline), "V C:KsefDocumentInsertPrompt S");
    EXPECT_EQ(Steps(facts, TKsefOperation::ReadOnly), "");
}

// The menu's commands enabled at each status, in the menu's order ("1" enabled): the status window
// once the invoice has any KSeF state, the UPO commands once KSeF holds it, so not for an invoice
// issued offline and never sent.
TEST(KsefOperationRulesTest, TheMenusCommandsAreEnabledByTheStatus)
{
    // The position here is the position of the digit in the expected strings, so a command
    // inserted in the middle means a new digit at that place in each row.
    constexpr TKsefCommand commands[] = {
        TKsefCommand::Visualization, TKsefCommand::Structure, TKsefCommand::SaveXml,
        TKsefCommand::Send,          TKsefCommand::Offline,   TKsefCommand::TechnicalCorrection,
        TKsefCommand::Status,        TKsefCommand::RetrieveUpo, TKsefCommand::ShowUpo,
    };
    // In "111111100" for Offline the seventh digit opens the status window and the last two keep
    // both UPO commands closed. An enabled command may still be refused later: the sixth digit is
    // 1 at None, where a technical correction ends in an error.
    struct TCase
    {
        Protocol::TKsefStatus status;
        const char* enabled;
    } const cases[] = {
        {None, "111111000"},     {SentOnline, "111111111"}, {Offline, "111111100"},
        {SentOffline, "111111111"}, {Accepted, "111111111"}, {Rejected, "111111111"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        std::string enabled;
        for (const TKsefCommand command : commands)
            enabled += KsefCommandEnabled(command, c.status) ? '1' : '0';
        EXPECT_EQ(enabled, c.enabled);
    }
}

} // namespace
