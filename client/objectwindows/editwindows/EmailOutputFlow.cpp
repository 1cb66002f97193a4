#include "client/objectwindows/editwindows/EmailOutputFlow.h"

#include "client/commons/email/RememberedSecrets.h"

#include <filesystem>

namespace Velmocommons {

namespace {

enum class TPass
{
    Sent,
    Stopped, // the flow ends
    Again,   // back to the send window
};

std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

TPass SendOnce(TDocumentOutputSteps& steps, TEmailOutputSteps& email, Clientcommons::TRememberedSecrets& secrets,
               const TEmailRequest& request, bool asGraphics)
{
    std::optional<TSignatureRequest> signature;
    if (request.Sign) {
        signature = steps.AskSignature();
        if (!signature) {
            return TPass::Again;
        }
        if (signature->CertificateFile.empty()) {
            return TPass::Stopped;
        }
    }
    const std::vector<std::string> markup = steps.Printout();
    if (markup.empty()) {
        return TPass::Stopped;
    }
    const std::string path = request.StoreAttachment ? request.AttachmentPath : email.TemporaryPdfPath();
    // A temporary file goes whatever happens; a kept one only when it could not be signed.
    struct TTemporary
    {
        TDocumentOutputSteps& Steps;
        const std::string& Path;
        bool Remove;
        ~TTemporary()
        {
            if (Remove) {
                Steps.DiscardPdf(Path);
            }
        }
    } temporary{steps, path, !request.StoreAttachment};
    if (!email.WritePdfTo(markup, asGraphics, path)) {
        return TPass::Again;
    }
    if (signature && !SignWrittenPdf(steps, secrets, path, *signature)) {
        temporary.Remove = true; // no unsigned file is sent, nor kept as if signed
        return TPass::Again;
    }
    Clientcommons::TEmailer emailer;
    email.SetupEmail(emailer);
    emailer.Recipient = request.Address;
    emailer.Subject = request.Subject;
    emailer.Body = request.Body;
    emailer.FontFamily = request.FontFamily;
    emailer.FontSize = request.FontSize;
    emailer.Priority = request.Priority;
    emailer.ReturnReceipt = request.ReturnReceipt;
    // The recipient sees the name the window proposed, also for a temporary file.
    emailer.Attachments.push_back({path, "", FileNameOf(request.AttachmentPath.empty() ? path : request.AttachmentPath),
                                   "application/pdf"});
    if (emailer.Password.empty()) {
        std::optional<std::string> password = secrets.SmtpPassword(emailer.UserName, emailer.Host);
        if (!password) {
            password = email.AskSmtpPassword();
        }
        if (!password) {
            return TPass::Again;
        }
        emailer.Password = *password;
    }
    const Clientcommons::TEmailResult result = email.SendEmail(emailer);
    if (!result.Sent) {
        email.ShowEmailFailure(result.Error);
        return TPass::Again;
    }
    secrets.RememberSmtp(emailer.UserName, emailer.Host, emailer.Password);
    return TPass::Sent;
}

} // namespace

bool RunSendByEmail(TDocumentOutputSteps& steps, TEmailOutputSteps& email, Clientcommons::TRememberedSecrets& secrets,
                    bool saveFirst, bool switchToEdit, bool asGraphics)
{
    for (bool retry = false;; retry = true) {
        if (!retry) {
            email.PrepareEmail();
        }
        const std::optional<TEmailRequest> request = email.AskEmail();
        if (!request) {
            return false;
        }
        email.StoreEmailRecipient(request->Address);
        if (!retry && !PrepareOutput(steps, saveFirst, switchToEdit)) {
            return false;
        }
        switch (SendOnce(steps, email, secrets, *request, asGraphics)) {
        case TPass::Sent:
            email.ShowEmailSent(request->Address);
            return true;
        case TPass::Stopped: return false;
        case TPass::Again: break;
        }
    }
}

} // namespace Velmocommons
