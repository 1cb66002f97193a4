#pragma once

#include "client/sales/editor/InvoiceBaseWnd.h"
#include "client/sales/rules/CIPartyRules.h"

#include <array>
#include <memory>

namespace Ui {
class TCrtInvoiceWnd;
} // namespace Ui

namespace Gxdataspace {
class TCrtInvoice;
} // namespace Gxdataspace

// The editor of a correction invoice (a TCrtInvoice), laid out by CrtInvoiceWnd.ui, whose object
// names are the section's keys; the number field (SerialNoFrame) and the items grid in its
// correction mode (ProductsGridFrame) take the connection and go into the form's places. It shows
// the correction's number, dates, scope and margin procedure; the corrected invoice (CrtFrame,
// whose search refills the correction from the picked invoice); the issuer and the recipient,
// whose groups read as the corrected kind has them; the settlement mode with its other date (a free-text settlement in the legacy layout), the
// reason, the corrected number, whether the items are corrected, and the before and after rows.
// The rules of CrtInvoiceLayout decide what shows; the checks of CrtInvoiceChecks run before a
// save. A picked recipient becomes the corrected invoice's party as well. Esc closes unless the
// items grid has the focus. Section CRTINVOICEWND. Made once and kept; GUI thread only, server
// requests on it, their failures shown by the close query.
namespace Clientsales {

class TCIPartyWnd;
class TCrtFrame;

class TCrtInvoiceWnd : public Clientsales::TInvoiceBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no recipient pick).
    TCrtInvoiceWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                   Clientdictionaries::TProductsPickWnd& productsPick,
                   Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent = nullptr);
    ~TCrtInvoiceWnd() override;

    void OnShellLoaded() override;
    TCrtFrame& CorrectedInvoiceFrame() const;

protected:
    void DocumentOpened() override;
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    void UpdateControls() override;
    void IssueDateChanged() override;
    // The issuer of a correction is asked about as any gap, not offered the company's data.
    bool OffersCompanySeller() const override { return false; }
    // A correction of the old layout has no KSeF structure: each of these refuses it, saying so.
    bool CanShowKsefStructure() override { return KsefLayoutAccepted(); }
    bool CanShowKsefVisualization() override { return KsefLayoutAccepted(); }
    bool CanSaveKsefXml() override { return KsefLayoutAccepted(); }
    bool CanSendToKsef() override { return KsefLayoutAccepted(); }
    bool CanMakeKsefOffline() override { return KsefLayoutAccepted(); }

private:
    bool KsefLayoutAccepted();
    void BuildControls(Clientdictionaries::TProductsPickWnd& productsPick);
    void ConnectControls(Clientdictionaries::TCustomersPickWnd* customersPick);
    void PurchaserPicked();
    void CorrectedInvoicePicked(std::uint32_t kind, std::uint32_t id);
    void AdvancedClicked();
    void EditOriginalSellerData();
    void EditOriginalPurchaserData();
    void EditOriginalParty(TCIPartyWindow window);
    TCIPartyWnd& PartyWnd(TCIPartyWindow window);

    Clientcommons::TServerConnection& FConnection;
    std::unique_ptr<Ui::TCrtInvoiceWnd> FUi;
    Clientnumbering::TSerialNoFrame* FSerialNoFrame = nullptr;
    Clientdocuments::TProductsGridFrame* FProductsGrid = nullptr;
    Gxdataspace::TCrtInvoice* FDocument = nullptr;
    // The four original party windows, made on first use and kept, by TCIPartyWindow.
    std::array<TCIPartyWnd*, 4> FPartyWnds{};
};

} // namespace Clientsales
