/*
 * Moves the advanced options between a set of widgets and a plain state value, and turns user
 * changes into events on that state. Reading overlays the widgets' values on a state passed in,
 * showing writes a state back, and enabling applies flags worked out elsewhere. Connecting wraps
 * each user change in a function from old state to new and hands it to the caller's change
 * callback, which decides when to read, run and show. Nothing is kept here between calls, apart
 * from the callbacks copied into the connections. The widgets must exist before any of these
 * functions runs, except the three that may be null.
 */
#include "client/documents/editor/AdvancedOptionsControls.h"

#include "client/dictionaries/currencies/CurrencyRecalcModeFrame.h"
#include "client/dictionaries/currencies/CurrencyRecalcVisibilityFrame.h"
#include "client/dictionaries/currencies/CurrencySelectionFrame.h"
#include "client/dictionaries/seller/TerritorialityFrame.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/languages/DocLanguageFrame.h"
#include "client/documents/frames/ExemptionTitleFrame.h"
#include "client/documents/invoicemode/InvoiceModeFrame.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace Clientdocuments {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// No item becomes index -1, which shows an empty selection; this differs from item 0, a real
// choice.
void ShowRate(QComboBox& list, std::optional<int> item)
{
    list.setCurrentIndex(item.value_or(-1));
}

// The inverse of ShowRate: index -1 gives nullopt and index 0 gives 0, so a round trip through the
// list keeps the difference.
std::optional<int> RateShown(const QComboBox& list)
{
    return list.currentIndex() < 0 ? std::nullopt : std::optional<int>(list.currentIndex());
}

// For a box the window lacks, the caller passes the value already in the state, so reading leaves
// that option as it was.
bool Checked(const QCheckBox* box, bool otherwise)
{
    return box != nullptr ? box->isChecked() : otherwise;
}

void Check(QCheckBox* box, bool checked)
{
    if (box != nullptr)
        box->setChecked(checked);
}

void Enable(QWidget* widget, bool enabled)
{
    if (widget != nullptr)
        widget->setEnabled(enabled);
}

} // namespace

// The state comes in by value and is overwritten field by field, so whatever has no control, or
// whose control has nothing selected, leaves with the value it came with.
TAdvancedOptions ReadAdvancedOptions(const TAdvancedOptionsControls& c, TAdvancedOptions state)
{
    state.territoriality = c.territoriality->GetTerritoriality();
    state.euRateItem = RateShown(*c.euRate);
    state.exportRateItem = RateShown(*c.exportRate);
    state.taxatedByCustomer = c.taxatedByCustomer->isChecked();
    state.oss = c.oss->isChecked();
    state.isg = c.isg->isChecked();
    state.reverseCharge = c.reverseCharge->isChecked();
    state.splitPayment = c.splitPayment->isChecked();
    state.simplified = Checked(c.simplified, state.simplified);
    state.exempted = c.exempted->isChecked();
    // Clamped before the cast: a selection of -1 would otherwise turn into 4294967295, while here
    // it becomes 0.
    state.exemptionTitle = static_cast<std::uint32_t>(std::max(0, c.exemptionTitle->GetSelectedValue()));
    state.exemptionTitleDescription = ToStdString(c.exemptionDescription->text());
    state.tp = c.tp->isChecked();
    state.fp = Checked(c.fp, state.fp);
    state.exciseRefund = Checked(c.exciseRefund, state.exciseRefund);
    state.calculationMode = c.invoiceMode->GetInvoiceMode();
    const Clientdictionaries::TCurrencyChoice currencies = c.currencies->Choice();
    state.baseCurrency = currencies.baseCurrency;
    state.recalcCurrency = currencies.recalcCurrency;
    state.recalc = currencies.recalc;
    // Mode 0 is not taken over, so the state keeps its earlier mode; the visibility below is
    // treated the same way for 0 and negative values.
    if (const std::uint32_t mode = c.recalcMode->GetMode(); mode != 0)
        state.currencyRecalcMode = mode;
    state.renderCurrencyRecalc = c.renderRecalc->isChecked();
    if (const int visibility = c.recalcVisibility->GetSelectedValue(); visibility > 0)
        state.currencyRecalcVisibility = static_cast<std::uint32_t>(visibility);
    // Here 0 is a valid selection, and just a negative one leaves the stored language alone.
    if (c.language->Selection() >= 0)
        state.language = static_cast<std::uint32_t>(c.language->Selection());
    state.useLanguage2 = c.useLanguage2->isChecked();
    if (c.language2->Selection() >= 0)
        state.language2 = static_cast<std::uint32_t>(c.language2->Selection());
    return state;
}

