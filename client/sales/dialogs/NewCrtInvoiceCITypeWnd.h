#pragma once

#include "client/framework/forms/BaseForm.h"

#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

// Asked before a new correction invoice is made: which kind of invoice it corrects (1 VAT, 2 VAT
// MP, 9 margin, 3 VAT RR). Made once and kept, so the last choice stays for the next correction;
// only creation checks VAT. Pops up over the control that started the command. Section
// [NEWCRTINVOICECITYPEWND]. GUI thread only.
namespace Clientsales {

class TNewCrtInvoiceCITypeWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TNewCrtInvoiceCITypeWnd(QWidget* parent = nullptr);

    // 0 when no radio button is checked.
    std::uint32_t GetCorrectedKind() const;

    QLabel* LCIType;
    QRadioButton* RBVat;
    QRadioButton* RBVatMP;
    QRadioButton* RBMargin;
    QRadioButton* RBVatRR;
    QPushButton* BOK;
    QPushButton* BCancel;
};

} // namespace Clientsales
