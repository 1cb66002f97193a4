/*
 * Moves the sale defaults between controls and settings along two paths. Independent fields are
 * bound one by one in the constructor; the VAT rate, the discount, the price list and the options
 * that affect each other go through LoadPage and SavePage. Those options travel as one
 * TSaleOptions value: a user's choice makes OnTicked or OnChosen read it with Options, apply a
 * rule to it and write it back with ShowOptions. UpdateControls changes no value; it sets what is
 * enabled or visible from the current choices.
 */
#include "client/settings/pages/SettingsPageSales.h"

#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/pricelists/PriceListSelectFrame.h"
#include "client/framework/forms/QtText.h"
#include "client/sales/frames/DiscountTypeFrame.h"
#include "client/documents/frames/ExemptionTitleFrame.h"
#include "client/sales/frames/PaymentModeFrame.h"
#include "client/documents/frames/PaymentTimingFrame.h"
#include "client/settings/rules/SettingsCodes.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace Clientsettings {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

namespace {

// Two controls on one line; the one given stretches.
QWidget* Pair(QWidget* parent, QWidget* first, QWidget* second, int stretching)
{
    // The last argument is the position of the stretching control, 0 or 1. The payment timing row
    // passes 1, so the frame takes the spare width beside the counter; the discount row passes 0,
    // so the edit takes it and the percent sign stays narrow.
    auto* pair = new QWidget(parent);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first, stretching == 0 ? 1 : 0);
    layout->addWidget(second, stretching == 1 ? 1 : 0);
    return pair;
}

} // namespace

