#pragma once

#include "client/documents/options/AdvancedInvoiceOptions.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Clientdictionaries {
class TCurrencyRecalcModeFrame;
class TCurrencyRecalcVisibilityFrame;
class TCurrencySelectionFrame;
class TTerritorialityFrame;
} // namespace Clientdictionaries

namespace Velmocommons {
class TDocLanguageFrame;
} // namespace Velmocommons

// The controls the advanced options of invoices and orders share, bound to the options' model: the
// state read from them, the state shown in them, their enabling, and each user change run through
// the model's events. The invoice-only boxes (simplified, FP, excise refund) may be null. GUI
// thread only.
namespace Clientdocuments {

class TExemptionTitleFrame;
class TInvoiceModeFrame;

struct TAdvancedOptionsControls
{
    Clientdictionaries::TCurrencySelectionFrame* currencies = nullptr;
    QLabel* recalcModeLabel = nullptr;
    Clientdictionaries::TCurrencyRecalcModeFrame* recalcMode = nullptr;
    QCheckBox* renderRecalc = nullptr;
    Clientdictionaries::TCurrencyRecalcVisibilityFrame* recalcVisibility = nullptr;
    QLabel* languageLabel = nullptr;
    Velmocommons::TDocLanguageFrame* language = nullptr;
    QCheckBox* useLanguage2 = nullptr;
    Velmocommons::TDocLanguageFrame* language2 = nullptr;
    QLabel* invoiceModeLabel = nullptr;
    TInvoiceModeFrame* invoiceMode = nullptr;
    QLabel* territorialityLabel = nullptr;
    Clientdictionaries::TTerritorialityFrame* territoriality = nullptr;
    QComboBox* euRate = nullptr;
    QComboBox* exportRate = nullptr;
    QCheckBox* reverseCharge = nullptr;
    QCheckBox* taxatedByCustomer = nullptr;
    QCheckBox* oss = nullptr;
    QCheckBox* isg = nullptr;
    QCheckBox* splitPayment = nullptr;
    QCheckBox* exempted = nullptr;
    QLabel* exemptionTitleLabel = nullptr;
    TExemptionTitleFrame* exemptionTitle = nullptr;
    QLabel* exemptionDescriptionLabel = nullptr;
    QLineEdit* exemptionDescription = nullptr;
    QCheckBox* tp = nullptr;
    QPushButton* productGroups = nullptr;
    QLabel* productGroupsNote = nullptr;
    QCheckBox* simplified = nullptr;
    QCheckBox* fp = nullptr;
    QCheckBox* exciseRefund = nullptr;
};

// loaded: the state the controls do not hold (the stored rates).
TAdvancedOptions ReadAdvancedOptions(const TAdvancedOptionsControls& controls, TAdvancedOptions loaded);
void ShowAdvancedOptions(const TAdvancedOptionsControls& controls, const TAdvancedOptions& state);
void EnableAdvancedOptions(const TAdvancedOptionsControls& controls, const TAdvancedOptionsEnabling& enabling);

// change: runs an event of the model on the controls' state; mode: the calculation mode picked;
// allowed, when given, is asked before an option's box changes the state: a refused box is put back.
using TAdvancedOptionsChange = std::function<void(const std::function<TAdvancedOptions(TAdvancedOptions)>& event)>;
using TAdvancedOptionAllowed = std::function<bool(TAdvancedOption option, bool checked)>;
void ConnectAdvancedOptions(const TAdvancedOptionsControls& controls, QWidget& owner,
                            const TAdvancedOptionsChange& change,
                            const std::function<TAdvancedOptions(TAdvancedOptions, std::uint32_t mode)>& modePicked,
                            const TAdvancedOptionAllowed& allowed = {});
// Ticking the exemption over the document's taxed rows asks first, No the default: true when the
// box may change (it always may when nothing is asked).
bool ExemptingConfirmed(bool checked, const TAdvancedOptions& loaded, const TAdvancedOptionsFacts& facts);
// The two rate lists' items in the language of the section.
void FillRateLists(const TAdvancedOptionsControls& controls, const char* section);

} // namespace Clientdocuments
