#include "client/dictionaries/currencies/CurrencyWnd.h"

#include "client/dictionaries/currencies/CurrencyRules.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/frames/DateFrame.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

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

std::string Trimmed(const QLineEdit* edit)
{
    return Velmocommons::ToStdString(edit->text().trimmed());
}

// Read-only edits take the button face, as fixed values do everywhere in the program.
void SetReadOnlyLook(QLineEdit* edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base,
                     edit->style()->standardPalette().color(readOnly ? QPalette::Button : QPalette::Base));
    edit->setPalette(palette);
}

QLineEdit* Edit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(255);
    return edit;
}

QGroupBox* Group(QWidget* parent, const char* name)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

} // namespace

TCurrencyWnd::TCurrencyWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWndEx("CurrencyWnd", connection, parent)
{
    setObjectName(QStringLiteral("CurrencyWnd"));
    FObjectType = Gxdataspace::TCurrency::TypeId;
    FDismissOnUpdate = true;

    const auto row = [this](QFormLayout* form, const char* key, QWidget* field) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(key));
        label->setBuddy(field);
        form->addRow(label, field);
        FLabels.emplace_back(label, key);
    };

    GBGeneral = Group(this, "GBGeneral");
    ENamePL = Edit(GBGeneral, "ENamePL");
    ENameEN = Edit(GBGeneral, "ENameEN");
    EISO = Edit(GBGeneral, "EISO");
    SetReadOnlyLook(EISO, true);
    ESign = Edit(GBGeneral, "ESign");
    auto* general = new QFormLayout(GBGeneral);
    row(general, "LNamePL", ENamePL);
    row(general, "LNameEN", ENameEN);
    row(general, "LISO", EISO);
    row(general, "LSign", ESign);

    GBGrammar = Group(this, "GBGrammar");
    ENamePLPlural24 = Edit(GBGrammar, "ENamePLPlural24");
    ENamePLPlural59 = Edit(GBGrammar, "ENamePLPlural59");
    auto* grammar = new QFormLayout(GBGrammar);
    row(grammar, "LNamePLPlural24", ENamePLPlural24);
    row(grammar, "LNamePLPlural59", ENamePLPlural59);

    GBExchangeRate = Group(this, "GBExchangeRate");
    EDenominator = Edit(GBExchangeRate, "EDenominator");
    SetReadOnlyLook(EDenominator, true);
    ECurrentRate = Edit(GBExchangeRate, "ECurrentRate");
    RateDateFrame = new Velmocommons::TTDateFrame(GBExchangeRate);
    RateDateFrame->setObjectName(QStringLiteral("RateDateFrame"));
    RateDateFrame->SetEditable(true);
    EExchangeRateTableNo = Edit(GBExchangeRate, "EExchangeRateTableNo");
    SBClearExchangeRatesTableNo = new QToolButton(GBExchangeRate);
    SBClearExchangeRatesTableNo->setObjectName(QStringLiteral("SBClearExchangeRatesTableNo"));
    SBClearExchangeRatesTableNo->setText(QStringLiteral("X"));
    connect(SBClearExchangeRatesTableNo, &QToolButton::clicked, EExchangeRateTableNo, &QLineEdit::clear);
    auto* tableNo = new QHBoxLayout;
    tableNo->setContentsMargins(0, 0, 0, 0);
    tableNo->addWidget(EExchangeRateTableNo, 1);
    tableNo->addWidget(SBClearExchangeRatesTableNo);
    auto* tableNoField = new QWidget(GBExchangeRate);
    tableNoField->setLayout(tableNo);
    auto* rate = new QFormLayout(GBExchangeRate);
    row(rate, "LDenominator", EDenominator);
    row(rate, "LCurrentRate", ECurrentRate);
    row(rate, "LRateDate", RateDateFrame);
    row(rate, "LExchangeRateTableNo", tableNoField);
    FLabels.back().first->setBuddy(EExchangeRateTableNo);

    Body().addWidget(GBGeneral);
    Body().addWidget(GBGrammar);
    Body().addWidget(GBExchangeRate);
    Body().addStretch(1);
    setTabOrder(ENamePL, ENameEN);
    setTabOrder(ENameEN, ESign);
    setTabOrder(ESign, ENamePLPlural24);
    setTabOrder(ENamePLPlural24, ENamePLPlural59);
    setTabOrder(ENamePLPlural59, ECurrentRate);
    setTabOrder(ECurrentRate, &RateDateFrame->EDate());
    setTabOrder(&RateDateFrame->EDate(), EExchangeRateTableNo);
    setTabOrder(EExchangeRateTableNo, BSave);
    setTabOrder(BSave, BCancel);
    setMinimumWidth(440);
    OnShellLoaded();
}

