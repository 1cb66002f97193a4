// The order of the e-mail flow's steps, recorded by steps that answer as each case says: the
// proposal and the save come on the first pass only, a cancelled or failed step returns to the
// send window, a temporary PDF goes after every pass, the SMTP password is taken from the
// settings, remembered for its user and server, or asked, and kept only after a message went out.
#include "RecordingOutputSteps.h"

#include "client/commons/email/RememberedSecrets.h"
#include "client/objectwindows/editwindows/EmailOutputFlow.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace Velmocommons;

// Letters beside the document steps': P proposal, W send window, R recipient stored, T temporary
// path, F PDF written there, U the settings, Q SMTP password asked, X sent, Y failure shown, S the
// message said to have gone.
class TRecordingEmailSteps : public EditWindowsTest::TRecordingSteps, public TEmailOutputSteps
{
public:
    void PrepareEmail() override { calls += 'P'; }
    std::optional<TEmailRequest> AskEmail() override
    {
        calls += 'W';
        // Running out of answers acts as a cancelled window, which ends the flow. A case that
        // returns to the window after its last answer therefore stops at that 'W'.
        if (answers.empty()) {
            return std::nullopt;
        }
        // A copy, so the next pass starts from the same request and only the signing choice
        // changes.
        TEmailRequest request = request_;
        request.Sign = answers.front();
        answers.pop_front();
        return request;
    }
    void StoreEmailRecipient(const std::string& address) override
    {
        calls += 'R';
        stored = address;
    }
    std::string TemporaryPdfPath() override
    {
        calls += 'T';
        return "/tmp/kv-pdf.tmp";
    }
    bool WritePdfTo(const std::vector<std::string>&, bool, const std::string& path) override
    {
        // Kept so that the attachment, the signed file and the discarded file can be compared with
        // what was written.
        written = path;
        return Step('F', writes);
    }
    void SetupEmail(Clientcommons::TEmailer& emailer) override
    {
        calls += 'U';
        emailer.UserName = "biuro@orvanta.pl";
        emailer.Host = "smtp.orvanta.pl";
        // When a case leaves this unset, the flow has to find a remembered password or ask for
        // one.
        emailer.Password = settingsPassword;
    }
    std::optional<std::string> AskSmtpPassword() override
    {
        return Step('Q', typesSmtpPassword) ? std::optional<std::string>("wpisane") : std::nullopt;
    }
    Clientcommons::TEmailResult SendEmail(const Clientcommons::TEmailer& emailer) override
    {
        calls += 'X';
        // Recorded from the emailer as it arrives here, after the flow has completed it.
        sentWith = emailer.Password;
        // A message without an attachment makes at() throw, which fails the test instead of
        // reading past the end.
        attachmentName = emailer.Attachments.at(0).Name;
        attachmentPath = emailer.Attachments.at(0).Path;
        // Counts down, so with 1 the first send fails and the second goes out.
        if (sendFailures > 0) {
            --sendFailures;
            return {false, "Wystąpił błąd", ""};
        }
        return {true, "", "ABC"};
    }
    void ShowEmailFailure(const std::string&) override { calls += 'Y'; }
    void ShowEmailSent(const std::string& address) override
    {
        calls += 'S';
        saidSentTo = address;
    }
    void DiscardPdf(const std::string& path) override
    {
        // Only the file written in this pass may be removed.
        EXPECT_EQ(path, written);
        calls += 'd';
    }

    TEmailRequest request_{"jan@przyklad.pl", "FV/1", "Treść", "Arial", 10, 1, false, false,
                           "/home/jan/FV_1_2024.pdf", false};
    std::deque<bool> answers{false}; // one confirmed window, unsigned; empty: cancelled
    bool typesSmtpPassword = true;
    int sendFailures = 0;
    std::string settingsPassword;
    std::string stored;
    std::string written;
    std::string sentWith;
    std::string attachmentName;
    std::string attachmentPath;
    // Stays empty unless the flow reports a message as sent.
    std::string saidSentTo;
};

// One e-mail run. The test runs these cases with saving on and the switch to edit off, so their
// traces have no 'e'.
struct TEmailCase
{
    const char* name;
    void (*setUp)(TRecordingEmailSteps&, Clientcommons::TRememberedSecrets&);
    const char* calls;
    bool sent;
    const char* smtpKept; // null: none
};

