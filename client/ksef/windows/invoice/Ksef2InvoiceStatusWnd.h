#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/ksef/rules/KsefInvoiceWindowRules.h"

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TKsef2InvoiceStatusWnd;
}
namespace Gxdataspace {
class TBasicInvoice;
}
namespace Ksef2operations {
class TKsefInvoiceStore;
}

namespace Velmocommons {
class TQrCodePreviewWnd;
}

// What the program knows of one invoice's life in KSeF (Ksef2InvoiceStatusWnd.ui): its local
// status, KSeF's last code, the reference numbers, environment, context, the KSeF number and the
// three verification links with their QR codes. From it the user asks KSeF for the status, resets
// an offline invoice, chooses whether the QR codes are printed and, in exceptional cases, corrects
// the KSeF number; the number and the reset store only their own columns. Made once and kept.
// GUI thread only.
namespace Ksefwindows {

class TKsef2InvoiceStatusWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // updateStatus asks KSeF for the invoice's status over the window (the KSeF session's check).
    using TUpdateStatus = std::function<void(Gxdataspace::TBasicInvoice& invoice, QWidget& window)>;

    TKsef2InvoiceStatusWnd(Ksef2operations::TKsefInvoiceStore& store, TUpdateStatus updateStatus,
                           QWidget* parent = nullptr);
    ~TKsef2InvoiceStatusWnd() override;

    // Shown modally over parent for the invoice.
    void Show(QWidget* parent, Gxdataspace::TBasicInvoice& invoice);

private:
    void LoadInvoice();
    void UpdateControlStates();
    void ShowQrCode(const std::string& link, const char* label);
    // True when the command may run; otherwise its error is shown.
    bool Allowed(Ksefrules::TKsefInvoiceCommand command);
    void EditNumber();
    void SaveNumber();
    void UpdateOnlineStatus();
    void ResetOfflineStatus();

    std::unique_ptr<Ui::TKsef2InvoiceStatusWnd> FUi;
    Ksef2operations::TKsefInvoiceStore& FStore;
    TUpdateStatus FUpdateStatus;
    std::unique_ptr<Velmocommons::TQrCodePreviewWnd> FQrCode;
    Gxdataspace::TBasicInvoice* FInvoice = nullptr;
    bool FUpdating = false;
    bool FKsefNoEditMode = false;
};

} // namespace Ksefwindows