void TCurrencyWnd::OnShellLoaded()
{
    FCaption = EditorText("CurrencyWnd");
    for (const auto& [label, key] : FLabels) {
        label->setText(EditorText(key));
    }
    GBGeneral->setTitle(EditorText("GBGeneral"));
    GBGrammar->setTitle(EditorText("GBGrammar"));
    GBExchangeRate->setTitle(EditorText("GBExchangeRate"));
    TObjectBaseWndEx::OnShellLoaded();
}

void TCurrencyWnd::ObjectToControls(bool firstTime)
{
    if (firstTime) {
        FCurrency = dynamic_cast<Gxdataspace::TCurrency*>(FObject);
    }
    if (FCurrency == nullptr) {
        return;
    }
    const auto text = [](const Datacore::TVarcharProperty& property) {
        return Velmocommons::ToQString(property.GetValue());
    };
    ENamePL->setText(text(FCurrency->Prop<"name_pl">()));
    ENamePLPlural24->setText(text(FCurrency->Prop<"name_pl_plural_24">()));
    ENamePLPlural59->setText(text(FCurrency->Prop<"name_pl_plural_59">()));
    ENameEN->setText(text(FCurrency->Prop<"name_en">()));
    EISO->setText(text(FCurrency->Prop<"iso">()));
    ESign->setText(text(FCurrency->Prop<"sign">()));
    EExchangeRateTableNo->setText(text(FCurrency->Prop<"current_table_no">()));
    ECurrentRate->setText(Velmocommons::ToQString(RateToEditText(
        FCurrency->Prop<"current_rate">().GetValue(), Velmocommons::UserFormatSettings().decimalSeparator)));
    EDenominator->setText(QString::number(FCurrency->Prop<"denominator">().GetValue()));
    RateDateFrame->SetDate(FCurrency->Prop<"rate_date">().GetValue());
    UpdateHomeCurrencyControls();
}

void TCurrencyWnd::UpdateHomeCurrencyControls()
{
    const bool home = FCurrency != nullptr && FCurrency->GetId() == HomeCurrencyId;
    for (QLineEdit* edit :
         {ENamePL, ENamePLPlural24, ENamePLPlural59, ENameEN, ESign, EExchangeRateTableNo}) {
        SetReadOnlyLook(edit, home);
    }
    SBClearExchangeRatesTableNo->setEnabled(!home);
    GBExchangeRate->setVisible(!home);
}

bool TCurrencyWnd::ApplyControls(bool validate)
{
    if (FCurrency == nullptr) {
        return false;
    }
    const std::optional<double> rate = RateFromEditText(Velmocommons::ToStdString(ECurrentRate->text()));
    const bool home = FCurrency->GetId() == HomeCurrencyId;
    if (validate && !home &&
        (!rate.has_value() || !IsUsableRate(*rate, FCurrency->Prop<"denominator">().GetValue()))) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(EditorSection, "ErrorInvalidRate"));
        ECurrentRate->setFocus();
        ECurrentRate->selectAll();
        return false;
    }
    FCurrency->Prop<"sign">().SetValue(Trimmed(ESign));
    if (rate.has_value()) {
        FCurrency->Prop<"current_rate">().SetValue(*rate);
    }
    FCurrency->Prop<"rate_date">().SetValue(RateDateFrame->GetDate());
    FCurrency->Prop<"current_table_no">().SetValue(Trimmed(EExchangeRateTableNo));
    FCurrency->Prop<"name_pl">().SetValue(Trimmed(ENamePL));
    FCurrency->Prop<"name_pl_plural_24">().SetValue(Trimmed(ENamePLPlural24));
    FCurrency->Prop<"name_pl_plural_59">().SetValue(Trimmed(ENamePLPlural59));
    FCurrency->Prop<"name_en">().SetValue(Trimmed(ENameEN));
    return true;
}

void TCurrencyWnd::BeforeUpdateObject()
{
    Datacore::TSmartColsRange columns;
    for (const unsigned column : SavedColumns) {
        columns.Include(column);
    }
    FObject->SetSaveColumns(columns);
}

void TCurrencyWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    (ENamePL->isReadOnly() ? static_cast<QWidget*>(BCancel) : ENamePL)->setFocus();
}

} // namespace Clientdictionaries
