#include "client/dictionaries/currencies/CurrencySelectionFrame.h"

#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/dictionaries/currencies/CurrencyRules.h"
#include "client/dictionaries/currencies/ExchangeRateLookup.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/QtText.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace Clientdictionaries {

namespace {

constexpr const char* SelectionSection = "CURRENCYSELECTIONFRAME";

using Velmocommons::Naming::Named;

QToolButton* Tool(QWidget* parent, const char* name, const char* text)
{
    auto* button = Named(new QToolButton(parent), name);
    button->setText(QString::fromUtf8(text));
    return button;
}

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

TCurrencySelectionFrame::TCurrencySelectionFrame(TCurrencySelectWnd& selectWnd, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CurrencySelectionFrame"));
    LCurrency = Named(new QLabel(this), "LCurrency");
    BaseCurrencyFrame = Named(new TCurrencyFrame(selectWnd, this), "BaseCurrencyFrame");
    CBRecalc = Named(new QCheckBox(this), "CBRecalc");
    RecalcCurrencyFrame = Named(new TCurrencyFrame(selectWnd, this), "RecalcCurrencyFrame");
    SBRevertCurrencies = Tool(this, "SBRevertCurrencies", "⇄");
    LExchangeRate = Named(new QLabel(this), "LExchangeRate");
    EExchangeRate = Named(new QLineEdit(this), "EExchangeRate");
    EExchangeRate->setPlaceholderText(QStringLiteral("8,8888"));
    LColon = Named(new QLabel(QStringLiteral(":"), this), "LColon");
    EDenominator = Named(new QLineEdit(this), "EDenominator");
    EDenominator->setPlaceholderText(QStringLiteral("100"));
    EDenominator->setMaximumWidth(EDenominator->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    SBDictionaryExchangeRate = Tool(this, "SBDictionaryExchangeRate", "...");
    SBSearchExchangeRate = Tool(this, "SBSearchExchangeRate", "NBP");
    LExchangeRateTableNo = Named(new QLabel(this), "LExchangeRateTableNo");
    EExchangeRateTableNo = Named(new QLineEdit(this), "EExchangeRateTableNo");
    SBClearExchangeRatesTableNo = Tool(this, "SBClearExchangeRatesTableNo", "X");

    BaseCurrencyFrame->OnChange = [this](TCurrencyFrame&) { CurrencyChanged(); };
    RecalcCurrencyFrame->OnChange = [this](TCurrencyFrame&) { CurrencyChanged(); };
    connect(CBRecalc, &QCheckBox::clicked, this, [this] {
        UpdateControls();
        Notify();
    });
    connect(SBRevertCurrencies, &QToolButton::clicked, this, [this] {
        // The rate stays: it is still the PLN price of the same foreign currency.
        const std::uint32_t base = BaseCurrencyFrame->CurrencyId();
        BaseCurrencyFrame->SetCurrencyId(RecalcCurrencyFrame->CurrencyId());
        RecalcCurrencyFrame->SetCurrencyId(base);
        UpdateControls();
    });
    connect(SBDictionaryExchangeRate, &QToolButton::clicked, this, [this] {
        if (IsRateNeeded() && ForeignCurrencyId(Choice()) != 0) {
            TakeDictionaryRate(false);
            Notify();
        }
    });
    connect(SBSearchExchangeRate, &QToolButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { LookUpRate(); }); });
    connect(SBClearExchangeRatesTableNo, &QToolButton::clicked, EExchangeRateTableNo, &QLineEdit::clear);
    for (QLineEdit* edit : {EExchangeRate, EDenominator}) {
        connect(edit, &QLineEdit::textEdited, this, [this] { Notify(); });
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(LCurrency, 0, 0);
    auto* currencies = new QHBoxLayout;
    currencies->addWidget(BaseCurrencyFrame);
    currencies->addWidget(CBRecalc);
    currencies->addWidget(RecalcCurrencyFrame);
    currencies->addWidget(SBRevertCurrencies);
    currencies->addStretch(1);
    grid->addLayout(currencies, 0, 1);
    grid->addWidget(LExchangeRate, 1, 0);
    auto* rate = new QHBoxLayout;
    rate->addWidget(EExchangeRate, 1);
    rate->addWidget(LColon);
    rate->addWidget(EDenominator);
    rate->addWidget(SBDictionaryExchangeRate);
    rate->addWidget(SBSearchExchangeRate);
    grid->addLayout(rate, 1, 1);
    grid->addWidget(LExchangeRateTableNo, 2, 0);
    auto* table = new QHBoxLayout;
    table->addWidget(EExchangeRateTableNo, 1);
    table->addWidget(SBClearExchangeRatesTableNo);
    grid->addLayout(table, 2, 1);
    grid->setColumnStretch(1, 1);
    OnShellLoaded(SelectionSection);
}

TCurrencyChoice TCurrencySelectionFrame::Choice() const
{
    return {.documentType = FDocument != nullptr ? FDocument->Header<"document_type">().GetValue() : 0,
            .baseCurrency = BaseCurrencyFrame->CurrencyId(),
            .recalcCurrency = RecalcCurrencyFrame->CurrencyId(),
            .recalc = CBRecalc->isChecked()};
}

bool TCurrencySelectionFrame::IsRateNeeded() const
{
    return Clientdictionaries::IsRateNeeded(BaseCurrencyFrame->CurrencyId(), RecalcCurrencyFrame->CurrencyId());
}

void TCurrencySelectionFrame::UpdateControls()
{
    const TCurrencyControls controls = CurrencyControlsFor(Choice());
    LCurrency->setEnabled(controls.baseCurrencyEnabled);
    BaseCurrencyFrame->setEnabled(controls.baseCurrencyEnabled);
    CBRecalc->setEnabled(controls.recalcEnabled);
    RecalcCurrencyFrame->setEnabled(controls.recalcCurrencyEnabled);
    SBRevertCurrencies->setEnabled(controls.revertEnabled);
    for (QWidget* rateControl :
         std::initializer_list<QWidget*>{LExchangeRate, EExchangeRate, LColon, EDenominator, SBDictionaryExchangeRate,
                                         LExchangeRateTableNo, EExchangeRateTableNo, SBClearExchangeRatesTableNo}) {
        rateControl->setVisible(controls.rateVisible);
    }
    SBSearchExchangeRate->setVisible(controls.rateVisible && static_cast<bool>(ExchangeRateLookup()));
}

void TCurrencySelectionFrame::LoadFromDocument()
{
    if (FDocument == nullptr) {
        return;
    }
    {
        TFilling filling(FUpdating);
        BaseCurrencyFrame->SetCurrencyId(FDocument->Header<"base_currency">().GetValue());
        RecalcCurrencyFrame->SetCurrencyId(FDocument->Header<"recalc_currency">().GetValue());
        CBRecalc->setChecked(FDocument->Header<"recalc_between_currencies">().GetValue());
        EDenominator->setText(QString::number(FDocument->Header<"denominator">().GetValue()));
        EExchangeRate->setText(RateText(FDocument->Header<"exchange_rate">().GetValue()));
        FExchangeRateDate = FDocument->Header<"exchange_rate_date">().GetValue();
        EExchangeRateTableNo->setText(
            Velmocommons::ToQString(FDocument->Header<"exchange_rate_table_no">().GetValue()));
    }
    UpdateControls();
}

bool TCurrencySelectionFrame::SaveToDocument()
{
    if (FDocument == nullptr) {
        return false;
    }
    if (CBRecalc->isChecked() && BaseCurrencyFrame->CurrencyId() == HomeCurrencyId &&
        RecalcCurrencyFrame->CurrencyId() == HomeCurrencyId) {
        CBRecalc->setChecked(false);
        UpdateControls();
    }
    const std::optional<TTypedRate> rate = ReadTypedRate(Choice(), Velmocommons::ToStdString(EExchangeRate->text()),
                                                         Velmocommons::ToStdString(EDenominator->text()));
    if (!rate) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(SelectionSection, "ErrorInvalidRate"));
        EExchangeRate->setFocus();
        EExchangeRate->selectAll();
        return false;
    }
    FDocument->Header<"base_currency">().SetValue(BaseCurrencyFrame->CurrencyId());
    FDocument->Header<"recalc_currency">().SetValue(RecalcCurrencyFrame->CurrencyId());
    FDocument->Header<"recalc_between_currencies">().SetValue(CBRecalc->isChecked());
    FDocument->Header<"denominator">().SetValue(rate->denominator);
    FDocument->Header<"exchange_rate">().SetValue(rate->rate);
    FDocument->Header<"exchange_rate_date">().SetValue(FExchangeRateDate);
    FDocument->Header<"exchange_rate_table_no">().SetValue(
        Velmocommons::ToStdString(EExchangeRateTableNo->text().trimmed()));
    return true;
}