// Writes no currencies, although reading takes three fields from that frame; the caller has to
// fill it separately. Once the controls are connected, setChecked() on a box whose value differs
// emits toggled and so reaches the change callback, which must cope with being called while a
// state is being shown.
void ShowAdvancedOptions(const TAdvancedOptionsControls& c, const TAdvancedOptions& state)
{
    c.territoriality->SetTerritoriality(state.territoriality);
    ShowRate(*c.euRate, state.euRateItem);
    ShowRate(*c.exportRate, state.exportRateItem);
    c.taxatedByCustomer->setChecked(state.taxatedByCustomer);
    c.oss->setChecked(state.oss);
    c.isg->setChecked(state.isg);
    c.reverseCharge->setChecked(state.reverseCharge);
    c.splitPayment->setChecked(state.splitPayment);
    Check(c.simplified, state.simplified);
    c.exempted->setChecked(state.exempted);
    c.exemptionTitle->SelectValue(static_cast<std::int32_t>(state.exemptionTitle));
    c.exemptionDescription->setText(ToQString(state.exemptionTitleDescription));
    c.tp->setChecked(state.tp);
    Check(c.fp, state.fp);
    Check(c.exciseRefund, state.exciseRefund);
    c.invoiceMode->SetInvoiceMode(state.calculationMode);
    c.recalcMode->SetMode(state.currencyRecalcMode);
    c.renderRecalc->setChecked(state.renderCurrencyRecalc);
    c.recalcVisibility->SelectValue(static_cast<std::int32_t>(state.currencyRecalcVisibility));
    c.language->SetSelection(static_cast<int>(state.language));
    c.useLanguage2->setChecked(state.useLanguage2);
    c.language2->SetSelection(static_cast<int>(state.language2));
}

void EnableAdvancedOptions(const TAdvancedOptionsControls& c, const TAdvancedOptionsEnabling& e)
{
    c.currencies->setEnabled(e.currencies);
    // The label, the mode and the print switch appear and vanish together. The casts give the
    // braced list one element type, which the loop needs.
    for (QWidget* row : {static_cast<QWidget*>(c.recalcModeLabel), static_cast<QWidget*>(c.recalcMode),
                         static_cast<QWidget*>(c.renderRecalc)})
        row->setVisible(e.recalcModeShown);
    c.recalcVisibility->setVisible(e.recalcVisibilityShown);
    // Labels share the flag of the field they describe, so a new field needs a row for its label
    // too. Null entries are allowed, as Enable skips them.
    const std::pair<QWidget*, bool> states[] = {
        {c.recalcMode, e.recalcModeEnabled},
        {c.languageLabel, e.languages},
        {c.language, e.languages},
        {c.useLanguage2, e.languages},
        {c.language2, e.language2},
        {c.productGroups, e.productGroups},
        {c.productGroupsNote, e.productGroups},
        {c.isg, e.isg},
        {c.oss, e.oss},
        {c.taxatedByCustomer, e.taxatedByCustomer},
        {c.reverseCharge, e.reverseCharge},
        {c.splitPayment, e.splitPayment},
        {c.exempted, e.exempted},
        {c.simplified, e.simplified},
        {c.tp, e.tpAndFp},
        {c.fp, e.tpAndFp},
        {c.exciseRefund, e.exciseRefund},
        {c.exemptionTitleLabel, e.exemptionTitle},
        {c.exemptionTitle, e.exemptionTitle},
        {c.exemptionDescriptionLabel, e.exemptionTitle},
        {c.exemptionDescription, e.exemptionTitle},
        {c.territorialityLabel, e.territoriality},
        {c.territoriality, e.territoriality},
        {c.invoiceModeLabel, e.invoiceMode},
        {c.invoiceMode, e.invoiceMode},
    };
    for (const auto& [widget, enabled] : states)
        Enable(widget, enabled);
    // The rate lists are hidden rather than disabled, so their selection stays and is still read
    // while they are out of sight.
    c.euRate->setVisible(e.euRateShown);
    c.exportRate->setVisible(e.exportRateShown);
}

