/*
 * Pins how a typed e-mail account is checked, captioned and stored. The check cases start from one
 * complete input and change only the fields under test, so the expected findings come from that
 * change alone. The findings are then mapped to the page, message key and kind under which they
 * are shown. The last test takes one account through caption, loading and saving, and its steps
 * build on each other, so their order matters.
 */
#include "manager/remotestorage/rules/EmailAccountRules.h"

#include <gtest/gtest.h>

namespace EmailAccountRulesTest {
namespace {

using namespace Remotefilestorage;
using enum TEmailAccountFinding;

// An input without findings, the base of the check cases. CommonUser and Pop3Username keep their
// defaults, and the "whole" case holds only while those defaults need no POP3 user name.
TEmailAccountInput Whole()
{
    TEmailAccountInput input;
    input.SenderAddress = "kopie@firma.test";
    input.SenderName = "Kopie";
    input.SmtpHost = "smtp.firma.test";
    input.SmtpPort = "25";
    input.SmtpUsername = "kopie";
    input.Pop3Host = "pop3.firma.test";
    input.Pop3Port = "110";
    return input;
}

// Change edits a fresh copy of Whole(), so no case influences the next. Findings is compared as a
// whole, order and length included.
struct TFindingCase
{
    const char* Description;
    std::function<void(TEmailAccountInput&)> Change;
    std::vector<TEmailAccountFinding> Findings;
};

// A missing field ends the check and so comes last in the list, while a port out of range is noted
// and the check goes on. "70000" with no user name therefore gives SmtpPortOutOfRange and then
// NoSmtpUsername.
TEST(EmailAccountRules, FindsTheFaultsInTheirOrder)
{
    const std::vector<TFindingCase> cases = {
        {"whole", [](TEmailAccountInput&) {}, {}},
        {"no address before no name",
         [](TEmailAccountInput& i) {
             // Three fields are blank, yet only the first in the order is reported. A lone space
             // counts as blank.
             i.SenderAddress = " ";
             i.SenderName = "";
             i.Pop3Host = "";
         },
         {NoSenderAddress}},
        {"no name", [](TEmailAccountInput& i) { i.SenderName = "\t"; }, {NoSenderName}},
        {"no SMTP host before no POP3 host",
         [](TEmailAccountInput& i) {
             i.SmtpHost = "";
             i.Pop3Host = "";
         },
         {NoSmtpHost}},
        {"no SMTP port", [](TEmailAccountInput& i) { i.SmtpPort = " "; }, {NoSmtpPort}},
        {"\"25a\" reads as 25", [](TEmailAccountInput& i) { i.SmtpPort = "25a"; }, {}},
        {"\" 25\" reads as 25", [](TEmailAccountInput& i) { i.SmtpPort = " 25"; }, {}},
        {"\"abc\" asks", [](TEmailAccountInput& i) { i.SmtpPort = "abc"; }, {SmtpPortOutOfRange}},
        {"\"70000\" asks, then the user name is missing",
         [](TEmailAccountInput& i) {
             i.SmtpPort = "70000";
             i.SmtpUsername = "";
         },
         {SmtpPortOutOfRange, NoSmtpUsername}},
        {"both ports ask",
         [](TEmailAccountInput& i) {
             // Both values read as numbers but lie below the lowest port. Neither question stops
             // the check, so both come back, SMTP before POP3.
             i.SmtpPort = "0";
             i.Pop3Port = "-1";
         },
         {SmtpPortOutOfRange, Pop3PortOutOfRange}},
        {"no POP3 port", [](TEmailAccountInput& i) { i.Pop3Port = ""; }, {NoPop3Port}},
        {"the common user needs no POP3 user", [](TEmailAccountInput& i) { i.Pop3Username = ""; }, {}},
        {"without the common user it is refused",
         [](TEmailAccountInput& i) {
             // The POP3 user name is looked at only with CommonUser off; the case above leaves it
             // blank without a finding.
             i.CommonUser = false;
             i.Pop3Username = " ";
         },
         {NoPop3Username}},
    };
    for (const TFindingCase& entry : cases) {
        SCOPED_TRACE(entry.Description);
        TEmailAccountInput input = Whole();
        entry.Change(input);
        EXPECT_EQ(CheckEmailAccountInput(input), entry.Findings);
    }
}

TEST(EmailAccountRules, NamesThePageMessageKeyAndKindOfEachFinding)
{
    // Only the two port ranges are questions the user can confirm; the other eight findings refuse
    // the input.
    const struct
    {
        TEmailAccountFinding Finding;
        TEmailAccountPage Page;
        std::string Key;
        bool Question;
    } table[] = {
        {NoSenderAddress, TEmailAccountPage::General, "ErrorNoSenderAddress", false},
        {NoSenderName, TEmailAccountPage::General, "ErrorNoSenderName", false},
        {NoSmtpHost, TEmailAccountPage::Smtp, "ErrorNoSmtpHost", false},
        {NoSmtpPort, TEmailAccountPage::Smtp, "ErrorNoSmtpPort", false},
        {SmtpPortOutOfRange, TEmailAccountPage::Smtp, "ConfirmSmtpPortNumber", true},
        {NoSmtpUsername, TEmailAccountPage::Smtp, "ErrorNoSmtpUsername", false},
        {NoPop3Host, TEmailAccountPage::Pop3, "ErrorNoPop3Host", false},
        {NoPop3Port, TEmailAccountPage::Pop3, "ErrorNoPop3Port", false},
        {Pop3PortOutOfRange, TEmailAccountPage::Pop3, "ConfirmPop3PortNumber", true},
        {NoPop3Username, TEmailAccountPage::Pop3, "ErrorNoPop3Username", false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.Key);
        EXPECT_EQ(PageOf(row.Finding), row.Page);
        EXPECT_EQ(EmailAccountFindingKey(row.Finding), row.Key);
        EXPECT_EQ(IsQuestion(row.Finding), row.Question);
    }
}

TEST(EmailAccountRules, TlsClicksPresetThePorts)
{
    EXPECT_EQ(SmtpPortAfterTlsClick(mtmImplicit), "465");
    EXPECT_EQ(SmtpPortAfterTlsClick(mtmExplicit), "587");
    // The POP3 rule also takes the typed port: the implicit mode replaces "110" by "995", the
    // explicit one hands "1110" back.
    EXPECT_EQ(Pop3PortAfterTlsClick(mtmImplicit, "110"), "995");
    EXPECT_EQ(Pop3PortAfterTlsClick(mtmExplicit, "1110"), "1110");
}

TEST(EmailAccountRules, CaptionsAndSavesTheAccount)
{
    // The caption falls back by what is filled in: neither part, the name alone, both with the
    // address in angle brackets, then the address alone.
    TEmailAccount account;
    EXPECT_EQ(EmailAccountCaption(account), "<unknown>");
    account.SenderName = "Kopie";
    EXPECT_EQ(EmailAccountCaption(account), "Kopie");
    account.SenderAddress = "kopie@firma.test";
    EXPECT_EQ(EmailAccountCaption(account), "Kopie <kopie@firma.test>");
    account.SenderName.clear();
    EXPECT_EQ(EmailAccountCaption(account), "kopie@firma.test");

    // The TLS flag is set beside a port that is no preset, to show that presets belong to the
    // click and not to loading.
    account.SmtpUseTLS = true;
    account.SmtpPort = 2525;
    EXPECT_EQ(InputFromAccount(account).SmtpPort, "2525") << "loading never changes a port";

    TEmailAccountInput input = Whole();
    input.SenderName = "  Kopie Firmy ";
    input.SmtpPort = "abc";
    // With CommonUser on, the typed POP3 name is dropped and the account stores an empty one; the
    // second save, with it off, keeps the name.
    input.Pop3Username = "ktoś";
    input.CommonUser = true;
    SaveInputToAccount(input, account);
    EXPECT_EQ(account.SenderName, "Kopie Firmy");
    EXPECT_EQ(account.SmtpPort, 0) << "confirmed, it is stored as read";
    EXPECT_EQ(account.Pop3Username, "");
    input.CommonUser = false;
    SaveInputToAccount(input, account);
    EXPECT_EQ(account.Pop3Username, "ktoś");
}

} // namespace
} // namespace EmailAccountRulesTest
