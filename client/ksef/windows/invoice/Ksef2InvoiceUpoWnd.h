#pragma once

#include "client/framework/forms/BaseForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TKsef2InvoiceUpoWnd;
}
namespace Gxdataspace {
class TBasicInvoice;
}
namespace Velmocommons {
class TXmlPreviewWnd;
}

// The official receipt (UPO) an invoice keeps (Ksef2InvoiceUpoWnd.ui): its facts as labels, its
// printout previewed, printed or saved as PDF, its XML shown indented or saved exactly as stored,
// and the receipt downloaded again from KSeF. Made once and kept. GUI thread only.
namespace Ksefwindows {

class TKsef2InvoiceUpoWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // redownload fetches the invoice's receipt over the window (the KSeF session's download); true
    // when it was stored.
    using TRedownload = std::function<bool(Gxdataspace::TBasicInvoice& invoice, QWidget& window)>;

    explicit TKsef2InvoiceUpoWnd(TRedownload redownload, QWidget* parent = nullptr);
    ~TKsef2InvoiceUpoWnd() override;

    // Shown modally over parent for the invoice.
    void Show(QWidget* parent, Gxdataspace::TBasicInvoice& invoice);

private:
    void LoadUpo();
    std::vector<std::string> BuildPrintout() const;
    std::string ReceiptBytes() const;
    // The file name the user chooses, proposed from the invoice's number; empty when cancelled.
    std::string ChooseFile(const char* extension, const char* filter);
    void ChoosePrinter();
    void Preview();
    void Print();
    void SavePdf();
    void ShowXml();
    void SaveXml();
    void Redownload();

    std::unique_ptr<Ui::TKsef2InvoiceUpoWnd> FUi;
    TRedownload FRedownload;
    std::unique_ptr<Velmocommons::TXmlPreviewWnd> FXmlPreview;
    Gxdataspace::TBasicInvoice* FInvoice = nullptr;
};

} // namespace Ksefwindows