// Meant to be called once per set of controls: a second call would connect the signals again and
// run each event twice. The callbacks are captured by copy because they are used long after this
// call returns, and the signal connections end when the owner is destroyed.
void ConnectAdvancedOptions(const TAdvancedOptionsControls& c, QWidget& owner, const TAdvancedOptionsChange& change,
                            const std::function<TAdvancedOptions(TAdvancedOptions, std::uint32_t mode)>& modePicked,
                            const TAdvancedOptionAllowed& allowed)
{
    using O = TAdvancedOption;
    // The boxes whose toggling is an event of the model. The tp, fp and exciseRefund boxes are not
    // connected here; their values are picked up when the controls are read.
    const std::pair<QCheckBox*, O> options[] = {
        {c.reverseCharge, O::ReverseCharge}, {c.simplified, O::Simplified},  {c.exempted, O::Exempted},
        {c.splitPayment, O::SplitPayment},   {c.taxatedByCustomer, O::TaxatedByCustomer},
        {c.isg, O::Isg},                     {c.oss, O::Oss},
    };
    for (const auto& [check, option] : options) {
        if (check == nullptr)
            continue;
        QObject::connect(check, &QCheckBox::toggled, &owner, [change, allowed, check, option](bool checked) {
            // An empty function means that nothing needs asking, so it is tested before the call.
            if (allowed && !allowed(option, checked)) {
                // The box has already changed when toggled arrives, so a refusal has to turn it
                // back. Without the blocker that would emit toggled again and ask a second time.
                // For example, a refused tick of the exemption ends unticked and change is not
                // called.
                const QSignalBlocker quiet(check);
                check->setChecked(!checked);
                return;
            }
            // The event refers to local variables, so change must run it before returning and must
            // not keep it.
            change([&](TAdvancedOptions s) { return OptionToggled(s, option, checked); });
        });
    }
    // The activated signal comes from a user's choice and not from setCurrentIndex(), so showing a
    // state or refilling the lists does not run this event.
    QObject::connect(c.euRate, &QComboBox::activated, &owner,
                     [change](int item) { change([&](TAdvancedOptions s) { return EuRatePicked(s, item); }); });
    // The currency block, the print switch, the second language and the export rate only change what is shown.
    const auto shown = [change] { change([](TAdvancedOptions s) { return s; }); };
    // The handler takes no arguments, so the same one fits signals carrying an index or a bool; Qt
    // drops the extra value.
    QObject::connect(c.exportRate, &QComboBox::activated, &owner, shown);
    // These are single callback slots, not signals: the assignment replaces any handler set
    // earlier and is not tied to the owner's lifetime.
    c.territoriality->OnChange = [change](Clientdictionaries::TTerritorialityFrame& frame) {
        const std::uint32_t picked = frame.GetTerritoriality();
        change([&](TAdvancedOptions s) { return TerritorialityPicked(s, picked); });
    };
    c.invoiceMode->OnChange = [change, modePicked](TInvoiceModeFrame& frame) {
        const std::uint32_t mode = frame.GetInvoiceMode();
        // What a new calculation mode does to the other options is left to the caller's function,
        // which gets the current state and the mode.
        change([&](TAdvancedOptions s) { return modePicked(s, mode); });
    };
    c.currencies->OnChange = [shown](Clientdictionaries::TCurrencySelectionFrame&) { shown(); };
    QObject::connect(c.renderRecalc, &QCheckBox::toggled, &owner, shown);
    QObject::connect(c.useLanguage2, &QCheckBox::toggled, &owner, shown);
}

bool ExemptingConfirmed(bool checked, const TAdvancedOptions& loaded, const TAdvancedOptionsFacts& facts)
{
    // Without a reason to ask, the change is allowed at once and no dialog opens. Otherwise the
    // call blocks until the user answers, and every answer but Yes counts as a refusal.
    if (!AsksBeforeExempting(checked, loaded, facts))
        return true;
    // Orders and invoices ask the one question.
    return Velmocommons::AskOrOpen(Velmocommons::GTL_LngStr("ADVANCEDINVOICEWND", "ExemptAllRowsPrompt"), "") ==
           Velmocommons::TAskOrOpenAnswer::Yes;
}

void FillRateLists(const TAdvancedOptionsControls& c, const char* section)
{
    for (QComboBox* list : {c.euRate, c.exportRate}) {
        // Clearing drops the selection, and adding items to the empty list selects the first one,
        // so the index is saved and put back. With 1 selected it goes 1, -1, 0, 1; with nothing
        // selected the last step restores -1, which would otherwise read back as rate item 0.
        const int index = list->currentIndex();
        list->clear();
        // The state stores the position, not the text, so the order of these two items must stay
        // the same in every language.
        list->addItems({ToQString(Velmocommons::GTL_LngStr(section, "RateZero")),
                        ToQString(Velmocommons::GTL_LngStr(section, "RateNotApplicable"))});
        list->setCurrentIndex(index);
    }
}

} // namespace Clientdocuments
