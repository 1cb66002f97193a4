/*
 * Shows the seller's data in a widget and reads them back, for a document's issuer or for the
 * company settings. Both ways pass through TSellerData: a load prepares the choices, sets the
 * controls, shows the accounts and updates the buttons, while a save runs GetData through
 * ApplySellerData. Accounts are shown here but not saved; requests to edit or clear them, like the
 * details and custom field dialogs, go to the host through callbacks.
 */
#include "client/dictionaries/seller/SellerFrame.h"

#include "client/dictionaries/accounts/BankAccountSelectFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/seller/PartyCaptions.h"
#include "client/dictionaries/seller/TaxpayerStatusFrame.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/parties/Customer.h"
#include "ui_SellerFrame.h" // made by uic from SellerFrame.ui

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Clientdictionaries {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

std::int32_t SelectedCountry(const Velmocommons::TDictionaryComboFrm& frame)
{
    return static_cast<std::int32_t>(frame.GetSelectedId());
}

// A negative id selects as 0, no country, the same rule ApplySellerData follows when it writes the
// issuer record.
std::uint32_t CountryId(std::int32_t country)
{
    return country < 0 ? 0 : static_cast<std::uint32_t>(country);
}

} // namespace

TSellerFrame::TSellerFrame(QWidget* parent) : QWidget(parent), FUi(std::make_unique<Ui::TSellerFrame>())
{
    FUi->setupUi(this);
    // Three lines of an address.
    for (QPlainTextEdit* memo : {FUi->MAddress, FUi->MCorrespondenceAddress}) {
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 12);
    }
    // Given the focus, the frame hands it to its first field rather than keeping a stop of its own.
    setFocusProxy(FUi->EName);

    FUi->BankAccountSelectFrame->OnEdit = [this](TBankAccountSelectFrame&) {
        // The callbacks are looked up when the user acts, so the host can set them after
        // construction, and one left empty makes the action do nothing.
        if (OnBankAccountsEdit) {
            OnBankAccountsEdit(*this);
        }
    };
    FUi->BankAccountSelectFrame->OnDelete = [this](TBankAccountSelectFrame&) {
        if (OnBankAccountsClear) {
            OnBankAccountsClear(*this);
        }
    };
    connect(FUi->BActualIssuers, &QPushButton::clicked, this, [this] {
        if (OnDetails) {
            OnDetails(*this);
        }
    });
    connect(FUi->BCustomFields, &QPushButton::clicked, this, [this] {
        if (OnCustomFields) {
            OnCustomFields(*this);
        }
    });

    // The countries, the status and the accounts are frames: their own fields take the steps.
    Velmocommons::ChainTabOrder({FUi->EName, FUi->MAddress, &FUi->Country1Frame->CBDictionary(),
                                 FUi->MCorrespondenceAddress,
                                 &FUi->CorrespondenceCountryFrame->CBDictionary(), FUi->ENIP, FUi->EEori,
                                 FUi->EKrs, FUi->ERegon, FUi->EBdo, FUi->EGln, FUi->EPhone, FUi->EFax,
                                 FUi->EEmail, FUi->EWebsite, &FUi->TaxpayerStatusFrame->CBDictionary(),
                                 FUi->BankAccountSelectFrame, FUi->BActualIssuers, FUi->BCustomFields});
    // The host cannot have set its callbacks yet, so both buttons start hidden. They appear at the
    // next SetButtonSwitches or load after the callbacks are set.
    UpdateButtons();
    // Default captions; a host with a section of its own calls this again with that name.
    OnShellLoaded("SUBJECTFRAME");
}

// Defined here because FUi's unique_ptr needs the complete Ui::TSellerFrame to delete it, and only
// this file includes the generated header.
TSellerFrame::~TSellerFrame() = default;

void TSellerFrame::SetButtonSwitches(bool details, bool customFields)
{
    FDetailsEnabled = details;
    FCustomFieldsEnabled = customFields;
    UpdateButtons();
}

// Two separate conditions: the switches say whether the document allows a dialog, the callbacks
// whether the host has one. With OnDetails set and details off, the button is visible but greyed.
// Setting a callback does not run this by itself.
void TSellerFrame::UpdateButtons()
{
    FUi->BActualIssuers->setEnabled(FDetailsEnabled);
    FUi->BCustomFields->setEnabled(FCustomFieldsEnabled);
    // A host that has no dialog for them does not offer them.
    FUi->BActualIssuers->setVisible(static_cast<bool>(OnDetails));
    FUi->BCustomFields->setVisible(static_cast<bool>(OnCustomFields));
}

