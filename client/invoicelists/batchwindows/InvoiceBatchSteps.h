#pragma once

#include "client/invoicelists/batch/BatchOutputSteps.h"

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

// The real steps of the invoices list's batch: each document is read from the server by its kind's
// object type, rendered by the invoice layout script with the company's invoice template for the
// current printer's sheet and followed by the printouts of the payment documents it prints with
// itself (each as its own window lays it out), printed on the current printer or written as PDF pages drawn as pictures
// in the printer's page layout (through the printing gate: the whole file or none), the user is
// asked before a file from before is replaced, and the progress window shows the number and the
// position and answers the abort. GUI thread only; server errors propagate.
namespace Velmocommons {
class TDocsProgressWnd;
} // namespace Velmocommons

namespace Clientinvoicelists {

using Velmocommons::TDocsProgressWnd;

class TInvoiceBatchSteps final : public TBatchOutputSteps
{
public:
    TInvoiceBatchSteps(Clientsettings::TMySettings& settings, TDocsProgressWnd& progress);

    std::unique_ptr<Gxdataspace::TBasicDocument> Load(const TBatchRow& row) override;
    std::vector<std::string> Markup(const Gxdataspace::TBasicDocument& document, int copyHeaders,
                                    int copyCount) override;
    std::vector<std::vector<std::string>> AttachedMarkup(const Gxdataspace::TBasicDocument& document,
                                                         const TAttachedSlips& kinds) override;
    TOutputFailure Print(const std::vector<std::string>& markup) override;
    TOutputFailure WritePdf(const std::vector<std::string>& markup, const std::string& path) override;
    bool AskOverwrite(const std::string& path) override;
    void ShowDocument(const std::string& number) override;
    void ShowPosition(int percent) override;
    bool Aborted() override;

private:
    Clientsettings::TMySettings& FSettings;
    TDocsProgressWnd& FProgress;
};

} // namespace Clientinvoicelists
