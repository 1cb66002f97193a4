/*
 * Edits one currency through a list of bindings between the widgets and the object's properties.
 * The constructor builds the form and registers the bindings, ObjectToControls shows the object
 * through them, and ApplyControls checks the rate before it takes the values back. LookUpRate
 * fills only the widgets, so a looked-up rate passes the same check as a typed one. FCurrency
 * stays null until the first ObjectToControls finds a currency, and the methods that use it test
 * for that.
 */
#include "client/dictionaries/currencies/CurrencyWnd.h"

#include "ui_CurrencyWnd.h"

#include "client/dictionaries/currencies/CurrencyRules.h"
#include "client/dictionaries/currencies/ExchangeRateLookup.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <iterator>
#include <optional>

namespace Clientdictionaries {

namespace {

constexpr const char* EditorSection = "CURRENCYWND";
// sign, current_rate, rate_date, current_table_no, name_pl, name_en and the two plural forms.
constexpr unsigned SavedColumns[] = {Fieldnames::ColumnId<Gxdataspace::TCurrency, "sign">(),
                                     Fieldnames::ColumnId<Gxdataspace::TCurrency, "current_rate">(),
                                     Fieldnames::ColumnId<Gxdataspace::TCurrency, "rate_date">(),
                                     Fieldnames::ColumnId<Gxdataspace::TCurrency, "current_table_no">(),
                                     Fieldnames::ColumnId<Gxdataspace::TCurrency, "name_pl">(),
                                     Fieldnames::ColumnId<Gxdataspace::TCurrency, "name_en">(),
                                     Fieldnames::ColumnId<Gxdataspace::TCurrency, "name_pl_plural_24">(),
                                     Fieldnames::ColumnId<Gxdataspace::TCurrency, "name_pl_plural_59">()};

QString EditorText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(EditorSection, key));
}

// Read-only edits take the button face, as fixed values do everywhere in the program.
void SetReadOnlyLook(QLineEdit* edit, bool readOnly)
{
    // The colour comes from the style's standard palette, not from the edit's own, whose Base may
    // already hold the button colour. That is why a later call with false brings the normal face
    // back.
    edit->setReadOnly(readOnly);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base,
                     edit->style()->standardPalette().color(readOnly ? QPalette::Button : QPalette::Base));
    edit->setPalette(palette);
}

} // namespace

using Velmocommons::Prop;

TCurrencyWnd::TCurrencyWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWndEx("CurrencyWnd", connection, parent), FUi(std::make_unique<Ui::TCurrencyWnd>())
{
    setObjectName(QStringLiteral("CurrencyWnd"));
    FObjectType = Gxdataspace::TCurrency::TypeId;
    FDismissOnUpdate = true;
    auto* body = new QWidget(this);
    // The widgets exist only after setupUi, so the looks, connections, tab order and bindings
    // below have to follow it.
    FUi->setupUi(body);
    Body().addWidget(body);
    SetReadOnlyLook(FUi->EISO, true);
    SetReadOnlyLook(FUi->EDenominator, true);
    FUi->RateDateFrame->SetEditable(true);
    connect(FUi->SBClearExchangeRatesTableNo, &QToolButton::clicked, FUi->EExchangeRateTableNo, &QLineEdit::clear);
    connect(FUi->BNbp, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { LookUpRate(); }); });
    // EISO and EDenominator are left out of the chain because they stay read-only.
    Velmocommons::ChainTabOrder({FUi->ENamePL, FUi->ENameEN, FUi->ESign, FUi->ENamePLPlural24,
                                 FUi->ENamePLPlural59, FUi->ECurrentRate, &FUi->RateDateFrame->Field(),
                                 FUi->EExchangeRateTableNo, FUi->SBClearExchangeRatesTableNo, FUi->BNbp, BSave,
                                 BCancel});
    setMinimumWidth(440);
    BindFields();
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here because FUi's deleter needs the complete Ui::TCurrencyWnd, which the header only
// forward-declares.
TCurrencyWnd::~TCurrencyWnd() = default;

// The ISO code and the denominator are only shown; the rate is taken once ApplyControls checked it.
void TCurrencyWnd::BindFields()
{
    // Builds the show half of a binding. The inner lambda copies edit and text, since it is called
    // long after BindFields has returned; captured references would dangle.
    const auto shown = [](QLineEdit* edit, auto text) {
        return [edit, text](const Gxdataspace::TCurrency& currency) { edit->setText(text(currency)); };
    };
    // The take half for display-only fields: it leaves the object untouched, so the ISO code and
    // denominator cannot be changed from here.
    const auto nothing = [](Gxdataspace::TCurrency&) {};
    FBindings.Bind(FUi->ENamePL, Prop<"name_pl">);
    FBindings.Bind(FUi->ENameEN, Prop<"name_en">);
    FBindings.Bind(shown(FUi->EISO,
                         [](const Gxdataspace::TCurrency& c) { return Velmocommons::ToQString(c.Prop<"iso">().GetValue()); }),
                   nothing);
    FBindings.Bind(FUi->ESign, Prop<"sign">);
    FBindings.Bind(FUi->ENamePLPlural24, Prop<"name_pl_plural_24">);
    FBindings.Bind(FUi->ENamePLPlural59, Prop<"name_pl_plural_59">);
    FBindings.Bind(shown(FUi->EDenominator,
                         [](const Gxdataspace::TCurrency& c) { return QString::number(c.Prop<"denominator">().GetValue()); }),
                   nothing);
    FBindings.Bind(
        shown(FUi->ECurrentRate,
              [](const Gxdataspace::TCurrency& c) {
                  return Velmocommons::ToQString(RateToEditText(c.Prop<"current_rate">().GetValue(),
                                                                Velmocommons::UserFormatSettings().decimalSeparator));
              }),
        [this](Gxdataspace::TCurrency& currency) {
            // A text that does not read leaves the stored rate as it was. This matters when
            // ApplyControls runs without validation or for the home currency, where the rate was
            // not checked first.
            if (const std::optional<double> rate =
                    RateFromEditText(Velmocommons::ToStdString(FUi->ECurrentRate->text()))) {
                currency.Prop<"current_rate">().SetValue(*rate);
            }
        });
    FBindings.Bind([this](const Gxdataspace::TCurrency& c) { FUi->RateDateFrame->SetDate(c.Prop<"rate_date">().GetValue()); },
                   [this](Gxdataspace::TCurrency& c) { c.Prop<"rate_date">().SetValue(FUi->RateDateFrame->GetDate()); });
    FBindings.Bind(FUi->EExchangeRateTableNo, Prop<"current_table_no">);
}

