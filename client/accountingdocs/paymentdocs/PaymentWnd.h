#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/sales/frames/PaymentDialog.h"

#include <memory>

namespace Gxdataspace {
class TPayment;
} // namespace Gxdataspace

namespace Ui {
class TPaymentWnd;
} // namespace Ui

// The dialog of one recorded payment: its date, amount and remarks, and in the extended form also
// its payment mode and the KSeF flags (reported with the invoice, down payment; a down payment is
// always reported). The amount is read whichever decimal separator is typed; a text that is no
// amount keeps the dialog open with a message naming the field. Save writes the controls into the
// payment, Cancel and Esc leave it as it was. The form is PaymentWnd.ui; sections PAYMENTWND and
// PAYMENTWNDEX. Made once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TPaymentWnd : public Velmocommons::TBaseForm, public Clientsales::TPaymentDialog
{
    Q_OBJECT

public:
    explicit TPaymentWnd(bool extended, QWidget* parent = nullptr);
    ~TPaymentWnd() override;

    bool Edit(Gxdataspace::TPayment& payment) override;

    void LoadPayment(const Gxdataspace::TPayment& payment);
    void ApplyPayment(Gxdataspace::TPayment& payment) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SaveClicked();
    void SetFlags(bool downpaymentChanged);

    std::unique_ptr<Ui::TPaymentWnd> FUi;
    bool FExtended;
    // While the controls are loaded, the flag boxes do not react to each other.
    bool FBusy = false;
};

} // namespace Clientaccountingdocs
