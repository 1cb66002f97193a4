#pragma once

#include "client/objectwindows/editwindows/DocumentOutputFlow.h"
#include "client/invoicelists/batch/BatchOutputSteps.h"

#include <memory>
#include <optional>

namespace Clientcommons {
class TObjectStore;
} // namespace Clientcommons

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The real steps of the invoices list's batch: each document is read from the server by its kind's
// object type, rendered by the invoice layout script with the company's invoice template for the
// current printer's sheet and followed by the printouts of the payment documents it prints with
// itself (each as its own window lays it out), printed on the current printer or written as PDF pages drawn as pictures
// in the printer's page layout (through the printing gate: the whole file or none), the user is
// asked before a file from before is replaced, each file is signed in place when a signature was
// chosen (the password remembered for its certificate, else asked once; a cancelled password ends
// the batch), and the progress window shows the number and the position and answers the abort.
// GUI thread only; server errors propagate.
namespace Velmocommons {
class TCertificatePasswordWnd;
class TDocsProgressWnd;
} // namespace Velmocommons

namespace Clientinvoicelists {

using Velmocommons::TDocsProgressWnd;

class TInvoiceBatchSteps final : public TBatchOutputSteps
{
public:
    // The invoices load through the store of the list that runs the batch.
    TInvoiceBatchSteps(Clientcommons::TObjectStore& store, Companysettings::TMySettings& settings,
                       TDocsProgressWnd& progress,
                       std::optional<Velmocommons::TSignatureRequest> signature = std::nullopt);
    ~TInvoiceBatchSteps() override;

    std::unique_ptr<Gxdataspace::TBasicDocument> Load(const TBatchRow& row) override;
    std::vector<std::string> Markup(const Gxdataspace::TBasicDocument& document, int copyHeaders,
                                    int copyCount) override;
    std::vector<std::vector<std::string>> AttachedMarkup(const Gxdataspace::TBasicDocument& document,
                                                         const TAttachedSlips& kinds) override;
    TOutputFailure Print(const std::vector<std::string>& markup) override;
    TOutputFailure WritePdf(const std::vector<std::string>& markup, const std::string& path) override;
    TOutputFailure SignPdf(const std::string& path) override;
    bool AskOverwrite(const std::string& path) override;
    void ShowDocument(const std::string& number) override;
    void ShowPosition(int percent) override;
    bool Aborted() override;

private:
    Clientcommons::TObjectStore& FStore;
    Companysettings::TMySettings& FSettings;
    TDocsProgressWnd& FProgress;
    std::optional<Velmocommons::TSignatureRequest> FSignature;
    std::unique_ptr<Velmocommons::TCertificatePasswordWnd> FPasswordWnd;
    bool FSigningCancelled = false;
};

} // namespace Clientinvoicelists
