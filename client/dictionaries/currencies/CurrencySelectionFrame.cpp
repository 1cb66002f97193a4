/*
 * Edits the currency part of a document: base and recalculation currency, the rate with its
 * denominator, and the rate's date and table number. Values move from the document header into the
 * controls on loading and back on saving, once the typed rate has been accepted. Between the two,
 * a change of currency takes over the dictionary's rate, and one method derives the state of the
 * controls from the current choice. FUpdating is set while code fills the fields, so that Notify
 * stays silent then.
 */
#include "client/dictionaries/currencies/CurrencySelectionFrame.h"

#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/dictionaries/currencies/CurrencyRules.h"
#include "client/dictionaries/currencies/ExchangeRateLookup.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_CurrencySelectionFrame.h" // made by uic from CurrencySelectionFrame.ui

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace Clientdictionaries {

namespace {

constexpr const char* SelectionSection = "CURRENCYSELECTIONFRAME";

using Velmocommons::Naming::Named;

// Uses the user's decimal separator; RateFromEditText reads both marks, so the text can be read
// back whatever the setting.
QString RateText(double rate)
{
    return Velmocommons::ToQString(RateToEditText(rate, Velmocommons::UserFormatSettings().decimalSeparator));
}

// Sets a flag for the time of a filling and clears it also when an error leaves.
class TFilling
{
public:
    explicit TFilling(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TFilling() { FFlag = false; }
    TFilling(const TFilling&) = delete;
    TFilling& operator=(const TFilling&) = delete;

private:
    bool& FFlag;
};

} // namespace

TCurrencySelectionFrame::TCurrencySelectionFrame(TCurrencySelectWnd& selectWnd, QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TCurrencySelectionFrame>())
{
    // The currency frames need the pick dialog, so code makes them and puts them in the form's row; made
    // before the form, the base currency comes first in the tab order.
    FBaseCurrency = Named(new TCurrencyFrame(selectWnd, this), "BaseCurrencyFrame");
    FRecalcCurrency = Named(new TCurrencyFrame(selectWnd, this), "RecalcCurrencyFrame");
    FUi->setupUi(this);
    // The indexes count what is already in the row: after the base currency is put at 0, index 2
    // places the other frame behind one widget of the form.
    FUi->CurrenciesLayout->insertWidget(0, FBaseCurrency);
    FUi->CurrenciesLayout->insertWidget(2, FRecalcCurrency);
    Velmocommons::FollowInTabOrder(FUi->CBRecalc, FRecalcCurrency);
    FPricesNote = Named(new QLabel(this), "LPricesAsTheyStand");
    FPricesNote->setWordWrap(true);
    FPricesNote->hide();
    // rowCount is the first row after those of the form, so the note goes below them, across two
    // columns.
    FUi->FrameLayout->addWidget(FPricesNote, FUi->FrameLayout->rowCount(), 0, 1, 2);
    // Room for five digits in the font the frame is shown in.
    FUi->EDenominator->setMaximumWidth(
        FUi->EDenominator->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);

    FBaseCurrency->OnChange = [this](TCurrencyFrame&) { CurrencyChanged(); };
    FRecalcCurrency->OnChange = [this](TCurrencyFrame&) { CurrencyChanged(); };
    // The clicked signal comes only from the user, so the setChecked calls in loading and saving
    // do not notify from here.
    connect(FUi->CBRecalc, &QCheckBox::clicked, this, [this] {
        UpdateControls();
        Notify();
    });
    connect(FUi->SBRevertCurrencies, &QToolButton::clicked, this, [this] {
        // The rate stays: it is still the PLN price of the same foreign currency.
        const std::uint32_t base = FBaseCurrency->CurrencyId();
        FBaseCurrency->SetCurrencyId(FRecalcCurrency->CurrencyId());
        FRecalcCurrency->SetCurrencyId(base);
        UpdateControls();
    });
    connect(FUi->SBDictionaryExchangeRate, &QToolButton::clicked, this, [this] {
        // A rate is taken only where one is needed and there is a foreign currency to look up;
        // otherwise the click does nothing.
        if (IsRateNeeded() && ForeignCurrencyId(Choice()) != 0) {
            // Taking just the rate clears the table number, unlike a change of currency, which
            // brings the dictionary's number along.
            TakeDictionaryRate(false);
            Notify();
        }
    });
    // The lookup is supplied from outside and may throw, so it runs under the guard and no
    // exception leaves the slot.
    connect(FUi->SBSearchExchangeRate, &QToolButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { LookUpRate(); }); });
    connect(FUi->SBClearExchangeRatesTableNo, &QToolButton::clicked, FUi->EExchangeRateTableNo,
            &QLineEdit::clear);
    // textEdited reports typing only; texts set by code pass unnoticed here.
    for (QLineEdit* edit : {FUi->EExchangeRate, FUi->EDenominator}) {
        connect(edit, &QLineEdit::textEdited, this, [this] { Notify(); });
    }
    OnShellLoaded(SelectionSection);
}