TSettingsPageSales::TSettingsPageSales(QWidget* parent) : TSettingsPage("SettingsPageSales", parent)
{
    QGroupBox* group = Group("GBTransaction");
    auto* form = new QFormLayout(group);
    CBTaxRate = Codes(group, "CBTaxRate", {0, 1, 2, 3, 4, 5, 6, 7});
    // Being editable lets the user type a rate that is not in the list, which is why SavePage
    // parses the text instead of reading a code.
    CBTaxRate->setEditable(true);
    Row(form, "LTaxRate", CBTaxRate);
    CBUnit = Codes(group, "CBUnit", {0, 1, 2, 3, 4, 5, 6, 7, 8});
    CBUnit->setEditable(true);
    Row(form, "LUnit", CBUnit);
    // The dialog has to exist before the frame, which takes a reference to it. The page is its
    // parent and so deletes it.
    CurrencySelectWnd = new Clientdictionaries::TCurrencySelectWnd(this);
    CurrencyFrame = new Clientdictionaries::TCurrencyFrame(*CurrencySelectWnd, group);
    Row(form, "LCurrency", CurrencyFrame);
    TerritorialityFrame = Codes(group, "TerritorialityFrame", {0, 1, 2});
    Row(form, "LTerritoriality", TerritorialityFrame);
    CBEuTransactionRate = Codes(group, "CBEuTransactionRate", {0, 1});
    Row(form, "LEuTransactionRate", CBEuTransactionRate);
    CBExportTransactionRate = Codes(group, "CBExportTransactionRate", {0, 1});
    Row(form, "LExportTransactionRate", CBExportTransactionRate);
    CBContinuousSale = Check(group, "CBContinuousSale");
    CBPeriodicalSale = Check(group, "CBPeriodicalSale");
    CBDelayedOwnership = Check(group, "CBDelayedOwnership");
    form->addRow(CBContinuousSale);
    form->addRow(CBPeriodicalSale);
    form->addRow(CBDelayedOwnership);
    PaymentModeFrame = new Clientsales::TPaymentModeFrame(group);
    Row(form, "LPaymentMode", PaymentModeFrame);
    PaymentTimingFrame = new Clientdocuments::TPaymentTimingFrame(group);
    EPaymentTimingCounter = Spin(group, "EPaymentTimingCounter", 1, 10000);
    LPaymentTiming = Row(form, "LPaymentTiming", Pair(group, EPaymentTimingCounter, PaymentTimingFrame, 1));
    CBPaymentTimingAsDate = Check(group, "CBPaymentTimingAsDate");
    form->addRow(CBPaymentTimingAsDate);
    DiscountTypeFrame = new Clientsales::TDiscountTypeFrame(group);
    Row(form, "LDiscountType", DiscountTypeFrame);
    EDiscount = Edit(group, "EDiscount");
    LDiscountPercent = Label(group, "LDiscountPercent");
    LDiscountPercent->setText(QStringLiteral("%"));
    form->addRow(QString(), Pair(group, EDiscount, LDiscountPercent, 0));
    // The members are filled through their addresses, so the order of this list is the order of
    // the boxes on the page.
    for (QCheckBox** box : {&CBReverseCharge, &CBTaxatedByCustomer, &CBSplitPayment, &CBIsg, &CBOss, &CBExempted}) {
        *box = new QCheckBox(group);
        form->addRow(*box);
    }
    CBReverseCharge->setObjectName(QStringLiteral("CBReverseCharge"));
    CBTaxatedByCustomer->setObjectName(QStringLiteral("CBTaxatedByCustomer"));
    CBSplitPayment->setObjectName(QStringLiteral("CBSplitPayment"));
    CBIsg->setObjectName(QStringLiteral("CBIsg"));
    CBOss->setObjectName(QStringLiteral("CBOss"));
    CBExempted->setObjectName(QStringLiteral("CBExempted"));
    ExemptionTitleFrame = new Clientdocuments::TExemptionTitleFrame(group);
    LExemptionTitle = Row(form, "LExemptionTitle", ExemptionTitleFrame);
    EExemptionTitleDescription = Edit(group, "EExemptionTitleDescription");
    LExemptionTitleDescription = Row(form, "LExemptionTitleDescription", EExemptionTitleDescription);
    PriceListRelationFrame = Codes(group, "PriceListRelationFrame", {0, 1, 2});
    Row(form, "LPriceListRelation", PriceListRelationFrame);
    PriceListSelectFrame = new Clientdictionaries::TPriceListSelectFrame(group);
    PriceListSelectFrame->setObjectName(QStringLiteral("PriceListSelectFrame"));
    form->addRow(QString(), PriceListSelectFrame);
    Body().addStretch(1);

    // lineEdit() returns null for a combo that is not editable, so this binding depends on the
    // setEditable call made above for CBUnit.
    BindText(CBUnit->lineEdit(), &S::ProductUnit);
    // A currency the dictionary no longer holds shows empty and keeps the stored one.
    Bind([this](S& s) { CurrencyFrame->SetCurrencyId(static_cast<std::uint32_t>(s.Currency)); },
         [this](S& s) {
             if (CurrencyFrame->CurrencyId() != 0) {
                 s.Currency = static_cast<std::int32_t>(CurrencyFrame->CurrencyId());
             }
         });
    Bind([this](S& s) { PaymentModeFrame->SetPaymentMode(static_cast<std::uint32_t>(s.PaymentMode)); },
         [this](S& s) { s.PaymentMode = static_cast<std::int32_t>(PaymentModeFrame->GetPaymentMode()); });
    Bind([this](S& s) { PaymentTimingFrame->SetTiming(static_cast<std::uint32_t>(s.PaymentTiming)); },
         [this](S& s) { s.PaymentTiming = static_cast<std::int32_t>(PaymentTimingFrame->GetTiming()); });
    BindSpin(EPaymentTimingCounter, &S::PaymentTimingCount);
    BindCheck(CBPaymentTimingAsDate, &S::PaymentTimingAsDate);
    BindCheck(CBDelayedOwnership, &S::DelayedOwnership);
    Bind([this](S& s) { DiscountTypeFrame->SetDiscountType(static_cast<std::uint32_t>(s.DiscountType)); },
         [this](S& s) { s.DiscountType = static_cast<std::int32_t>(DiscountTypeFrame->GetDiscountType()); });
    Bind([this](S& s) { ExemptionTitleFrame->SelectValue(s.ExemptionTitle); },
         [this](S& s) {
             // A selected value of 0 is not written, so the stored title survives when the frame
             // has nothing to offer for it.
             if (const std::int32_t title = ExemptionTitleFrame->GetSelectedValue(); title != 0) {
                 s.ExemptionTitle = title;
             }
         });
    BindText(EExemptionTitleDescription, &S::ExemptionTitleDescription);
    BindCodes(PriceListRelationFrame, &S::PriceListRelation);

    // Each box is tied to the rule that adjusts the other options when it is ticked.
    // CBDelayedOwnership is left out because it is not part of TSaleOptions and is bound straight
    // to its own field.
    OnTicked(CBExempted, &TSaleOptions::ExemptedChecked);
    OnTicked(CBReverseCharge, &TSaleOptions::ReverseChargeChecked);
    OnTicked(CBSplitPayment, &TSaleOptions::SplitPaymentChecked);
    OnTicked(CBTaxatedByCustomer, &TSaleOptions::TaxatedByCustomerChecked);
    OnTicked(CBIsg, &TSaleOptions::IsgChecked);
    OnTicked(CBOss, &TSaleOptions::OssChecked);
    OnTicked(CBContinuousSale, &TSaleOptions::ContinuousSaleChecked);
    OnTicked(CBPeriodicalSale, &TSaleOptions::PeriodicalSaleChecked);
    OnChosen(TerritorialityFrame, &TSaleOptions::TerritorialityChanged);
    OnChosen(CBEuTransactionRate, &TSaleOptions::EuRateChosen);
    // These choices run no TSaleOptions rule, so Rule gets an empty body. They still go through
    // Rule, like the payment mode and timing callbacks below, so a change here takes the same
    // route as one that does adjust options.
    for (QComboBox* combo : {CBExportTransactionRate, DiscountTypeFrame->CBDiscountType, PriceListRelationFrame}) {
        connect(combo, &QComboBox::activated, this, [this] { Rule([] {}); });
    }
    PaymentModeFrame->OnChange = [this](Clientsales::TPaymentModeFrame&) { Rule([] {}); };
    PaymentTimingFrame->OnChange = [this](Clientdocuments::TPaymentTimingFrame&) { Rule([] {}); };
}

