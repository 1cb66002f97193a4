#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Ui {
class TFundsWnd;
} // namespace Ui

namespace Gxdataspace {
class TRRInvoice;
} // namespace Gxdataspace

// The promotion fund deduction of one VAT RR invoice (FundsWnd.ui, section FUNDSWND): whether it
// is made, the fund, per unit of measure or a percentage of the net value, the rates and the
// rounding to whole PLN. Picking a fund brings its method and default rate; the rates are read
// locale-free, and a text that is not a number keeps the dialog open with a message naming the
// field. The invoice changes only on OK. Made once and kept; GUI thread only.
namespace Clientsales {

class TFundsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TFundsWnd(QWidget* parent = nullptr);
    ~TFundsWnd() override;

    // Shown modally over parent; true when the invoice took the dialog's values.
    bool Edit(QWidget* parent, Gxdataspace::TRRInvoice& invoice);

    void accept() override;
    void OnShellLoaded() override;

private:
    void LoadFromDocument(const Gxdataspace::TRRInvoice& invoice);
    void StoreToDocument(Gxdataspace::TRRInvoice& invoice, double percent, double perUnit) const;
    void UpdateControls();
    void FundChanged();

    std::unique_ptr<Ui::TFundsWnd> FUi;
    Gxdataspace::TRRInvoice* FInvoice = nullptr;
};

} // namespace Clientsales
