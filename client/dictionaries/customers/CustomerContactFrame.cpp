/*
 * Moves a customer's contact data between the object and the controls, and checks the
 * correspondence address against its country. ObjectToControls fills the page and ControlsToObject
 * writes it back, both on the customer given to SetCustomer and both doing nothing without one.
 * Validate looks at the controls alone, so it can run before anything is written.
 */
#include "client/dictionaries/customers/CustomerContactFrame.h"

#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/parties/FormHelpers.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_CustomerContactFrame.h" // made by uic from CustomerContactFrame.ui

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Clientdictionaries {

TCustomerContactFrame::TCustomerContactFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TCustomerContactFrame>())
{
    FUi->setupUi(this);
    // Three lines of the font the frame is shown in.
    FUi->MCorrespondenceAddress->setFixedHeight(FUi->MCorrespondenceAddress->fontMetrics().lineSpacing() * 3 + 12);
}

// Defined here because the unique_ptr needs the complete Ui class, which only the generated header
// included above provides.
TCustomerContactFrame::~TCustomerContactFrame() = default;

// The callback is optional; without one the frame just stays on whatever page is shown.
void TCustomerContactFrame::RequestPage()
{
    if (FOnShowPage) {
        FOnShowPage(*this);
    }
}

void TCustomerContactFrame::ObjectToControls()
{
    if (FCustomer == nullptr) {
        return;
    }
    const Gxdataspace::TCustomer& customer = *FCustomer;
    // The countries are loaded before SelectById further down, which needs the entries to choose
    // from.
    FUi->CorrespondenceCountryFrame->LoadCountries();
    FUi->EPhone->setText(Velmocommons::ToQString(customer.Prop<"phone">().GetValue()));
    FUi->EFax->setText(Velmocommons::ToQString(customer.Prop<"fax">().GetValue()));
    FUi->EEmail->setText(Velmocommons::ToQString(customer.Prop<"email">().GetValue()));
    FUi->EWebsite->setText(Velmocommons::ToQString(customer.Prop<"website">().GetValue()));
    FUi->MCorrespondenceAddress->setPlainText(
        Velmocommons::ToQString(customer.Prop<"correspondence_address">().GetValue()));
    FUi->CorrespondenceCountryFrame->SelectById(customer.Prop<"correspondence_country">().GetValue());
    FUi->EGln->setText(Velmocommons::ToQString(customer.Prop<"gln">().GetValue()));
}

// Writes all the fields without comparing, so the controls must first have been filled from this
// same customer, or its data is replaced by what they held before.
void TCustomerContactFrame::ControlsToObject()
{
    if (FCustomer == nullptr) {
        return;
    }
    Gxdataspace::TCustomer& customer = *FCustomer;
    customer.Prop<"phone">().SetValue(TrimmedText(FUi->EPhone->text()));
    customer.Prop<"fax">().SetValue(TrimmedText(FUi->EFax->text()));
    customer.Prop<"email">().SetValue(TrimmedText(FUi->EEmail->text()));
    customer.Prop<"website">().SetValue(TrimmedText(FUi->EWebsite->text()));
    customer.Prop<"correspondence_address">().SetValue(TrimmedText(FUi->MCorrespondenceAddress->toPlainText()));
    customer.Prop<"correspondence_country">().SetValue(FUi->CorrespondenceCountryFrame->GetSelectedId());
    customer.Prop<"gln">().SetValue(TrimmedText(FUi->EGln->text()));
}

bool TCustomerContactFrame::Validate()
{
    // An address of blanks alone counts as empty, and a country id of 0 means none is chosen. Only
    // an address without a country goes on to the question.
    if (TrimmedText(FUi->MCorrespondenceAddress->toPlainText()).empty() ||
        FUi->CorrespondenceCountryFrame->GetSelectedId() != 0) {
        return true;
    }
    // Only an explicit No stops the caller; another answer keeps the address without a country.
    if (Velmocommons::MsgBox(
            Velmocommons::GTL_LngStr("CUSTOMERCONTACTFRAME", "NoCorrespondenceCountryPrompt"),
            Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) != Velmocommons::IDNO) {
        return true;
    }
    // The page comes up before the focus is set, so the user sees the field that needs filling.
    RequestPage();
    FUi->CorrespondenceCountryFrame->CBDictionary().setFocus();
    return false;
}

} // namespace Clientdictionaries
