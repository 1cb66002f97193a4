#pragma once

#include "client/objectwindows/editwindows/DocumentOutputFlow.h"
#include "client/objectwindows/lists/DocumentsRun.h"
#include "client/invoicelists/batch/DocumentBatch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Velmocommons {
class TDigitalSignatureWnd;
class TDocsProgressWnd;
class TSelectResultFrame;
} // namespace Velmocommons

// The batch print and PDF save of the invoices list: the quick commands with a fixed copy headers
// mode (1 original, 2 copy, 0 original + copy) and the settings' copies over the selected rows, and
// the commands after the print or save dialog, which may take every visible row. A quick save goes
// to the save dialog's folder and overwrite choice as last left, and refuses a folder that no
// longer exists. While a batch runs the owner window is disabled and Busy answers true; the
// progress window shows; both come back on every way out. Signed saving asks the certificate and
// the signature's texts first (the settings' ones proposed); Cancel there, or no certificate, ends
// it before anything is saved. After the run one warning names the
// skipped incomplete documents and one error the failed outputs. Server errors propagate to the
// command's handler. GUI thread only.
namespace Clientinvoicelists {

using Velmocommons::TDocsProgressWnd;
class TPrintDocsWnd;
class TSaveDocsWnd;

class TInvoicesBatchOutput
{
public:
    // viewKind: the list's view (0 for all kinds). The dialogs are children of owner; the progress
    // windows are not, as owner is disabled while they show.
    TInvoicesBatchOutput(Companysettings::TMySettings& settings, Velmocommons::TSelectResultFrame& frame,
                         QWidget& owner, std::function<std::uint32_t()> viewKind);
    ~TInvoicesBatchOutput();
    TInvoicesBatchOutput(const TInvoicesBatchOutput&) = delete;
    TInvoicesBatchOutput& operator=(const TInvoicesBatchOutput&) = delete;

    void ProcessDocuments(int copyHeaders, bool save);
    void ProcessDocumentsWithDialog(bool save);
    bool Busy() const { return FRun.Busy(); }
    // What the last batch did.
    const TBatchReport& LastReport() const { return FReport; }

    TPrintDocsWnd& PrintDocsWnd() const { return *FPrintDocsWnd; }
    TSaveDocsWnd& SaveDocsWnd() const { return *FSaveDocsWnd; }
    TDocsProgressWnd& ProgressWnd(bool save) const { return save ? *FSaveProgress : *FPrintProgress; }
    Velmocommons::TDigitalSignatureWnd& SignatureWnd();

private:
    std::vector<TBatchRow> Rows(bool allVisible) const;
    void Run(const std::vector<TBatchRow>& rows, const TBatchOptions& options);
    // The signature chosen for a signed save; none when the user gave up.
    std::optional<Velmocommons::TSignatureRequest> AskSignature();
    void Report() const;

    Companysettings::TMySettings& FSettings;
    Velmocommons::TSelectResultFrame& FFrame;
    QWidget& FOwner;
    std::function<std::uint32_t()> FViewKind;
    TPrintDocsWnd* FPrintDocsWnd;
    TSaveDocsWnd* FSaveDocsWnd;
    std::unique_ptr<TDocsProgressWnd> FPrintProgress;
    std::unique_ptr<TDocsProgressWnd> FSaveProgress;
    std::unique_ptr<Velmocommons::TDigitalSignatureWnd> FSignatureWnd;
    std::optional<Velmocommons::TSignatureRequest> FSignature;
    Velmocommons::TDocumentsRun FRun;
    TBatchReport FReport;
};

} // namespace Clientinvoicelists