void TCurrencySelectionFrame::OnShellLoaded(const char* section)
{
    for (QWidget* control : std::initializer_list<QWidget*>{LCurrency, CBRecalc, LExchangeRate, LExchangeRateTableNo}) {
        const QString text =
            Velmocommons::ToQString(Velmocommons::GTL_LngStr(section, Velmocommons::ToStdString(control->objectName())));
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
        } else {
            static_cast<QCheckBox*>(control)->setText(text);
        }
    }
}

void TCurrencySelectionFrame::CurrencyChanged()
{
    UpdateControls();
    if (IsRateNeeded() && ForeignCurrencyId(Choice()) != 0) {
        TakeDictionaryRate(true);
    }
    Notify();
}

void TCurrencySelectionFrame::TakeDictionaryRate(bool withTableNumber)
{
    const Gxdataspace::TCurrency* currency = Gxdataspace::Currencies().FindById(ForeignCurrencyId(Choice()));
    if (currency == nullptr) {
        return;
    }
    TFilling filling(FUpdating);
    EDenominator->setText(QString::number(currency->Prop<"denominator">().GetValue()));
    EExchangeRate->setText(RateText(currency->Prop<"current_rate">().GetValue()));
    FExchangeRateDate = currency->Prop<"rate_date">().GetValue();
    EExchangeRateTableNo->setText(
        withTableNumber ? Velmocommons::ToQString(currency->Prop<"current_table_no">().GetValue()) : QString());
}

void TCurrencySelectionFrame::LookUpRate()
{
    const std::uint32_t foreign = ForeignCurrencyId(Choice());
    if (foreign == 0 || !ExchangeRateLookup()) {
        return;
    }
    const TExchangeRate shown{foreign, FExchangeRateDate,
                              RateFromEditText(Velmocommons::ToStdString(EExchangeRate->text())).value_or(0),
                              Velmocommons::ToStdString(EExchangeRateTableNo->text().trimmed())};
    if (const std::optional<TExchangeRate> taken = ExchangeRateLookup()(*this, shown)) {
        TFilling filling(FUpdating);
        FExchangeRateDate = taken->date;
        EExchangeRate->setText(RateText(taken->rate));
        EExchangeRateTableNo->setText(Velmocommons::ToQString(taken->tableNo));
    }
    Notify();
}

void TCurrencySelectionFrame::Notify()
{
    if (!FUpdating && OnChange) {
        OnChange(*this);
    }
}

} // namespace Clientdictionaries
