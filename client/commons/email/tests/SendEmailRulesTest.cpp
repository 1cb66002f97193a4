// The send window's rules by tables: what it proposes for a document from the settings (the
// default template's subject and body, the number when the template gives no subject, the
// priority kept when the setting is out of range, the folder used last), what it enables, and
// the order of Send's checks.
#include "client/commons/email/SendEmailRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/messages/MessageTemplates.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;

TEST(SendEmailRules, TheProposalTakesTheDefaultTemplateAndTheFolderUsedLast)
{
    // Both the priority and the current value passed below are in range and differ, so the test
    // shows which of the two wins.
    Companysettings::TMySettings settings;
    settings.EmailPriority = 3;
    settings.EmailReturnReceipt = true;
    settings.EmailDefaultFontFace = "Verdana";
    settings.EmailDefaultFontSize = 12;
    // This template is never the default. Its empty subject and other body would show in the
    // asserts if the first template were taken instead of the marked one.
    settings.EmailTemplates().Add("Zwykły", "", "Pierwszy");
    settings.EmailTemplates().SetDefault(settings.EmailTemplates().Add("Faktura", "Faktura do zapłaty", "Dzień dobry"));
    // The last path gives only its folder: "/home/jan/Wysłane/FV_9_2023.pdf" with the name
    // "FV_1_2024" becomes "/home/jan/Wysłane/FV_1_2024.pdf". The documents folder that follows it
    // must then play no part.
    const TSendEmailProposal proposal = ProposeEmail(settings, "FV/1/2024", "jan@przyklad.pl", "FV_1_2024",
                                                     "/home/jan/Wysłane/FV_9_2023.pdf", "/home/jan/Dokumenty", 1);
    EXPECT_EQ(proposal.Address, "jan@przyklad.pl");
    EXPECT_EQ(proposal.Subject, "Faktura do zapłaty");
    EXPECT_EQ(proposal.Body, "Dzień dobry");
    EXPECT_EQ(proposal.FontFamily, "Verdana");
    EXPECT_EQ(proposal.FontSize, 12u);
    // The setting counts from 1 and the proposal from 0, so 3 becomes 2 and replaces the current
    // 1.
    EXPECT_EQ(proposal.Priority, 2);
    EXPECT_TRUE(proposal.ReturnReceipt);
    EXPECT_EQ(proposal.AttachmentPath, "/home/jan/Wysłane/FV_1_2024.pdf");
}

TEST(SendEmailRules, WithoutATemplatesSubjectTheNumberStaysAndAFirstPathGoesToTheDocuments)
{
    const struct
    {
        int Setting;
        int Current;
        // Settings 1, 2 and 3 give 0, 1 and 2 whatever is current; 0 and 4 lie just outside the
        // range and keep the current value, 2 and 0.
        int Priority;
    } priorities[] = {{1, 1, 0}, {2, 0, 1}, {3, 1, 2}, {0, 2, 2}, {4, 0, 0}};
    for (const auto& c : priorities) {
        Companysettings::TMySettings settings;
        settings.EmailPriority = c.Setting;
        // A subject of blanks counts as none, so the document's number stands in for it, while the
        // body of the same template is still used.
        settings.EmailTemplates().SetDefault(settings.EmailTemplates().Add("Pusty", "  ", "Treść"));
        const TSendEmailProposal proposal =
            ProposeEmail(settings, "FV/2/2024", "", "FV_2_2024", "", "/home/jan/Dokumenty", c.Current);
        EXPECT_EQ(proposal.Priority, c.Priority) << c.Setting;
        EXPECT_EQ(proposal.Subject, "FV/2/2024");
        EXPECT_EQ(proposal.Body, "Treść");
        EXPECT_EQ(proposal.Address, "");
        EXPECT_EQ(proposal.AttachmentPath, "/home/jan/Dokumenty/FV_2_2024.pdf");
    }
}

TEST(SendEmailRules, SendChecksTheAddressThenTheSubjectThenThePath)
{
    // The first row fails all three checks and the second fails two, so the field each reports
    // pins the order. The last two rows pass: a path is required only when the third value is
    // true.
    const struct
    {
        TSendEmailInput Input;
        TSendEmailField Field;
        std::string Key;
    } cases[] = {
        {{"  ", "", true, ""}, TSendEmailField::Address, "ErrorNoRecipientAddress"},
        {{"jan@przyklad.pl", " \t", true, ""}, TSendEmailField::Subject, "ErrorNoSubject"},
        {{"jan@przyklad.pl", "FV/1", true, "  "}, TSendEmailField::AttachmentPath, "ErrorNoAttachmentPath"},
        {{"jan@przyklad.pl", "FV/1", false, ""}, TSendEmailField::None, ""},
        {{"jan@przyklad.pl", "FV/1", true, "/tmp/a.pdf"}, TSendEmailField::None, ""},
    };
    for (const auto& c : cases) {
        const TSendEmailRefusal refusal = CheckSendEmail(c.Input);
        EXPECT_EQ(refusal.Field, c.Field) << c.Key;
        EXPECT_EQ(refusal.MessageKey, c.Key);
    }
    // The two flags act apart: with (false, true) signing is off while the path is on, and with
    // (true, false) the path is off although the first flag is set.
    EXPECT_FALSE(SendEmailControls(false, true).SignEnabled);
    EXPECT_TRUE(SendEmailControls(false, true).AttachmentPathEnabled);
    EXPECT_FALSE(SendEmailControls(true, false).AttachmentPathEnabled);
}

} // namespace
