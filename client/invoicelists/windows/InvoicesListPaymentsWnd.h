#pragma once

#include "client/invoicelists/list/PaymentViewOptions.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The "View" dialog of the document lists: whether payment information is shown, overdue payments
// highlighted after a number of days, and, where the list allows them, order and VAT accounting
// information. It reads the settings when shown and writes them on OK only (PaymentViewOptions
// decides what); Cancel stores nothing. The day count changes by its arrows only. GUI thread only.
namespace Clientinvoicelists {

class TInvoicesListPaymentsWnd : public QDialog
{
    Q_OBJECT

public:
    TInvoicesListPaymentsWnd(Companysettings::TMySettings& settings, QWidget* parent = nullptr);

    // Set by the caller before each showing.
    TPaymentViewAllowed Allowed;

    // Loads the settings into the controls.
    void LoadOptions();
    void UpdateControls();
    void StoreOptions();
    // Puts the dialog's top-right corner at the right end of the widget's top edge.
    void PlaceAt(const QWidget& button);

    QCheckBox* CBShowPaymentTerms = nullptr;
    QCheckBox* CBHighlightOverdue = nullptr;
    QSpinBox* EOverdue = nullptr;
    QLabel* LOverdue = nullptr;
    QCheckBox* CBShowOrderTerms = nullptr;
    QCheckBox* CBShowAccountingInformation = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TPaymentViewChoices Choices() const;

    Companysettings::TMySettings& FSettings;
};

} // namespace Clientinvoicelists
