#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/ksef/operations/KsefInvoiceQueries.h"
#include "client/render/scripts/TableScriptParams.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TKsef2InvoicesMetadataWnd;
}
namespace Ksef {
class TKsefInvoicesMetadata;
}
namespace KsefFa_v3_0 {
class TKsefFa;
}

namespace Velmocommons {
class TQrCodePreviewWnd;
}

// The invoices KSeF lists for a month of the authorisation's context, sent and received
// (Ksef2InvoicesMetadataWnd.ui): the query ("Wykonaj"), a row's invoice downloaded once and kept for
// the run and shown as its page ("Wizualizacja...") or its tree ("Struktura..."), its verification link in the query's environment copied, opened or
// shown as a QR code, the list saved as a PDF, HTML or spreadsheet report titled by the query, the
// row's invoice saved as its XML and the month exported, once confirmed, as the one ZIP that KSeF
// cuts into the package's parts, its file asked for before the parts come down; any FA(3) file opened from disk
// ("Specjalne") shown as a page or a tree with what it breaks. A result KSeF cut short says so. KSeF
// calls run through the session under the progress window. Made once and kept. GUI thread only.
namespace Ksefwindows {

class TKsef2InvoicePresendPreviewWnd;
class TKsef2InvoiceVisualizerHtmlWnd;
class TKsefInvoiceErrorsWnd;
class TKsefXmlConfirmWnd;
class TKsefMetadataModel;
class TKsefSession;

class TKsef2InvoicesMetadataWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TKsef2InvoicesMetadataWnd(TKsefSession& session, QWidget* parent = nullptr);
    ~TKsef2InvoicesMetadataWnd() override;

    // Shown modally over parent.
    void Show(QWidget* parent);
    // A query's reply pages as the list; truncated: KSeF cut the result short.
    void ShowPages(const std::vector<std::string>& pages, bool truncated);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Ksef2operations::TKsefMonthQuery QueryOfControls() const;
    void ExecuteQuery();
    void UpdateControls();
    void FitColumns();
    // The selected row's record; none without a selection.
    const void* SelectedRecord() const;
    std::string SelectedLink() const;
    // The selected row's FA(3) document, downloaded at its first use in the run; none when KSeF
    // gave none.
    const std::string* SelectedInvoiceXml();
    // The selected row's document, or with anyFile that of a file the user chooses; false when
    // there is none (cancelled, not read or no XML, told). messages: what a file breaks; a
    // downloaded document is shown without them.
    bool LoadDocument(bool anyFile, KsefFa_v3_0::TKsefFa& document, std::string& xml,
                      std::vector<std::string>& messages);
    void Visualize(bool anyFile);
    void ShowStructure(bool anyFile);
    void CopyLink();
    void OpenLink();
    void ShowQrCode();
    void ExportSelected();
    void ExportAll();
    std::string ReportTitle() const;
    void SaveReport(Docoutput::TTableScriptType form);

    std::unique_ptr<Ui::TKsef2InvoicesMetadataWnd> FUi;
    TKsefSession& FSession;
    std::unique_ptr<Ksef::TKsefInvoicesMetadata> FResult;
    TKsefMetadataModel* FModel = nullptr;
    // The query that produced the result: its environment builds the links.
    Ksef2operations::TKsefMonthQuery FQuery;
    int FQueryMode = 0;
    // The invoices downloaded in this run, by KSeF number.
    std::map<std::string, std::string> FDownloaded;
    std::unique_ptr<TKsefInvoiceErrorsWnd> FErrors;
    std::unique_ptr<TKsefXmlConfirmWnd> FXmlConfirm;
    std::unique_ptr<TKsef2InvoiceVisualizerHtmlWnd> FVisualizer;
    std::unique_ptr<TKsef2InvoicePresendPreviewWnd> FStructure;
    std::unique_ptr<Velmocommons::TQrCodePreviewWnd> FQrCode;
};

} // namespace Ksefwindows
