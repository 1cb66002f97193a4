/*
 * Carries out the single steps that the batch run asks for: loading an invoice, making its markup,
 * printing it or writing and signing a PDF, and reporting progress. Failures of an output come
 * back as a text, with an empty optional for success, while loading errors are thrown. The object
 * lives for one run, so the password window and the cancelled signing it remembers end with that
 * run.
 */
#include "client/invoicelists/batchwindows/InvoiceBatchSteps.h"

#include "client/commons/email/RememberedSecrets.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/email/PasswordWnd.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/DocsProgressWnd.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/paymentdocs/AttachedSlipsPrintout.h"
#include "client/render/printing/Printing.h"
#include "client/render/signing/SignPdf.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <filesystem>
#include <stdexcept>

namespace Clientinvoicelists {

namespace {

// The presence of a value marks the failure, so even an empty reason counts as failed.
TOutputFailure FailureOf(const Docoutput::TJobResult& result)
{
    if (result.Done()) {
        return std::nullopt;
    }
    return Velmocommons::ToStdString(result.Reason);
}

} // namespace

TInvoiceBatchSteps::TInvoiceBatchSteps(Clientcommons::TObjectStore& store,
                                       Companysettings::TMySettings& settings, TDocsProgressWnd& progress,
                                       std::optional<Velmocommons::TSignatureRequest> signature)
    : FStore(store), FSettings(settings), FProgress(progress), FSignature(std::move(signature))
{
}

// Defined here because the header only declares TCertificatePasswordWnd, and destroying the
// unique_ptr needs the complete type.
TInvoiceBatchSteps::~TInvoiceBatchSteps() = default;

std::unique_ptr<Gxdataspace::TBasicDocument> TInvoiceBatchSteps::Load(const TBatchRow& row)
{
    std::unique_ptr<Datacore::TBasicDataObject> object =
        Datacore::CreateDataObject(Gxdataspace::DocumentTypeToObjectType(row.kind), false);
    auto* document = dynamic_cast<Gxdataspace::TBasicInvoice*>(object.get());
    // The cast is checked while object still owns the instance, so a kind without an invoice class
    // frees it during the throw.
    if (document == nullptr) {
        throw std::invalid_argument("no invoice object for document kind " + std::to_string(row.kind));
    }
    // Ownership moves to the cast pointer; without the release two unique_ptrs would delete the
    // same object.
    object.release();
    std::unique_ptr<Gxdataspace::TBasicDocument> owned(document);
    // The id must be set before the load, as the store is given no other key.
    owned->SetId(row.id);
    FStore.Load(*owned, Clientcommons::TLoadMode::Read);
    return owned;
}

std::vector<std::string> TInvoiceBatchSteps::Markup(const Gxdataspace::TBasicDocument& document, int copyHeaders,
                                                    int copyCount)
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    Docoutput::TInvoiceScript script(sheets, Docoutput::InvoicePrintOptions(FSettings));
    // Load makes invoices only.
    script.SetDocument(dynamic_cast<const Gxdataspace::TBasicInvoice&>(document));
    script.SetPrintMode(copyHeaders);
    script.SetCopyCount(copyCount);
    script.SetTemplate(FSettings.InvoiceTemplate());
    std::vector<std::string> lines;
    script.Make(lines);
    return lines;
}

std::vector<std::vector<std::string>> TInvoiceBatchSteps::AttachedMarkup(const Gxdataspace::TBasicDocument& document,
                                                                         const TAttachedSlips& kinds)
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    const Docoutput::TRemittancePlacement transfers = Docoutput::RemittancePlacement(FSettings);
    // Takes the same invoice template as Markup, so the attached slips and the invoice work from
    // one setting.
    return Docoutput::AttachedSlipsPrintouts(dynamic_cast<const Gxdataspace::TBasicInvoice&>(document), sheets,
                                             Docoutput::InvoicePrintOptions(FSettings).GuiLanguage,
                                             FSettings.InvoiceTemplate(), transfers,
                                             {kinds.incoming, kinds.outgoing, kinds.transfers});
}

TOutputFailure TInvoiceBatchSteps::Print(const std::vector<std::string>& markup)
{
    return FailureOf(Docoutput::PrintDocument(markup, false));
}

TOutputFailure TInvoiceBatchSteps::WritePdf(const std::vector<std::string>& markup, const std::string& path)
{
    Docoutput::TPDFParams params;
    // Fills params from the printer first; the two settings below must come after it so that they
    // have the last word.
    Docoutput::InitPDFParamsFromPrinter(params);
    params.AsGraphics = true;
    // The batch has already settled the path, so no file prompt may interrupt the run.
    params.AskForPath = false;
    return FailureOf(Docoutput::SaveDocumentToPDF(markup, Velmocommons::ToQString(path), params, false));
}

// Signs the file just written, in place. The password comes from the remembered secrets or from
// the user, and a file that did not get its signature is deleted, so no unsigned PDF is meant to
// stay under the final name. Calling it without a chosen signature throws from FSignature.value().
TOutputFailure TInvoiceBatchSteps::SignPdf(const std::string& path)
{
    Clientcommons::TRememberedSecrets& secrets = Clientcommons::RememberedSecrets();
    const Velmocommons::TSignatureRequest& request = FSignature.value();
    std::optional<std::string> password = secrets.CertificatePassword(request.CertificateFile);
    if (!password) {
        // Made on first need and kept for the later documents of this run.
        if (!FPasswordWnd) {
            FPasswordWnd = std::make_unique<Velmocommons::TCertificatePasswordWnd>();
        }
        password = FPasswordWnd->Ask(&FProgress);
    }
    // Receives errors of the removals below, so a file that cannot be deleted does not throw and
    // hide the real reason.
    std::error_code ignored;
    if (!password) {
        // Makes the next Aborted call answer true. Without it the user would be asked again for
        // each remaining document.
        FSigningCancelled = true;
        std::filesystem::remove(path, ignored);
        return Velmocommons::GTL_LngStr("SAVEDOCSWND", "SigningCancelled");
    }
    const Docoutput::TSignPdfResult result = Docoutput::SignPDF(Docoutput::InPlaceSignature(
        path, request.CertificateFile, *password, request.Reason, request.Location, request.ContactInfo));
    if (!result.Ok()) {
        // Drops the remembered password after a failed signing, so a wrong one is not tried again
        // on the next file.
        secrets.ForgetCertificate();
        std::filesystem::remove(path, ignored);
        return result.Message;
    }
    // Remembered only after a successful signing; the next file with this certificate then needs
    // no question.
    secrets.RememberCertificate(request.CertificateFile, *password);
    return std::nullopt;
}

bool TInvoiceBatchSteps::AskOverwrite(const std::string& path)
{
    // Any answer but Yes keeps the existing file.
    return Velmocommons::MsgBox(Velmocommons::GTL_LngStr("GENERAL", "FileOverwritePrompt", path),
                                Velmocommons::MB_YESNO | Velmocommons::MB_ICONQUESTION) == Velmocommons::IDYES;
}

void TInvoiceBatchSteps::ShowDocument(const std::string& number)
{
    FProgress.SetStatus(Velmocommons::ToQString(number));
}

void TInvoiceBatchSteps::ShowPosition(int percent)
{
    FProgress.SetPosition(percent);
}

bool TInvoiceBatchSteps::Aborted()
{
    // The order matters: after a cancelled signing the answer is given at once, otherwise the call
    // also handles the pending GUI events.
    return FSigningCancelled || !FProgress.GoOnBetweenDocuments();
}

} // namespace Clientinvoicelists
