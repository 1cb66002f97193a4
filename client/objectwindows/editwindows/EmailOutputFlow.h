#pragma once

#include "client/commons/email/Emailer.h"
#include "client/objectwindows/editwindows/DocumentOutputFlow.h"

#include <optional>
#include <string>

// The order of sending a document by e-mail as a PDF, free of widgets: the send window first (the
// document's proposal on the first pass only), the recipient stored, the save on the first pass
// only, the PDF written (kept where the user said, or a temporary file removed after the send),
// optionally signed, the account's password from the settings, remembered for its user and
// server, or asked, then the send. A cancelled or failed step after the send window returns to it
// with what the user typed; nothing is saved twice. GUI thread only.
namespace Velmocommons {

// What the user confirmed in the send window.
struct TEmailRequest
{
    std::string Address;
    std::string Subject;
    std::string Body;
    std::string FontFamily;
    unsigned FontSize = 10;
    int Priority = 1;
    bool ReturnReceipt = false;
    bool StoreAttachment = false;
    std::string AttachmentPath;
    bool Sign = false;
};

class TEmailOutputSteps
{
public:
    virtual ~TEmailOutputSteps() = default;

    // Fills the send window for the document.
    virtual void PrepareEmail() = 0;
    // The send window; none when cancelled.
    virtual std::optional<TEmailRequest> AskEmail() = 0;
    virtual void StoreEmailRecipient(const std::string& address) = 0;
    // A new temporary file for a PDF that is not kept.
    virtual std::string TemporaryPdfPath() = 0;
    // Writes the PDF under path; false after saying why.
    virtual bool WritePdfTo(const std::vector<std::string>& markup, bool asGraphics, const std::string& path) = 0;
    // The account, sender and options of the settings.
    virtual void SetupEmail(Clientcommons::TEmailer& emailer) = 0;
    virtual std::optional<std::string> AskSmtpPassword() = 0;
    // Sends under the progress window; the result says why it did not go.
    virtual Clientcommons::TEmailResult SendEmail(const Clientcommons::TEmailer& emailer) = 0;
    virtual void ShowEmailFailure(const std::string& text) = 0;
    // Says that the message went to the address.
    virtual void ShowEmailSent(const std::string& address) = 0;
};

// True when the message went out.
bool RunSendByEmail(TDocumentOutputSteps& steps, TEmailOutputSteps& email, Clientcommons::TRememberedSecrets& secrets,
                    bool saveFirst, bool switchToEdit, bool asGraphics);

} // namespace Velmocommons