// The first case in full: proposal, window, recipient stored, save, markup, temporary path, PDF
// written, settings, password asked, sent, temporary file removed, success shown. The file goes
// before the message is shown. In the case with the settings' password 'Q' is missing, yet that
// password is remembered after the send as well.
const TEmailCase EmailCases[] = {
    {"the first send asks the password and keeps it", [](auto&, auto&) {}, "PWRsmTFUQXdS", true, "wpisane"},
    {"a cancelled send window does nothing", [](TRecordingEmailSteps& s, auto&) { s.answers.clear(); }, "PW", false,
     nullptr},
    {"a failed save stops", [](TRecordingEmailSteps& s, auto&) { s.saves = false; }, "PWRs", false, nullptr},
    {"the settings' password is used", [](TRecordingEmailSteps& s, auto&) { s.settingsPassword = "z ustawień"; },
     "PWRsmTFUXdS", true, "z ustawień"},
    {"a remembered password of this user and server is used",
     [](auto&, Clientcommons::TRememberedSecrets& k) { k.RememberSmtp("biuro@orvanta.pl", "smtp.orvanta.pl", "stare"); },
     "PWRsmTFUXdS", true, "stare"},
    {"another server's password is not",
     [](auto&, Clientcommons::TRememberedSecrets& k) { k.RememberSmtp("biuro@orvanta.pl", "smtp.inny.pl", "stare"); },
     "PWRsmTFUQXdS", true, "wpisane"},
    {"a failed send returns to the window without a second save or proposal",
     [](TRecordingEmailSteps& s, auto&) {
         // Two confirmed windows and one failing send. The second pass starts again at 'W' and
         // repeats R, m, T, F and U, but not P or s. It asks 'Q' again because the password of the
         // failed send was not kept.
         s.answers = {false, false};
         s.sendFailures = 1;
     },
     "PWRsmTFUQXYdWRmTFUQXdS", true, "wpisane"},
    {"a failed send kept no password", [](TRecordingEmailSteps& s, auto&) { s.sendFailures = 1; },
     "PWRsmTFUQXYdW", false, nullptr},
    {"a cancelled password returns to the window",
     [](TRecordingEmailSteps& s, auto&) { s.typesSmtpPassword = false; }, "PWRsmTFUQdW", false, nullptr},
    {"a PDF not written returns to the window", [](TRecordingEmailSteps& s, auto&) { s.writes = false; },
     "PWRsmTFdW", false, nullptr},
    {"a kept PDF stays after the send",
     [](TRecordingEmailSteps& s, auto&) { s.request_.StoreAttachment = true; }, "PWRsmFUQXS", true, "wpisane"},
    {"a signed PDF is signed before it goes",
     [](TRecordingEmailSteps& s, auto&) { s.answers = {true}; }, "PWRskmTFwgUQXdS", true, "wpisane"},
    {"a cancelled signature returns to the window",
     [](TRecordingEmailSteps& s, auto&) {
         // The signature window comes before the markup, so refusing it leaves no file and no 'd'.
         // The flow goes back to the send window, where the answers have run out.
         s.answers = {true};
         s.confirmsSignature = false;
     },
     "PWRskW", false, nullptr},
    {"a failed signature sends nothing and removes even a kept file",
     [](TRecordingEmailSteps& s, auto&) {
         // Storing the attachment skips the temporary path, hence no 'T'. A kept file normally has
         // no 'd' either, but one whose signing failed is removed all the same. The run never
         // reaches the settings or the SMTP password, so no password is kept.
         s.answers = {true};
         s.signs = false;
         s.request_.StoreAttachment = true;
     },
     "PWRskmFwgdW", false, nullptr},
};

TEST(EmailOutputFlow, StepsRunInTheirOrderAndReturnToTheSendWindow)
{
    for (const TEmailCase& c : EmailCases) {
        SCOPED_TRACE(c.name);
        TRecordingEmailSteps steps;
        Clientcommons::TRememberedSecrets secrets;
        c.setUp(steps, secrets);
        // The same object serves as the document steps and the e-mail steps, so both write into
        // one trace and their relative order is checked.
        EXPECT_EQ(RunSendByEmail(steps, steps, secrets, true, false, false), c.sent);
        EXPECT_EQ(steps.calls, c.calls);
        // Uses the user and server that SetupEmail fills in. A password preloaded for another
        // server stays under its own key and is not found here.
        const std::optional<std::string> kept = secrets.SmtpPassword("biuro@orvanta.pl", "smtp.orvanta.pl");
        if (c.smtpKept == nullptr) {
            EXPECT_FALSE(kept.has_value());
        } else {
            EXPECT_EQ(kept, std::optional<std::string>(c.smtpKept));
        }
        // The attachment's name and path are recorded only when a send was attempted. The name
        // must be that of the proposed file even when the path is the temporary one.
        if (steps.calls.find('X') != std::string::npos) {
            EXPECT_EQ(steps.attachmentName, "FV_1_2024.pdf") << "the proposed name, also for a temporary file";
            EXPECT_EQ(steps.attachmentPath, steps.written);
        }
        // Signing must work on the very file that is then attached or removed.
        if (steps.calls.find('g') != std::string::npos) {
            EXPECT_EQ(steps.signedPath, steps.written);
        }
        // Checked for unsent cases too, where no address may have been reported.
        EXPECT_EQ(steps.saidSentTo, c.sent ? "jan@przyklad.pl" : "") << "the address the message went to";
        // The recipient is stored as soon as the window is confirmed, so it must be there even
        // when the save or send fails later.
        if (steps.calls.find('R') != std::string::npos) {
            EXPECT_EQ(steps.stored, "jan@przyklad.pl");
        }
    }
}

} // namespace
