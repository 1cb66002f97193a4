#pragma once

#include "client/framework/forms/BaseForm.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace Clientsales {
class TCopyHeadersFrame;
} // namespace Clientsales

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The "Print documents" dialog of a list's batch print: all visible rows or the selected ones,
// whether the payment documents attached to each are left out, the copy headers and copies, and
// the printer. Each showing starts the copies from the settings (it never writes them back); the
// range and the three boxes keep their last state. Print closes with OK only when the current
// printer's sheet holds an invoice (A5 or larger), else it shows why and stays. Section
// PRINTDOCSWND. GUI thread only.
namespace Clientinvoicelists {

class TPrintDocsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TPrintDocsWnd(const Companysettings::TMySettings& settings, QWidget* parent = nullptr);

    bool SkipIncomingReceipts() const;
    bool SkipOutgoingReceipts() const;
    bool SkipRemittances() const;
    bool AllVisible() const;
    int GetCopyHeaders() const;
    int GetCopyCount() const;

    QGroupBox* GBRange = nullptr;
    QRadioButton* RBAll = nullptr;
    QRadioButton* RBSelected = nullptr;
    QCheckBox* CBNoKP = nullptr;
    QCheckBox* CBNoKW = nullptr;
    QCheckBox* CBNoRemittances = nullptr;
    QGroupBox* GBCopies = nullptr;
    Clientsales::TCopyHeadersFrame* CopyHeadersFrame = nullptr;
    QPushButton* BPrinter = nullptr;
    QPushButton* BPrint = nullptr;
    QPushButton* BCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PrinterClick();
    void PrintClick();

    const Companysettings::TMySettings& FSettings;
};

} // namespace Clientinvoicelists
