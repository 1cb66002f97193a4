// The status and UPO windows' rules as tables: the controls of every local status with the
// read-only mark and the duplicate, the refusals in each window's order, and the zoom of a text.
#include "client/ksef/rules/KsefInvoiceWindowRules.h"

#include "shared/protocol/Codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Ksefrules;
using enum Protocol::TKsefStatus;

// Goes through every listed status with both marks, so a status added to KsefStatuses is checked
// here without a new row.
TEST(KsefInvoiceWindowRulesTest, StatusWindowControlsFollowStatusReadOnlyAndDuplicate)
{
    for (const Protocol::TKsefStatus status : Protocol::KsefStatuses) {
        for (const bool readOnly : {false, true}) {
            for (const bool duplicate : {false, true}) {
                // Fresh facts in each round leave the editing flag, the number and the links at
                // false, which is why the expectations on them below are constants.
                TKsefStatusFacts facts;
                facts.ksefStatus = status;
                facts.readOnly = readOnly;
                facts.duplicate = duplicate;
                const TKsefStatusControls controls = KsefStatusControls(facts);
                // Names the failing combination, since the same expectations run for each of them.
                const std::string where = std::to_string(Protocol::Code(status)) +
                                          (readOnly ? " read-only" : "") + (duplicate ? " duplicate" : "");
                EXPECT_EQ(controls.updateOnline, status != None && status != Offline) << where;
                EXPECT_EQ(controls.resetOffline, status == Offline) << where;
                EXPECT_EQ(controls.renderQrs, !readOnly && !duplicate) << where;
                // These two depend on editing alone, so neither the status nor the marks may move
                // them.
                EXPECT_TRUE(controls.numberReadOnly) << where;
                EXPECT_TRUE(controls.editVisible) << where;
                EXPECT_EQ(controls.editEnabled, status == Accepted) << "a number only with acceptance, " << where;
                EXPECT_FALSE(controls.saveVisible) << where;
                // Each of the four copies one fact of its own, so with those facts false no status
                // may switch them on.
                EXPECT_FALSE(controls.copyNumber || controls.onlineLink || controls.offlineLink ||
                             controls.certificateLink)
                    << where;
            }
        }
    }
}

TEST(KsefInvoiceWindowRulesTest, EditingTheNumberSwapsTheButtonsAndLinksEnableTheirButtons)
{
    TKsefStatusFacts facts;
    facts.ksefStatus = Accepted;
    facts.editingNumber = true;
    facts.numberShown = true;
    facts.offlineLink = true;
    // Starts from the struct's defaults and sets only what should differ, so the comparison also
    // fails if a control not named here, such as resetOffline, changes by mistake.
    TKsefStatusControls expected;
    expected.updateOnline = true;
    expected.numberReadOnly = false;
    expected.editVisible = false;
    // The edit button is hidden while editing yet still counts as enabled, because enabling
    // follows the acceptance and not the editing.
    expected.editEnabled = true;
    expected.saveVisible = true;
    expected.copyNumber = true;
    expected.offlineLink = true;
    expected.renderQrs = true;
    EXPECT_EQ(KsefStatusControls(facts), expected);
    // The same facts go on, still accepted and with a number shown, so only the editing flag and
    // the links account for the differences below.
    facts.editingNumber = false;
    facts.offlineLink = false;
    facts.onlineLink = true;
    facts.certificateLink = true;
    const TKsefStatusControls shown = KsefStatusControls(facts);
    EXPECT_TRUE(shown.numberReadOnly && shown.editVisible && !shown.saveVisible);
    EXPECT_TRUE(shown.onlineLink && shown.certificateLink && !shown.offlineLink);
}

// The order of the tests matters only when both marks are set; with one mark, each command gives
// that mark's key.
TEST(KsefInvoiceWindowRulesTest, CommandsRefuseReadOnlyInvoicesAndDuplicatesInTheirWindowsOrder)
{
    struct TCase
    {
        TKsefInvoiceCommand command;
        bool readOnly;
        bool duplicate;
        std::string_view key;
    };
    // The rows with both marks fix the order: EditNumber, UpdateStatus and ResetOffline answer
    // with the duplicate, RedownloadUpo with the read-only mark. An empty key means the command
    // may run.
    const TCase cases[] = {
        {TKsefInvoiceCommand::EditNumber, false, false, ""},
        {TKsefInvoiceCommand::EditNumber, true, false, "ErrorOperationInReadOnly"},
        {TKsefInvoiceCommand::EditNumber, false, true, "ErrorOperationOnDuplicate"},
        {TKsefInvoiceCommand::EditNumber, true, true, "ErrorOperationOnDuplicate"},
        {TKsefInvoiceCommand::UpdateStatus, false, false, ""},
        {TKsefInvoiceCommand::UpdateStatus, true, false, "ErrorOperationInReadOnly"},
        {TKsefInvoiceCommand::UpdateStatus, true, true, "ErrorOperationOnDuplicate"},
        {TKsefInvoiceCommand::ResetOffline, false, true, "ErrorOperationOnDuplicate"},
        {TKsefInvoiceCommand::ResetOffline, true, true, "ErrorOperationOnDuplicate"},
        {TKsefInvoiceCommand::ResetOffline, true, false, "ErrorOperationInReadOnly"},
        {TKsefInvoiceCommand::RedownloadUpo, false, false, ""},
        {TKsefInvoiceCommand::RedownloadUpo, true, true, "ErrorOperationInReadOnly"},
        {TKsefInvoiceCommand::RedownloadUpo, false, true, "ErrorOperationOnDuplicate"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(KsefCommandRefusal(c.command, c.readOnly, c.duplicate), c.key)
            << static_cast<int>(c.command) << c.readOnly << c.duplicate;
}

// The bounds are 10 and 500 in each case, so a result of 10 or 500 may be a clamped one.
TEST(KsefInvoiceWindowRulesTest, ScaleTextsKeepTheirDigitsWithinTheBounds)
{
    // Digits are joined across whatever stands between them: "1 2 5 %" gives 125 and "-30" gives
    // 30. "abc" and "" count as 0 and rise to 10. The run of twenty nines would not fit a long
    // long, so it also checks that the cap is applied digit by digit.
    const std::pair<const char*, int> cases[] = {
        {"137", 137}, {"150%", 150}, {"5", 10}, {"abc", 10}, {"-30", 30}, {"999", 500},
        {"", 10}, {"1 2 5 %", 125}, {"99999999999999999999", 500}, {"10", 10}, {"500", 500},
    };
    for (const auto& [text, zoom] : cases)
        EXPECT_EQ(ScaleOfText(text, 10, 500), zoom) << text;
}

} // namespace