TCurrencySelectionFrame::~TCurrencySelectionFrame() = default;

// A snapshot of the controls, with document type 0 while no document is set. The rules are asked
// with a fresh one each time, so it must be taken after the change it should reflect.
TCurrencyChoice TCurrencySelectionFrame::Choice() const
{
    return {.documentType = FDocument != nullptr ? FDocument->Header<"document_type">().GetValue() : 0,
            .baseCurrency = FBaseCurrency->CurrencyId(),
            .recalcCurrency = FRecalcCurrency->CurrencyId(),
            .recalc = FUi->CBRecalc->isChecked()};
}

bool TCurrencySelectionFrame::IsRateNeeded() const
{
    // Qualified because the member of the same name hides the free function.
    return Clientdictionaries::IsRateNeeded(FBaseCurrency->CurrencyId(), FRecalcCurrency->CurrencyId());
}

// Sets the enabled and visible states from the current choice alone, so it can be called at any
// time and as often as needed. It has to follow each change of currency or of the recalculation
// box made by code, since those send no signal that would call it.
void TCurrencySelectionFrame::UpdateControls()
{
    const TCurrencyControls controls = CurrencyControlsFor(Choice());
    FUi->LCurrency->setEnabled(controls.baseCurrencyEnabled);
    FBaseCurrency->setEnabled(controls.baseCurrencyEnabled);
    FUi->CBRecalc->setEnabled(controls.recalcEnabled);
    FRecalcCurrency->setEnabled(controls.recalcCurrencyEnabled);
    FUi->SBRevertCurrencies->setEnabled(controls.revertEnabled);
    for (QWidget* rateControl : std::initializer_list<QWidget*>{
             FUi->LExchangeRate, FUi->EExchangeRate, FUi->LColon, FUi->EDenominator,
             FUi->SBDictionaryExchangeRate, FUi->LExchangeRateTableNo, FUi->EExchangeRateTableNo,
             FUi->SBClearExchangeRatesTableNo}) {
        rateControl->setVisible(controls.rateVisible);
    }
    // The search button also needs a lookup to be installed; without one it stays hidden even when
    // the rate is shown.
    FUi->SBSearchExchangeRate->setVisible(controls.rateVisible && static_cast<bool>(ExchangeRateLookup()));
    // The rows keep their prices when the currency changes: say so, in the currency now chosen.
    const bool changed =
        FBaseCurrency->CurrencyId() != FLoadedBaseCurrency && FBaseCurrency->CurrencyId() != 0;
    FPricesNote->setVisible(changed);
    if (changed) {
        FPricesNote->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(
            SelectionSection, "PricesAsTheyStand", Velmocommons::ToStdString(FBaseCurrency->IsoCode()))));
    }
}

void TCurrencySelectionFrame::LoadFromDocument()
{
    if (FDocument == nullptr) {
        return;
    }
    {
        // The scope ends before UpdateControls, and the flag is cleared even if reading a field
        // throws.
        TFilling filling(FUpdating);
        FLoadedBaseCurrency = FDocument->Header<"base_currency">().GetValue();
        FBaseCurrency->SetCurrencyId(FLoadedBaseCurrency);
        FRecalcCurrency->SetCurrencyId(FDocument->Header<"recalc_currency">().GetValue());
        FUi->CBRecalc->setChecked(FDocument->Header<"recalc_between_currencies">().GetValue());
        FUi->EDenominator->setText(QString::number(FDocument->Header<"denominator">().GetValue()));
        FUi->EExchangeRate->setText(RateText(FDocument->Header<"exchange_rate">().GetValue()));
        // The date has no field of its own on the frame; it is kept here from loading or from the
        // rate last taken, and written back on saving.
        FExchangeRateDate = FDocument->Header<"exchange_rate_date">().GetValue();
        FUi->EExchangeRateTableNo->setText(
            Velmocommons::ToQString(FDocument->Header<"exchange_rate_table_no">().GetValue()));
    }
    UpdateControls();
}

// Returns false, with the header unchanged, when there is no document or the typed rate is
// refused.
bool TCurrencySelectionFrame::SaveToDocument()
{
    if (FDocument == nullptr) {
        return false;
    }
    // Recalculating from the home currency into itself has no meaning, so the box is cleared. This
    // comes before the rate is read, because that check takes the box into account through Choice,
    // and the controls must be updated by hand.
    if (FUi->CBRecalc->isChecked() && FBaseCurrency->CurrencyId() == HomeCurrencyId &&
        FRecalcCurrency->CurrencyId() == HomeCurrencyId) {
        FUi->CBRecalc->setChecked(false);
        UpdateControls();
    }
    // Read before the first SetValue: a refusal must not leave the header half written.
    const std::optional<TTypedRate> rate = ReadRateOrRefuse();
    if (!rate) {
        return false;
    }
    FDocument->Header<"base_currency">().SetValue(FBaseCurrency->CurrencyId());
    FDocument->Header<"recalc_currency">().SetValue(FRecalcCurrency->CurrencyId());
    FDocument->Header<"recalc_between_currencies">().SetValue(FUi->CBRecalc->isChecked());
    FDocument->Header<"denominator">().SetValue(rate->denominator);
    FDocument->Header<"exchange_rate">().SetValue(rate->rate);
    FDocument->Header<"exchange_rate_date">().SetValue(FExchangeRateDate);
    FDocument->Header<"exchange_rate_table_no">().SetValue(
        Velmocommons::ToStdString(FUi->EExchangeRateTableNo->text().trimmed()));
    return true;
}

