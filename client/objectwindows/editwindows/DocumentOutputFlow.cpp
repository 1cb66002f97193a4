#include "client/objectwindows/editwindows/DocumentOutputFlow.h"

#include "client/commons/email/RememberedSecrets.h"

namespace Velmocommons {

bool PrepareOutput(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit)
{
    if (!saveFirst) {
        return steps.ApplyUnchecked();
    }
    if (!steps.SaveObjectFirst()) {
        return false;
    }
    if (switchToEdit) {
        steps.SwitchToEdit();
    }
    return true;
}

bool RunPrintDocument(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit)
{
    if (!steps.HasPrinter()) {
        return steps.OfferPdfInstead() && RunSavePdf(steps, saveFirst, switchToEdit, false);
    }
    if (!PrepareOutput(steps, saveFirst, switchToEdit)) {
        return false;
    }
    const std::vector<std::string> markup = steps.Printout();
    return !markup.empty() && steps.Print(markup);
}

bool RunPreviewDocument(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit)
{
    if (!steps.ApplyUnchecked()) {
        return false;
    }
    std::vector<std::string> markup = steps.Printout();
    if (markup.empty() || !steps.Preview(markup)) {
        return false;
    }
    return RunPrintDocument(steps, saveFirst, switchToEdit);
}

bool RunSavePdf(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit, bool asGraphics)
{
    if (!PrepareOutput(steps, saveFirst, switchToEdit)) {
        return false;
    }
    const std::vector<std::string> markup = steps.Printout();
    const std::optional<std::string> written = markup.empty() ? std::nullopt : steps.WritePdf(markup, asGraphics);
    if (!written) {
        return false;
    }
    steps.OpenWrittenPdf(*written);
    return true;
}

bool RunSaveSignedPdf(TDocumentOutputSteps& steps, Clientcommons::TRememberedSecrets& secrets, bool saveFirst,
                      bool switchToEdit, bool asGraphics)
{
    if (!PrepareOutput(steps, saveFirst, switchToEdit)) {
        return false;
    }
    const std::optional<TSignatureRequest> request = steps.AskSignature();
    if (!request || request->CertificateFile.empty()) {
        return false;
    }
    const std::vector<std::string> markup = steps.Printout();
    const std::optional<std::string> written = markup.empty() ? std::nullopt : steps.WritePdf(markup, asGraphics);
    if (!written) {
        return false;
    }
    if (!SignWrittenPdf(steps, secrets, *written, *request)) {
        steps.DiscardPdf(*written);
        return false;
    }
    steps.OpenWrittenPdf(*written);
    return true;
}

bool SignWrittenPdf(TDocumentOutputSteps& steps, Clientcommons::TRememberedSecrets& secrets, const std::string& path,
                    const TSignatureRequest& request)
{
    std::optional<std::string> password = secrets.CertificatePassword(request.CertificateFile);
    if (!password) {
        password = steps.AskCertificatePassword();
    }
    if (!password) {
        return false;
    }
    if (!steps.SignPdf(path, request, *password)) {
        secrets.ForgetCertificate();
        return false;
    }
    secrets.RememberCertificate(request.CertificateFile, *password);
    return true;
}

} // namespace Velmocommons
