#include "client/framework/editwindows/DocumentOutputFlow.h"

#include "client/commons/email/RememberedSecrets.h"

namespace Velmocommons {

namespace {

bool Prepare(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit)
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

} // namespace

bool RunPrintDocument(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit)
{
    if (!steps.HasPrinter()) {
        return steps.OfferPdfInstead() && RunSavePdf(steps, saveFirst, switchToEdit, false);
    }
    if (!Prepare(steps, saveFirst, switchToEdit)) {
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
    if (!Prepare(steps, saveFirst, switchToEdit)) {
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
    if (!Prepare(steps, saveFirst, switchToEdit)) {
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
    std::optional<std::string> password = secrets.CertificatePassword(request->CertificateFile);
    if (!password) {
        password = steps.AskCertificatePassword();
    }
    if (!password) {
        steps.DiscardPdf(*written);
        return false;
    }
    if (!steps.SignPdf(*written, *request, *password)) {
        secrets.ForgetCertificate();
        steps.DiscardPdf(*written);
        return false;
    }
    secrets.RememberCertificate(request->CertificateFile, *password);
    steps.OpenWrittenPdf(*written);
    return true;
}

} // namespace Velmocommons