// Runs the same check as saving, message and focus included, but writes nothing to the document.
bool TCurrencySelectionFrame::ConfirmTypedRate()
{
    return ReadRateOrRefuse().has_value();
}

// The one place where the typed rate is judged, so that confirming and saving cannot differ. On a
// refusal it shows the error and selects the rate for retyping.
std::optional<TTypedRate> TCurrencySelectionFrame::ReadRateOrRefuse()
{
    std::optional<TTypedRate> rate =
        ReadTypedRate(Choice(), Velmocommons::ToStdString(FUi->EExchangeRate->text()),
                      Velmocommons::ToStdString(FUi->EDenominator->text()));
    if (!rate) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(SelectionSection, "ErrorInvalidRate"));
        FUi->EExchangeRate->setFocus();
        FUi->EExchangeRate->selectAll();
    }
    return rate;
}

// The object name of each control is the key of its text in the section, so renaming a control in
// the form also changes the text it looks for.
void TCurrencySelectionFrame::OnShellLoaded(const char* section)
{
    for (QWidget* control : std::initializer_list<QWidget*>{FUi->LCurrency, FUi->CBRecalc, FUi->LExchangeRate,
                                                            FUi->LExchangeRateTableNo}) {
        const QString text = Velmocommons::ToQString(
            Velmocommons::GTL_LngStr(section, Velmocommons::ToStdString(control->objectName())));
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
        } else {
            // The cast is unchecked: whatever is added to the list above must be a label or a
            // check box.
            static_cast<QCheckBox*>(control)->setText(text);
        }
    }
}

// The controls come first, then the rate of the new foreign currency, then a single notification.
// The fields filled in between do not notify on their own.
void TCurrencySelectionFrame::CurrencyChanged()
{
    UpdateControls();
    if (IsRateNeeded() && ForeignCurrencyId(Choice()) != 0) {
        TakeDictionaryRate(true);
    }
    Notify();
}

// Fills denominator, rate, date and table number together from the cached currency, so that they
// describe the same quotation. A currency missing from the cache leaves all four as they were.
void TCurrencySelectionFrame::TakeDictionaryRate(bool withTableNumber)
{
    const Gxdataspace::TCurrency* currency = Gxdataspace::Currencies().FindById(ForeignCurrencyId(Choice()));
    if (currency == nullptr) {
        return;
    }
    // Holds until the method returns; the callers notify afterwards, when the flag is clear again.
    TFilling filling(FUpdating);
    FUi->EDenominator->setText(QString::number(currency->Prop<"denominator">().GetValue()));
    // A currency never rated leaves the rate to be typed: its default of 1 is nobody's rate.
    const std::optional<double> rate =
        StartingRate(currency->Prop<"current_rate">().GetValue(), currency->Prop<"rate_date">().GetValue());
    FUi->EExchangeRate->setText(rate ? RateText(*rate) : QString());
    FExchangeRateDate = currency->Prop<"rate_date">().GetValue();
    FUi->EExchangeRateTableNo->setText(
        withTableNumber ? Velmocommons::ToQString(currency->Prop<"current_table_no">().GetValue())
                        : QString());
}

// Hands the shown rate to the installed lookup and takes over its answer. An empty answer leaves
// the fields as they are, and the denominator is not touched in either case.
void TCurrencySelectionFrame::LookUpRate()
{
    const std::uint32_t foreign = ForeignCurrencyId(Choice());
    if (foreign == 0 || !ExchangeRateLookup()) {
        return;
    }
    // A rate text that is no number is passed as 0, so a half-typed rate does not stop the search.
    const TExchangeRate shown{
        foreign, FExchangeRateDate,
        RateFromEditText(Velmocommons::ToStdString(FUi->EExchangeRate->text())).value_or(0),
        Velmocommons::ToStdString(FUi->EExchangeRateTableNo->text().trimmed())};
    if (const std::optional<TExchangeRate> taken = ExchangeRateLookup()(*this, shown)) {
        TFilling filling(FUpdating);
        FExchangeRateDate = taken->date;
        FUi->EExchangeRate->setText(RateText(taken->rate));
        FUi->EExchangeRateTableNo->setText(Velmocommons::ToQString(taken->tableNo));
    }
    // Outside the block on purpose of the flag: within it FUpdating would still be set and the
    // notification lost.
    Notify();
}

// Every report to the owner passes here, which makes the flag work for all of them; an unset
// OnChange is allowed.
void TCurrencySelectionFrame::Notify()
{
    if (!FUpdating && OnChange) {
        OnChange(*this);
    }
}

} // namespace Clientdictionaries
