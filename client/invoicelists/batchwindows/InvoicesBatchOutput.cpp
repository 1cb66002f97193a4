/*
 * Gathers the options of a batch from the settings or a dialog, collects the rows and runs them
 * behind a progress window. Both entry points first turn away a second command while one runs,
 * then settle folder, paper and signature as needed, and meet in Run. The signature travels
 * through FSignature and the outcome through FReport, which is shown after the run.
 */
#include "client/invoicelists/batchwindows/InvoicesBatchOutput.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/batch/BatchRows.h"
#include "client/invoicelists/batch/SaveFolderRules.h"
#include "client/objectwindows/lists/DocsProgressWnd.h"
#include "client/invoicelists/batchwindows/InvoiceBatchSteps.h"
#include "client/invoicelists/batchwindows/InvoicePaperCheck.h"
#include "client/invoicelists/batchwindows/PrintDocsWnd.h"
#include "client/framework/email/DigitalSignatureWnd.h"
#include "client/invoicelists/batchwindows/SaveDocsWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QWidget>

#include <utility>

namespace Clientinvoicelists {

namespace {

constexpr const char* ReportSection = "INVOICESLISTWND";

} // namespace

TInvoicesBatchOutput::TInvoicesBatchOutput(Companysettings::TMySettings& settings,
                                           Velmocommons::TSelectResultFrame& frame, QWidget& owner,
                                           std::function<std::uint32_t()> viewKind)
    : FSettings(settings)
    , FFrame(frame)
    , FOwner(owner)
    , FViewKind(std::move(viewKind))
    , FPrintDocsWnd(new TPrintDocsWnd(settings, &owner))
    , FSaveDocsWnd(new TSaveDocsWnd(settings, &owner))
    , FPrintProgress(std::make_unique<TDocsProgressWnd>("PrintDocsProgressWnd"))
    , FSaveProgress(std::make_unique<TDocsProgressWnd>("SaveDocsProgressWnd"))
{
}

// Defined here, where the window classes held by unique_ptr are complete types.
TInvoicesBatchOutput::~TInvoicesBatchOutput() = default;

// Turns the selected or the visible records into batch rows. The view kind is asked at each call,
// so a view switched since construction is respected.
std::vector<TBatchRow> TInvoicesBatchOutput::Rows(bool allVisible) const
{
    if (!allVisible) {
        return BatchRowsOf(FFrame.SelectedRecords(), FViewKind());
    }
    std::vector<Datacore::TSelectRecord*> visible;
    for (int position = 0; position < FFrame.GetRecordCount(); ++position) {
        visible.push_back(FFrame.GetVisibleRecord(position));
    }
    return BatchRowsOf(visible, FViewKind());
}

void TInvoicesBatchOutput::ProcessDocuments(int copyHeaders, bool save)
{
    // The progress window handles events during a run, so a command can arrive while another one
    // is at work.
    if (FRun.Busy()) {
        return;
    }
    TBatchOptions options{copyHeaders, static_cast<int>(FSettings.CopyCount), save, {}, false};
    if (save) {
        // The save dialog is not opened here; its controls are read as they stand.
        options.folder = FSaveDocsWnd->GetDirectory();
        options.askOverwrite = FSaveDocsWnd->GetOverwritePrompt();
        options.sign = FSaveDocsWnd->GetSignDigitally();
        // The folder remembered from an earlier run may be gone since.
        if (!FolderExists(options.folder)) {
            Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr("SAVEDOCSWND", "DirectoryDoesntExist"));
            return;
        }
    }
    // The paper is checked first, so nobody fills in a signature for a run that cannot start. A
    // print never asks for one, as options.sign stays false.
    if (!CheckInvoicePaper() || (options.sign && !AskSignature())) {
        return;
    }
    Run(Rows(false), options);
}

