#pragma once

#include "client/accountingdocs/paymentdocs/BasePaymentDocWnd.h"

#include <memory>
#include <string>
#include <vector>

class QComboBox;

namespace Gxdataspace {
class TRemittanceForm;
} // namespace Gxdataspace

namespace Ui {
class TRemittanceWnd;
} // namespace Ui

// The editor of one remittance form, a bank transfer order or a cash deposit slip: on the payment
// document window's amount, currency, title and parent controls, the payer and payee with their
// accounts, the direction, the form's purpose and the payment mode. The company's own side offers
// its name and its bank accounts; the counterparty is typed or picked from the customers. Switching
// the direction swaps the parties with their accounts, and an outgoing form is always for the
// customer. A transfer for the customer attached to an invoice writes the typed account into the
// invoice's party; Discard gives it back unless the form was printed. Save asks before it saves
// without the parties, their accounts or a positive amount, as far as the purpose and mode need
// them (refused after an output). The form is RemittanceWnd.ui; its printout is the bank's transfer
// form. Made once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TRemittanceWnd : public TBasePaymentDocWnd
{
    Q_OBJECT

public:
    TRemittanceWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                   Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent = nullptr);
    ~TRemittanceWnd() override;

    void SetEditMode(int mode) override;
    void BuildPrintout(std::vector<std::string>& markup) override;

protected:
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    std::uint32_t GetParentLink() const override;
    void LinkToParent(std::uint32_t parentLink) override;
    bool AttachToLoadedParent(Gxdataspace::TBasicInvoice& parent) override;
    void UpdateControls() override;
    void RestoreSnapshot() override;

private:
    Gxdataspace::TRemittanceForm* Form() const;
    bool Outgoing() const { return FOutgoing; }
    // The company's line and accounts on its own side of the direction; the other side emptied.
    void FillPartyLists();
    void DirectionChosen();
    void PickParty(bool remitter);
    // The typed account into the invoice's party, as a transfer for the customer takes it.
    void UpdateParentAccount();

    std::unique_ptr<Ui::TRemittanceWnd> FUi;
    bool FOutgoing = false;
    bool FFilling = false;
    // The invoice's payer's and payee's accounts as they were when the window opened.
    std::string FParentPayerAccount;
    std::string FParentPayeeAccount;
};

} // namespace Clientaccountingdocs