void TSettingsPageSales::OnShellLoaded()
{
    PaymentModeFrame->ApplyTexts();
    PaymentTimingFrame->ApplyTexts();
    DiscountTypeFrame->ApplyTexts();
    ExemptionTitleFrame->Rebuild(true);
}

// Connects a box to one rule, given as a pointer to a TSaleOptions method. Unticking also passes
// through Rule but leaves the other options alone. The signal is clicked, not toggled: ShowOptions
// calls setChecked on these same boxes, and with toggled one rule would set off the others.
void TSettingsPageSales::OnTicked(QCheckBox* box, void (TSaleOptions::*rule)())
{
    connect(box, &QCheckBox::clicked, this, [this, box, rule](bool checked) {
        Rule([&] {
            if (checked) {
                // The box has already changed when clicked arrives, so the options read here
                // include the new tick and the rule can settle the rest around it.
                TSaleOptions options = Options();
                (options.*rule)();
                ShowOptions(options);
            }
        });
    });
}

// Works like OnTicked, but the rule runs for whichever item is picked. Qt emits activated even
// when the user picks the current item again, so the rule must bear being run twice on the same
// choice.
void TSettingsPageSales::OnChosen(QComboBox* combo, void (TSaleOptions::*rule)())
{
    connect(combo, &QComboBox::activated, this, [this, rule] {
        Rule([&] {
            TSaleOptions options = Options();
            (options.*rule)();
            ShowOptions(options);
        });
    });
}

// Collects the linked options as they stand on the page, for the rules and for SavePage. A new
// field of TSaleOptions has to be added here and in ShowOptions, LoadPage and SavePage; missing
// from here, it would fall back to its default at each rule and each save.
TSaleOptions TSettingsPageSales::Options() const
{
    TSaleOptions options;
    options.Territoriality = ChosenCode(TerritorialityFrame).value_or(0);
    // The two rate combos are read by item position and converted to the stored rate, unlike the
    // territoriality, which is read by code. ShowOptions converts back with TransactionRateItem,
    // so the two functions must stay inverse to each other.
    options.EuRate = TransactionRateOfItem(CBEuTransactionRate->currentIndex());
    options.ExportRate = TransactionRateOfItem(CBExportTransactionRate->currentIndex());
    options.Exempted = CBExempted->isChecked();
    options.ReverseCharge = CBReverseCharge->isChecked();
    options.SplitPayment = CBSplitPayment->isChecked();
    options.TaxatedByCustomer = CBTaxatedByCustomer->isChecked();
    options.Isg = CBIsg->isChecked();
    options.Oss = CBOss->isChecked();
    options.ContinuousSale = CBContinuousSale->isChecked();
    options.PeriodicalSale = CBPeriodicalSale->isChecked();
    return options;
}

// Writes the options to the controls without setting off any rule, because setChecked and
// setCurrentIndex emit neither clicked nor activated. LoadPage relies on this to show a stored
// combination that the rules would have changed.
void TSettingsPageSales::ShowOptions(const TSaleOptions& options)
{
    SelectCode(TerritorialityFrame, options.Territoriality);
    CBEuTransactionRate->setCurrentIndex(TransactionRateItem(options.EuRate));
    CBExportTransactionRate->setCurrentIndex(TransactionRateItem(options.ExportRate));
    CBExempted->setChecked(options.Exempted);
    CBReverseCharge->setChecked(options.ReverseCharge);
    CBSplitPayment->setChecked(options.SplitPayment);
    CBTaxatedByCustomer->setChecked(options.TaxatedByCustomer);
    CBIsg->setChecked(options.Isg);
    CBOss->setChecked(options.Oss);
    CBContinuousSale->setChecked(options.ContinuousSale);
    CBPeriodicalSale->setChecked(options.PeriodicalSale);
}

