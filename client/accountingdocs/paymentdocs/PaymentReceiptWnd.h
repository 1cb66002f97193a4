#pragma once

#include "client/accountingdocs/paymentdocs/BasePaymentDocWnd.h"

#include <memory>
#include <string>
#include <vector>

namespace Gxdataspace {
class TPaymentReceipt;
} // namespace Gxdataspace

namespace Ui {
class TPaymentReceiptWnd;
} // namespace Ui

// The editor of one cash slip, KP (cash received) or KW (cash paid out): on the payment document
// window's amount, currency, title and parent controls, its kind, number, date, payer and payee;
// the payer of a KP and the payee of a KW may be picked from the customers. Switching KP and KW
// swaps payer and payee and proposes the number of the new kind; an attached slip keeps its kind.
// A typed date of issue proposes the number for its period. Save also refuses a missing number and
// asks before it saves without a payer, a payee or a positive amount (refused after an output). The
// form is PaymentReceiptWnd.ui; its printout lays out the slip's two copies on an A4 sheet. Made
// once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TPaymentReceiptWnd : public TBasePaymentDocWnd
{
    Q_OBJECT

public:
    TPaymentReceiptWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                       Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent = nullptr);
    ~TPaymentReceiptWnd() override;

    void SetEditMode(int mode) override;
    void BuildPrintout(std::vector<std::string>& markup) override;

protected:
    void ShowDocument(bool firstTime) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    std::uint32_t GetParentLink() const override;
    void LinkToParent(std::uint32_t parentLink) override;
    bool AttachToLoadedParent(Gxdataspace::TBasicInvoice& parent) override;
    void UpdateControls() override;

private:
    void KindChosen(int index);
    // The picked customer's name and address into the payer (KP) or the payee (KW).
    void PickParty(bool remitter);
    Gxdataspace::TPaymentReceipt* Receipt() const;

    std::unique_ptr<Ui::TPaymentReceiptWnd> FUi;
    std::uint32_t FLoadedKind = 0;
    int FKindIndex = -1;
};

} // namespace Clientaccountingdocs
