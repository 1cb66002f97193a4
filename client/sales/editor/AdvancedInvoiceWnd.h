#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/documents/editor/AdvancedOptionsControls.h"
#include "client/documents/options/AdvancedInvoiceOptions.h"

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Clientdictionaries {
class TCurrencyRecalcModeFrame;
class TCurrencyRecalcVisibilityFrame;
class TCurrencySelectionFrame;
class TProductGroupsAndProceduresWnd;
class TTerritorialityFrame;
} // namespace Clientdictionaries

namespace Velmocommons {
class TDocLanguageFrame;
class TTDateFrame;
} // namespace Velmocommons

namespace Clientdocuments {
class TExemptionTitleFrame;
class TInvoiceModeFrame;
} // namespace Clientdocuments

// The dialog of an invoice's less frequent options: currencies with their recalculation, printing
// languages, place of issue, KSeF footer, copy headers, VAT date, calculation mode, transaction
// kind with its rate, the VAT options and the GTU and procedures window (which writes the document
// on its own OK). It binds the
// Qt-free TAdvancedOptions: every user change goes through its event functions and the controls
// show the next state under the updating guard. OK refuses (and writes nothing) with the model's
// refusals; the document changes only in ApplyToInvoice, which the owner calls after OK. The copy
// headers stay between documents until LoadCopyHeadersDefaults. Section ADVANCEDINVOICEWND. Made
// once and kept; GUI thread only.
namespace Clientsales {

class TCopyHeadersFrame;
class TKsefFooterWnd;

class TAdvancedInvoiceWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TAdvancedInvoiceWnd(QWidget* parent = nullptr);

    void SetInvoice(Gxdataspace::TBasicInvoice* invoice) { FInvoice = invoice; }
    void LoadFromInvoice();
    void ApplyToInvoice();
    void LoadCopyHeadersDefaults(int mode, int count);
    int GetCopyHeaders() const;
    int GetCopyCount() const;
    void accept() override;
    void OnShellLoaded() override;

    Clientdictionaries::TCurrencySelectionFrame* CurrencySelectionFrame = nullptr;
    QLabel* LCurrencyRecalcMode = nullptr;
    Clientdictionaries::TCurrencyRecalcModeFrame* CurrencyRecalcModeFrame = nullptr;
    QCheckBox* CBRenderCurrencyRecalc = nullptr;
    Clientdictionaries::TCurrencyRecalcVisibilityFrame* CurrencyRecalcVisibilityFrame = nullptr;
    QLabel* LLanguage = nullptr;
    Velmocommons::TDocLanguageFrame* DocLanguage1Frame = nullptr;
    QCheckBox* CBUseLanguage2 = nullptr;
    Velmocommons::TDocLanguageFrame* DocLanguage2Frame = nullptr;
    QLabel* LPlaceOfIssue = nullptr;
    QLineEdit* EPlaceOfIssue = nullptr;
    QPushButton* BKsefFooter = nullptr;
    TCopyHeadersFrame* CopyHeadersFrame = nullptr;
    QLabel* LVatDate = nullptr;
    Velmocommons::TTDateFrame* VatDateFrame = nullptr;
    QLabel* LInvoiceMode = nullptr;
    Clientdocuments::TInvoiceModeFrame* InvoiceModeFrame = nullptr;
    QLabel* LTeritoriality = nullptr;
    Clientdictionaries::TTerritorialityFrame* TerritorialityFrame = nullptr;
    QComboBox* CBEuTransactionRate = nullptr;
    QComboBox* CBExportTransactionRate = nullptr;
    QCheckBox* CBReverseCharge = nullptr;
    QCheckBox* CBTaxatedByCustomer = nullptr;
    QCheckBox* CBOss = nullptr;
    QCheckBox* CBIsg = nullptr;
    QCheckBox* CBSplitPayment = nullptr;
    QCheckBox* CBSimplified = nullptr;
    QCheckBox* CBExempted = nullptr;
    QLabel* LExemptionTitle = nullptr;
    Clientdocuments::TExemptionTitleFrame* ExemptionTitleFrame = nullptr;
    QLabel* LExemptionTitleDescription = nullptr;
    QLineEdit* EExemptionTitleDescription = nullptr;
    QCheckBox* CBTp = nullptr;
    QCheckBox* CBFp = nullptr;
    QCheckBox* CBExciseRefund = nullptr;
    QPushButton* BProductGroupsAndProcedures = nullptr;
    QLabel* LProductGroupsAndProcedures = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

private:
    Clientdocuments::TAdvancedOptions StateOfControls() const;
    void ShowState(const Clientdocuments::TAdvancedOptions& state);
    void UpdateControls();
    // Runs a user's change through the model.
    template <typename TEvent> void Change(TEvent event);
    void EditKsefFooter();
    // Exempting the whole invoice turns its taxed rows into zw: asked first, No the default.
    bool AllowExempting(bool checked) const;
    void EditProductGroups();
    void BuildCurrencies(QWidget& group);

    Gxdataspace::TBasicInvoice* FInvoice = nullptr;
    Clientdocuments::TAdvancedOptionsControls FControls;
    Clientdocuments::TAdvancedOptions FLoaded;
    std::string FKsefFooter;
    TKsefFooterWnd* FFooterWnd = nullptr;
    Clientdictionaries::TProductGroupsAndProceduresWnd* FProductGroupsWnd = nullptr;
    bool FUpdating = false;
};

} // namespace Clientsales