void TSettingsPageSales::LoadPage(S& settings)
{
    // On an editable combo setCurrentText puts the text in the edit field even if no item matches,
    // so a stored rate outside the list is still shown and can be saved again.
    CBTaxRate->setCurrentText(ToQString(Velmocommons::VatRateToText(settings.TaxRate, true, false)));
    TSaleOptions options;
    options.Territoriality = settings.Territoriality;
    options.EuRate = settings.EuTransactionRate;
    options.ExportRate = settings.ExportTransactionRate;
    options.Exempted = settings.Exempted;
    options.ReverseCharge = settings.ReverseCharge;
    options.SplitPayment = settings.SplitPayment;
    options.TaxatedByCustomer = settings.TaxatedByCustomer;
    options.Isg = settings.Isg;
    options.Oss = settings.Oss;
    options.ContinuousSale = settings.ContinuousSale;
    // Both stored: the continuous sale is the one shown.
    options.PeriodicalSale = settings.PeriodicalSale && !settings.ContinuousSale;
    ShowOptions(options);
    EDiscount->setText(ToQString(PercentText(settings.DiscountValue, Velmocommons::UserFormatSettings().decimalSeparator.front())));
    PriceListSelectFrame->SetDictionary();
    PriceListSelectFrame->SelectById(settings.PriceListId);
}

void TSettingsPageSales::SavePage(S& settings)
{
    try {
        // The assignment takes place only after the text has been parsed, so a throw leaves
        // TaxRate untouched. Exceptions of other types are not caught here and leave SavePage
        // before the fields below are written.
        settings.TaxRate = Velmocommons::VatRateFromText(ToStdString(CBTaxRate->currentText().trimmed()));
    } catch (const Velmocommons::Exception&) {
        // A rate that is no rate keeps the stored one.
    }
    // The options are written as shown, not as loaded. Settings that had both the continuous and
    // the periodical sale set therefore come back with PeriodicalSale false if the user touches
    // neither box.
    const TSaleOptions options = Options();
    settings.Territoriality = options.Territoriality;
    settings.EuTransactionRate = options.EuRate;
    settings.ExportTransactionRate = options.ExportRate;
    settings.Exempted = options.Exempted;
    settings.ReverseCharge = options.ReverseCharge;
    settings.SplitPayment = options.SplitPayment;
    settings.TaxatedByCustomer = options.TaxatedByCustomer;
    settings.Isg = options.Isg;
    settings.Oss = options.Oss;
    settings.ContinuousSale = options.ContinuousSale;
    settings.PeriodicalSale = options.PeriodicalSale;
    settings.PriceListId = PriceListSelectFrame->GetSelectedId();
    // The settings text keeps the discount in percent.
    if (const std::optional<double> percent = PercentOfText(ToStdString(EDiscount->text()))) {
        // The sign is dropped, so -5 is stored as 5. Text that yields no number skips the
        // assignment and keeps the old discount. The edit keeps its text while hidden, so the
        // value is also saved when the discount type hides it.
        settings.DiscountValue = RoundedPercent(std::abs(*percent));
    }
}

void TSettingsPageSales::UpdateControls()
{
    // SalesEnabling decides from plain numbers and this method only applies the answer. With no
    // price list relation chosen, 0 is passed in its place.
    const TSalesEnabling enabling =
        SalesEnabling(static_cast<int>(PaymentModeFrame->GetPaymentMode()), static_cast<int>(PaymentTimingFrame->GetTiming()),
                      static_cast<int>(DiscountTypeFrame->GetDiscountType()), CBExempted->isChecked(),
                      ChosenCode(PriceListRelationFrame).value_or(0));
    // The frame, the counter and their label follow three separate flags, since one of the two
    // inputs may be usable without the other.
    PaymentTimingFrame->setEnabled(enabling.PaymentTiming);
    EPaymentTimingCounter->setEnabled(enabling.PaymentTimingCounter);
    LPaymentTiming->setEnabled(enabling.PaymentTimingLabel);
    // The discount is hidden rather than disabled, and its percent sign has to go with it because
    // both share one line.
    EDiscount->setVisible(enabling.Discount);
    LDiscountPercent->setVisible(enabling.Discount);
    LExemptionTitle->setEnabled(enabling.ExemptionTitle);
    ExemptionTitleFrame->setEnabled(enabling.ExemptionTitle);
    LExemptionTitleDescription->setEnabled(enabling.ExemptionTitle);
    EExemptionTitleDescription->setEnabled(enabling.ExemptionTitle);
    PriceListSelectFrame->setEnabled(enabling.PriceList);
}

} // namespace Clientsettings
