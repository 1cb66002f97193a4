/*
 * Moves the values of a JPK_FA run between the controls and one TJpkFaParameters value. Each user
 * change takes the same path: Parameters reads the controls into a fresh value, a rule function
 * alters it, and Show writes the whole value back, so handlers set no single control themselves.
 * FUpdating is true while Show writes, and the format and scope handlers return at once during
 * that time. The constructor must create the date and currency frames and fill the office list
 * before its first Show, which uses them all. Next closes the window as accepted only when the
 * check returns no refusal.
 */
#include "client/jpk/windows/NewJpkFaWnd.h"

#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/PageTurnKeys.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/jpk/rules/JpkTaxOffices.h"
#include "client/jpk/windows/JpkWindowText.h"
#include "shared/foundation/dates/DateUtils.h"
#include "ui_NewJpkFaWnd.h" // made by uic from NewJpkFaWnd.ui

#include <QLineEdit>

#include <vector>

namespace Clientjpk {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

namespace {

// The taxpayer's edits and their fields, in the page's order.
struct TTaxpayerEdit
{
    // Pointers to members let one table serve both directions: Parameters reads Edit into Field,
    // and Show writes Field back into Edit. An edit without a row here would be neither read nor
    // shown.
    QLineEdit* Ui::TNewJpkFaWnd::*Edit;
    std::string TJpkTaxpayer::*Field;
};

using U = Ui::TNewJpkFaWnd;
using T = TJpkTaxpayer;
const TTaxpayerEdit TaxpayerEdits[] = {
    {&U::EFullName, &T::FullName}, {&U::ENIP, &T::Nip},         {&U::EREGON, &T::Regon},  {&U::EVoivodship, &T::Voivodship},
    {&U::ECounty, &T::County},     {&U::ECommune, &T::Commune}, {&U::EStreet, &T::Street}, {&U::EHouse, &T::House},
    {&U::EFlat, &T::Flat},         {&U::ECity, &T::City},       {&U::EZip, &T::Zip},       {&U::EPost, &T::Post},
};

// The polish texts of the refusals.
const char* RefusalText(std::string_view key)
{
    if (key == "ErrorNoDocumentTypes")
        return "Nie wybrano żadnego rodzaju dokumentów.";
    if (key == "ErrorInconsistentDates")
        return "Wybrano nielogiczny zakres dat.";
    if (key == "ErrorInvalidNip")
        return "NIP podatnika nie jest prawidłowym numerem NIP.";
    // Every key not matched above ends here, so a new refusal with a meaning of its own needs its
    // own branch, or its Polish fallback will speak of the mandatory fields.
    return "Niektóre obowiązkowe pola opisujące podatnika nie zostały wypełnione.";
}

} // namespace

TNewJpkFaWnd::TNewJpkFaWnd(QWidget* parent)
    : TBaseForm("NewJpkFaWnd", parent), FUi(std::make_unique<Ui::TNewJpkFaWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The date frames are made in code and get a parent, so Qt deletes them with the window and
    // the raw pointers need no delete.
    FBeginDate = new Velmocommons::TTDateFrame(FUi->GBPeriod);
    FBeginDate->setObjectName(QStringLiteral("BeginDateFrame"));
    FUi->BeginDateLayout->addWidget(FBeginDate);
    // The buddy is the frame's inner field, not the frame, so a shortcut in the label leads
    // straight to the place where the date is typed.
    FUi->LBegin->setBuddy(&FBeginDate->Field());
    FEndDate = new Velmocommons::TTDateFrame(FUi->GBPeriod);
    FEndDate->setObjectName(QStringLiteral("EndDateFrame"));
    FUi->EndDateLayout->addWidget(FEndDate);
    FUi->LEnd->setBuddy(&FEndDate->Field());
    FBeginDate->SetEditable(true);
    FEndDate->SetEditable(true);
    // The selection window comes first because the currency frame is given a reference to it.
    FCurrencies = new Clientdictionaries::TCurrencySelectWnd(this);
    FCurrency = new Clientdictionaries::TCurrencyFrame(*FCurrencies, FUi->GBCurrencies);
    FCurrency->setObjectName(QStringLiteral("CurrencyFrame"));
    FUi->CurrencyLayout->addWidget(FCurrency);
    // The text is for the reader and the item data holds the office code. Reading and selecting go
    // by the code, so the order of the offices doesn't matter.
    for (const TJpkTaxOffice& office : JpkTaxOffices())
        FUi->JpkTaxOfficeFrame->addItem(ToQString(JpkTaxOfficeText(office)), ToQString(office.Code));
    // The whole order, pair by pair: moving a field after the pages' widget would put it after
    // every field the pages hold, and Tab would then skip all from the date type on.
    const std::vector<QWidget*> order{&FBeginDate->Field(), &FEndDate->Field(), FUi->CBDateType,  FUi->CBVat,
                                      FUi->CBVatMp,         FUi->CBCrt,         FUi->CBMargin,    FUi->JpkTaxOfficeFrame,
                                      FUi->CBFormat,        FUi->RBPLNOnly,     FUi->RBCurrency,  &FCurrency->Field(),
                                      FUi->RBAnyCurrency,   FUi->EFullName,     FUi->ENIP,        FUi->EREGON,
                                      FUi->EVoivodship,     FUi->ECounty,       FUi->ECommune,    FUi->EStreet,
                                      FUi->EHouse,          FUi->EFlat,         FUi->ECity,       FUi->EZip,
                                      FUi->EPost,           FUi->BNext,         FUi->BCancel};
    // Starts at 1 because each step links a widget to the one before it: the 27 widgets give 26
    // pairs, the last being BNext to BCancel.
    for (std::size_t next = 1; next < order.size(); ++next)
        setTabOrder(order[next - 1], order[next]);
    Velmocommons::TurnPagesByKeys(*FUi->PageControl);
    ShowError = [](const std::string& text) { Velmocommons::ErrorMsg(text); };
    // The signals activated and clicked come from the user's action only, not from setCurrentIndex
    // or setChecked, so Show doesn't set off these handlers by writing the controls.
    connect(FUi->CBFormat, &QComboBox::activated, this, &TNewJpkFaWnd::FormatActivated);
    for (QRadioButton* scope : {FUi->RBPLNOnly, FUi->RBCurrency, FUi->RBAnyCurrency})
        connect(scope, &QRadioButton::clicked, this, &TNewJpkFaWnd::ScopeClicked);
    connect(FUi->BNext, &QPushButton::clicked, this, &TNewJpkFaWnd::Next);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Show(InitialJpkFaParameters(Velmocommons::Now()));
    Velmocommons::GTL_UpdateMe(*this);
}

TNewJpkFaWnd::~TNewJpkFaWnd() = default;

TJpkFaParameters TNewJpkFaWnd::Parameters() const
{
    TJpkFaParameters parameters;
    parameters.BeginDate = FBeginDate->GetDate();
    parameters.EndDate = FEndDate->GetDate();
    parameters.DateTypeIndex = FUi->CBDateType->currentIndex();
    parameters.Vat = FUi->CBVat->isChecked();
    parameters.VatMp = FUi->CBVatMp->isChecked();
    parameters.Correction = FUi->CBCrt->isChecked();
    parameters.Margin = FUi->CBMargin->isChecked();
    // With no office selected, currentData is an invalid variant and the code comes out empty.
    parameters.TaxOfficeCode = ToStdString(FUi->JpkTaxOfficeFrame->currentData().toString());
    parameters.FormatIndex = FUi->CBFormat->currentIndex();
    // PlnOnly is also the answer when none of the three buttons is checked.
    parameters.Scope = FUi->RBCurrency->isChecked()      ? TCurrencyScope::OneCurrency
                       : FUi->RBAnyCurrency->isChecked() ? TCurrencyScope::AnyCurrency
                                                         : TCurrencyScope::PlnOnly;
    parameters.CurrencyId = FCurrency->CurrencyId();
    parameters.CurrencyCode = ToStdString(FCurrency->IsoCode());
    for (const TTaxpayerEdit& edit : TaxpayerEdits)
        parameters.Taxpayer.*edit.Field = ToStdString(((*FUi).*edit.Edit)->text());
    return parameters;
}

// Writes the whole value, then the enabled states that follow from it. Format and scope are taken
// from the value passed in, not from the controls, which may be only half updated at that point.
void TNewJpkFaWnd::Show(const TJpkFaParameters& parameters)
{
    FUpdating = true;
    FBeginDate->SetDate(parameters.BeginDate);
    FEndDate->SetDate(parameters.EndDate);
    FUi->CBDateType->setCurrentIndex(parameters.DateTypeIndex);
    FUi->CBVat->setChecked(parameters.Vat);
    FUi->CBVatMp->setChecked(parameters.VatMp);
    FUi->CBCrt->setChecked(parameters.Correction);
    FUi->CBMargin->setChecked(parameters.Margin);
    // An office code that isn't in the list makes findData return -1, which leaves the box with no
    // selection.
    FUi->JpkTaxOfficeFrame->setCurrentIndex(FUi->JpkTaxOfficeFrame->findData(ToQString(parameters.TaxOfficeCode)));
    // The index comes from JpkFaFormat, not straight from FormatIndex, so the box shows the format
    // the rules work with.
    FUi->CBFormat->setCurrentIndex(JpkFaFormat(parameters));
    FUi->RBPLNOnly->setChecked(parameters.Scope == TCurrencyScope::PlnOnly);
    FUi->RBCurrency->setChecked(parameters.Scope == TCurrencyScope::OneCurrency);
    FUi->RBAnyCurrency->setChecked(parameters.Scope == TCurrencyScope::AnyCurrency);
    // The frame is set only when the id differs, so an unchanged currency isn't chosen again on
    // each Show.
    if (parameters.CurrencyId != FCurrency->CurrencyId())
        FCurrency->SetCurrencyId(parameters.CurrencyId);
    for (const TTaxpayerEdit& edit : TaxpayerEdits)
        ((*FUi).*edit.Edit)->setText(ToQString(parameters.Taxpayer.*edit.Field));
    UpdateControls(parameters);
    FUpdating = false;
}

void TNewJpkFaWnd::UpdateControls(const TJpkFaParameters& parameters)
{
    FCurrency->setEnabled(CurrencyChoiceEnabled(parameters.Scope));
    FUi->RBAnyCurrency->setEnabled(AnyCurrencyAllowed(JpkFaFormat(parameters)));
}

void TNewJpkFaWnd::LoadFromSettings(const Companysettings::TMySettings& settings)
{
    // Starts from the current controls, so whatever the settings don't set keeps its value.
    TJpkFaParameters parameters = Parameters();
    LoadJpkFaSettings(parameters, settings);
    Show(parameters);
}

bool TNewJpkFaWnd::ShowModal()
{
    TJpkFaParameters parameters = Parameters();
    ResetJpkFaParametersOnShow(parameters);
    Show(parameters);
    // The window is kept between runs and would otherwise open on the page where it was last left.
    FUi->PageControl->setCurrentWidget(FUi->TSGeneral);
    FBeginDate->Field().setFocus();
    return exec() == Accepted;
}

void TNewJpkFaWnd::FormatActivated(int index)
{
    if (FUpdating)
        return;
    // The box already holds the new index here. The rule is still called, since choosing a format
    // can also change the currency scope, and Show then brings all controls in line.
    TJpkFaParameters parameters = Parameters();
    ChooseJpkFaFormat(parameters, index);
    Show(parameters);
}

void TNewJpkFaWnd::ScopeClicked()
{
    if (FUpdating)
        return;
    TJpkFaParameters parameters = Parameters();
    // The clicked button is already checked, so Parameters has read the new scope. Passing it to
    // the rule applies whatever else depends on that choice.
    ChooseCurrencyScope(parameters, parameters.Scope);
    Show(parameters);
}

void TNewJpkFaWnd::Next()
{
    const auto refusal = CheckJpkFaNext(Parameters());
    if (!refusal) {
        accept();
        return;
    }
    // The message comes first, then the page is turned and the focus set last, so the field to be
    // corrected is visible when it gets the keyboard. A refusal with another Focus value only
    // turns the page.
    ShowError(ToStdString(JpkText("NEWJPKFAWND", refusal->MessageKey, RefusalText(refusal->MessageKey))));
    FUi->PageControl->setCurrentWidget(refusal->Page == TJpkFaPage::General ? FUi->TSGeneral : FUi->TSCompany);
    if (refusal->Focus == TJpkFaFocus::Vat)
        FUi->CBVat->setFocus();
    else if (refusal->Focus == TJpkFaFocus::BeginDate)
        FBeginDate->Field().setFocus();
    else if (refusal->Focus == TJpkFaFocus::Nip)
        FUi->ENIP->setFocus();
}

} // namespace Clientjpk