void TCurrencyWnd::LookUpRate()
{
    // An unset lookup is an empty std::function, and calling one throws, so it is tested before
    // use.
    if (FCurrency == nullptr || !ExchangeRateLookup()) {
        return;
    }
    // The preset comes from the widgets, not from the object, so edits not yet saved reach the
    // rate window; an unreadable rate is passed as 0.
    const TExchangeRate shown{FCurrency->GetId(), FUi->RateDateFrame->GetDate(),
                              RateFromEditText(Velmocommons::ToStdString(FUi->ECurrentRate->text())).value_or(0),
                              Velmocommons::ToStdString(FUi->EExchangeRateTableNo->text().trimmed())};
    const std::optional<TExchangeRate> taken = ExchangeRateLookup()(*this, shown);
    if (!taken) {
        return;
    }
    // Only the widgets change here. The currency itself gets the values when ApplyControls takes
    // the bindings.
    FUi->RateDateFrame->SetDate(taken->date);
    FUi->ECurrentRate->setText(
        Velmocommons::ToQString(RateToEditText(taken->rate, Velmocommons::UserFormatSettings().decimalSeparator)));
    FUi->EExchangeRateTableNo->setText(Velmocommons::ToQString(taken->tableNo));
}

void TCurrencyWnd::OnShellLoaded()
{
    FCaption = EditorText("CurrencyWnd");
    TObjectBaseWndEx::OnShellLoaded();
}

void TCurrencyWnd::ObjectToControls(bool firstTime)
{
    // The cast is done once and later calls reuse the pointer. An object of another type gives
    // null, and the fields are then left unfilled.
    if (firstTime) {
        FCurrency = dynamic_cast<Gxdataspace::TCurrency*>(FObject);
    }
    if (FCurrency == nullptr) {
        return;
    }
    FBindings.Show(*FCurrency);
    UpdateHomeCurrencyControls();
}

void TCurrencyWnd::UpdateHomeCurrencyControls()
{
    const bool home = FCurrency != nullptr && FCurrency->GetId() == HomeCurrencyId;
    // The look is set in both directions on each call, so the result depends only on the current
    // object and not on what was shown before.
    for (QLineEdit* edit : {FUi->ENamePL, FUi->ENamePLPlural24, FUi->ENamePLPlural59, FUi->ENameEN, FUi->ESign,
                            FUi->EExchangeRateTableNo}) {
        SetReadOnlyLook(edit, home);
    }
    FUi->SBClearExchangeRatesTableNo->setEnabled(!home);
    FUi->GBExchangeRate->setVisible(!home);
    FUi->BNbp->setVisible(static_cast<bool>(ExchangeRateLookup()));
}

bool TCurrencyWnd::ApplyControls(bool validate)
{
    if (FCurrency == nullptr) {
        return false;
    }
    const std::optional<double> rate = RateFromEditText(Velmocommons::ToStdString(FUi->ECurrentRate->text()));
    const bool home = FCurrency->GetId() == HomeCurrencyId;
    // The home currency skips the check because its rate group is hidden and the user could not
    // correct the value. The denominator is read from the object, since its field is display-only.
    // has_value comes first so that an empty rate is never dereferenced.
    if (validate && !home &&
        (!rate.has_value() || !IsUsableRate(*rate, FCurrency->Prop<"denominator">().GetValue()))) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(EditorSection, "ErrorInvalidRate"));
        FUi->ECurrentRate->setFocus();
        FUi->ECurrentRate->selectAll();
        return false;
    }
    // Reached only after the check, so a refused rate leaves every property of the currency
    // unchanged, the names included.
    FBindings.Take(*FCurrency);
    return true;
}

// Must stay in step with BindFields: a newly bound editable property also needs its column in
// SavedColumns, or its change is not among the columns reported here.
std::vector<std::uint32_t> TCurrencyWnd::UpdatedColumns() const
{
    return {std::begin(SavedColumns), std::end(SavedColumns)};
}

// Focus goes to the Polish name, or to Cancel when UpdateHomeCurrencyControls has made that name
// read-only. The cast gives both branches of the conditional one common type.
void TCurrencyWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    (FUi->ENamePL->isReadOnly() ? static_cast<QWidget*>(BCancel) : FUi->ENamePL)->setFocus();
}

} // namespace Clientdictionaries