void TInvoicesBatchOutput::ProcessDocumentsWithDialog(bool save)
{
    if (FRun.Busy()) {
        return;
    }
    if (save) {
        if (FSaveDocsWnd->exec() != QDialog::Accepted) {
            return;
        }
        TBatchOptions options{FSaveDocsWnd->GetCopyHeaders(), FSaveDocsWnd->GetCopyCount(), true,
                              FSaveDocsWnd->GetDirectory(), FSaveDocsWnd->GetOverwritePrompt()};
        options.sign = FSaveDocsWnd->GetSignDigitally();
        if (options.sign && !AskSignature()) {
            return;
        }
        Run(Rows(FSaveDocsWnd->GetAllVisible()), options);
        return;
    }
    if (FPrintDocsWnd->exec() != QDialog::Accepted) {
        return;
    }
    TBatchOptions options{FPrintDocsWnd->GetCopyHeaders(), FPrintDocsWnd->GetCopyCount(), false, {}, false};
    // The dialog asks what to skip, the options say what to include, hence the negations. With
    // CBNoKP checked, SkipIncomingReceipts is true and the first flag becomes false.
    options.attached = {!FPrintDocsWnd->SkipIncomingReceipts(), !FPrintDocsWnd->SkipOutgoingReceipts(),
                        !FPrintDocsWnd->SkipRemittances()};
    Run(Rows(FPrintDocsWnd->AllVisible()), options);
}

Velmocommons::TDigitalSignatureWnd& TInvoicesBatchOutput::SignatureWnd()
{
    // The settings are proposed once, when the window is made. Later calls return the same window
    // with whatever the user last entered.
    if (!FSignatureWnd) {
        FSignatureWnd = std::make_unique<Velmocommons::TDigitalSignatureWnd>();
        FSignatureWnd->SetCertificateFile(FSettings.CertificateFile);
        FSignatureWnd->SetSignatureReason(FSettings.SignatureReason);
        FSignatureWnd->SetSignatureLocation(FSettings.SignatureLocation);
        FSignatureWnd->SetSignatureContact(FSettings.SignatureContact);
    }
    return *FSignatureWnd;
}

std::optional<Velmocommons::TSignatureRequest> TInvoicesBatchOutput::AskSignature()
{
    // Clears the choice of an earlier run, so that Cancel yields no signature instead of the old
    // one.
    FSignature.reset();
    Velmocommons::TDigitalSignatureWnd& window = SignatureWnd();
    // An accepted window without a certificate file counts as giving up too.
    if (window.Execute(&FOwner) && !window.GetCertificateFile().empty()) {
        FSignature = Velmocommons::TSignatureRequest{window.GetCertificateFile(), window.GetSignatureReason(),
                                                     window.GetSignatureLocation(), window.GetSignatureContact()};
    }
    return FSignature;
}

void TInvoicesBatchOutput::Run(const std::vector<TBatchRow>& rows, const TBatchOptions& options)
{
    TDocsProgressWnd& progress = ProgressWnd(options.save);
    const bool ran = FRun.Run(FOwner, progress, [&] {
        // Cleared inside the run: a refused run leaves the last report alone, and a batch that
        // throws does not leave old numbers behind.
        FReport = {};
        TInvoiceBatchSteps steps(FFrame.Store(), FSettings, progress,
                                 options.sign ? FSignature : std::nullopt);
        FReport = RunDocumentBatch(rows, options, steps);
    });
    // When the run was refused, FReport still describes an earlier batch and must not be shown
    // again.
    if (ran) {
        Report();
    }
}

void TInvoicesBatchOutput::Report() const
{
    // Both boxes can appear, the warning first. With 3 failed outputs the error gives the number 3
    // and the reason of the first failure only.
    if (FReport.incomplete > 0) {
        Velmocommons::WarnMsg(Velmocommons::GTL_LngStr(ReportSection, "CantPrintIncomplete"));
    }
    if (FReport.failed > 0) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(
            ReportSection, "CantOutputDocuments",
            Velmocommons::GTL_StrArgsA(std::to_string(FReport.failed), FReport.firstFailure), 2));
    }
}

} // namespace Clientinvoicelists
