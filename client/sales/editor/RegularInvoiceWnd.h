#pragma once

#include "client/sales/editor/InvoiceBaseWnd.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Clientdictionaries {
class TCustomerFrame;
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Companysettingspages {
class TSerialNoFrame;
} // namespace Companysettingspages

namespace Gxdataspace {
class TProduct;
class TRegularInvoice;
} // namespace Gxdataspace

namespace Velmocommons {
class TTDateFrame;
} // namespace Velmocommons

// The editor of VAT, VAT MP, pro forma and internal invoices (a TRegularInvoice): the kind, issue
// and duplicate dates, number, date of sale and scope; the seller; the purchaser with the
// undefined recipient of internal invoices; the items grid; the payment terms, agreement and
// delayed ownership; the order the invoice settles. The change handlers keep the document in step:
// a typed issue date takes along the dates that fell on the old one, a picked product adds its GTU
// groups to legacy document groups, switching the kind clears what the new kind does not allow and
// numbers for it. A duplicate's number search picks the stored invoice it copies. Save checks the
// input in order and says what is missing. Esc closes unless the items grid has the focus. Section
// REGULARINVOICEWND. Made once and kept; GUI thread only, server requests on it, their failures
// shown by the close query.
namespace Clientsales {

class TIssuerFrame;
class TIssuerSellerDialog;
class TDateOfSaleFrame;
class TInvoiceScopeFrame;
class TPaymentTermsFrame;
class TProductsGridFrame;

class TRegularInvoiceWnd : public TInvoiceBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; sellerDialog and customersPick may be null (no
    // issuer editing, no purchaser pick).
    TRegularInvoiceWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                       Clientdictionaries::TProductsPickWnd& productsPick,
                       Clientdictionaries::TCustomersPickWnd* customersPick, TIssuerSellerDialog* sellerDialog,
                       QWidget* parent = nullptr);

    QGroupBox* GBInvoice = nullptr;
    QLabel* LDocumentType = nullptr;
    QComboBox* CBInvoiceType = nullptr;
    QLabel* LDateOfIssue = nullptr;
    Velmocommons::TTDateFrame* IssueDateFrame = nullptr;
    QLabel* LDuplicate = nullptr;
    Velmocommons::TTDateFrame* DuplicateFrame = nullptr;
    QLabel* LSerialNo = nullptr;
    Companysettingspages::TSerialNoFrame* SerialNoFrame = nullptr;
    QLabel* LScope = nullptr;
    TInvoiceScopeFrame* InvoiceScopeFrame = nullptr;
    TDateOfSaleFrame* DateOfSaleFrame = nullptr;
    QGroupBox* GBIssuer = nullptr;
    TIssuerFrame* IssuerFrame = nullptr;
    QGroupBox* GBRecipient = nullptr;
    Clientdictionaries::TCustomerFrame* PurchaserFrame = nullptr;
    QCheckBox* CBUndefinedRecipient = nullptr;
    QGroupBox* GBItems = nullptr;
    TProductsGridFrame* ProductsGridFrame = nullptr;
    QGroupBox* GBPayment = nullptr;
    TPaymentTermsFrame* PaymentTermsFrame = nullptr;
    QLabel* LAgreement = nullptr;
    QLineEdit* EAgreement = nullptr;
    QCheckBox* CBDelayedOwnership = nullptr;
    QLabel* LOrder = nullptr;
    QToolButton* BAdvancedEx = nullptr;
    QAction* popSettings = nullptr;

    void SetEditMode(int mode) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;
    void UpdateControls();
    // LOrder shows the order the invoice settles (the server is asked for it).
    void UpdateOrderInfo();

    // Kind of a combo item (none selected: VAT) and the item of a kind (another kind: VAT).
    static std::uint32_t ItemIndexToKind(int index);
    static int KindToItemIndex(std::uint32_t kind);

protected:
    Gxdataspace::TRegularInvoiceBase* GetSaleDocument() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void KindSelected(int index);
    void IssueDateChanged();
    void DateOfSaleChanged();
    void ScopeChanged();
    void PaymentTermsChanged();
    void UndefinedRecipientToggled(bool checked);
    void SettingsClicked();
    void ProductPicked(const Gxdataspace::TProduct& product);
    void DuplicateRequested(std::uint32_t kindFilter);
    // A stock document the invoice was drawn from that the server no longer holds is let go.
    void ForgetMissingStockDocument();
    bool ItemsGridHasFocus() const;

    Clientcommons::TServerConnection& FConnection;
    Gxdataspace::TRegularInvoice* FDocument = nullptr;
    std::uint32_t FInitialKind = 0;
    bool FUpdating = false;
};

} // namespace Clientsales