// Returns the texts as typed, with outer spaces; they are trimmed only in ApplySellerData.
// Comparing this result with stored data can therefore show a difference that saving would remove.
TSellerData TSellerFrame::GetData() const
{
    TSellerData values;
    values.name = ToStdString(FUi->EName->text());
    values.address = ToStdString(FUi->MAddress->toPlainText());
    values.country = SelectedCountry(*FUi->Country1Frame);
    values.correspondenceAddress = ToStdString(FUi->MCorrespondenceAddress->toPlainText());
    values.correspondenceCountry = SelectedCountry(*FUi->CorrespondenceCountryFrame);
    values.nip = ToStdString(FUi->ENIP->text());
    values.eori = ToStdString(FUi->EEori->text());
    values.krs = ToStdString(FUi->EKrs->text());
    values.regon = ToStdString(FUi->ERegon->text());
    values.bdo = ToStdString(FUi->EBdo->text());
    values.phone = ToStdString(FUi->EPhone->text());
    values.fax = ToStdString(FUi->EFax->text());
    values.email = ToStdString(FUi->EEmail->text());
    values.website = ToStdString(FUi->EWebsite->text());
    values.taxpayerStatus = FUi->TaxpayerStatusFrame->GetSelectedValue();
    values.gln = ToStdString(FUi->EGln->text());
    return values;
}

// Selecting by id or value needs the choices in place, so both load methods call PrepareChoices
// first. A member added to TSellerData needs a line here and one in GetData: if only GetData
// lacked it, each save would write its default over the stored value.
void TSellerFrame::SetData(const TSellerData& values)
{
    FUi->EName->setText(ToQString(values.name));
    FUi->MAddress->setPlainText(ToQString(values.address));
    FUi->Country1Frame->SelectById(CountryId(values.country));
    FUi->MCorrespondenceAddress->setPlainText(ToQString(values.correspondenceAddress));
    FUi->CorrespondenceCountryFrame->SelectById(CountryId(values.correspondenceCountry));
    FUi->ENIP->setText(ToQString(values.nip));
    FUi->EEori->setText(ToQString(values.eori));
    FUi->EKrs->setText(ToQString(values.krs));
    FUi->ERegon->setText(ToQString(values.regon));
    FUi->EBdo->setText(ToQString(values.bdo));
    FUi->EPhone->setText(ToQString(values.phone));
    FUi->EFax->setText(ToQString(values.fax));
    FUi->EEmail->setText(ToQString(values.email));
    FUi->EWebsite->setText(ToQString(values.website));
    FUi->TaxpayerStatusFrame->SelectValue(values.taxpayerStatus);
    FUi->EGln->setText(ToQString(values.gln));
}

void TSellerFrame::ShowBankAccounts(const Gxdataspace::TBankAccountsList& accounts, bool preferDefault)
{
    FUi->BankAccountSelectFrame->ShowAccounts(accounts, preferDefault);
}

// Loads from the issuer record directly. The order matters: choices, then the data that select
// among them, then accounts.
void TSellerFrame::CustomerToControls(const Gxdataspace::TCustomer& customer)
{
    PrepareChoices();
    SetData(SellerDataOf(customer));
    if (const Gxdataspace::TBankAccountsList* accounts = customer.GetBankAccounts()) {
        ShowBankAccounts(*accounts, false);
    }
    UpdateButtons();
}

// Writes the texts, countries and taxpayer status only; the customer's accounts and custom fields
// are not touched.
void TSellerFrame::ControlsToCustomer(Gxdataspace::TCustomer& customer) const
{
    ApplySellerData(GetData(), customer);
}

void TSellerFrame::SettingsToControls(const Companysettings::TMySettings& settings)
{
    PrepareChoices();
    SetData(SellerDataOf(settings));
    // The settings hold account templates rather than an issuer's account list, so the account
    // frame is filled through its other method.
    FUi->BankAccountSelectFrame->ShowTemplates(settings.BankAccountTemplates());
    UpdateButtons();
}

void TSellerFrame::ControlsToSettings(Companysettings::TMySettings& settings) const
{
    ApplySellerData(GetData(), settings);
}

// Each widget's object name from the form is its translation key, so renaming a label in
// SellerFrame.ui also changes the text it looks up. A new label has to be added to these lists to
// be translated.
void TSellerFrame::OnShellLoaded(const char* section)
{
    // GLN has no key of its own: its label keeps the form's text.
    ShowSectionCaptions<QLabel>(section,
                                {FUi->LName, FUi->LAddress, FUi->LCorrespondenceAddress, FUi->LNIP,
                                 FUi->LEori, FUi->LKrs, FUi->LRegon, FUi->LBdo, FUi->LPhone, FUi->LFax,
                                 FUi->LEmail, FUi->LWWW, FUi->LTaxpayerStatus, FUi->LAccounts});
    ShowSectionCaptions<QPushButton>(section, {FUi->BActualIssuers, FUi->BCustomFields});
    // The status choices are texts inside a child frame, which the caption lists above do not
    // reach.
    FUi->TaxpayerStatusFrame->Retranslate();
}

void TSellerFrame::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The focus proxy already redirects setFocus calls; this passes on any focus event that still
    // reaches the frame itself.
    FUi->EName->setFocus();
}

// Runs before SetData on every load, so both country boxes and the status box have their entries
// before one is selected.
void TSellerFrame::PrepareChoices()
{
    for (TCountryFrame* frame : {FUi->Country1Frame, FUi->CorrespondenceCountryFrame}) {
        frame->LoadCountries();
    }
    FUi->TaxpayerStatusFrame->Retranslate();
}

} // namespace Clientdictionaries
