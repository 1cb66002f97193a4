/*
 * Copies a customer's registration numbers, flags and remarks into the controls and back.
 * SetCustomer must come first, then ObjectToControls before editing and ControlsToObject once the
 * edits are accepted; without a customer both do nothing. Nothing reaches the customer while the
 * user types.
 */
#include "client/dictionaries/customers/CustomerDetailsFrame.h"

#include "client/dictionaries/parties/FormHelpers.h"
#include "client/framework/forms/QtText.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "ui_CustomerDetailsFrame.h" // made by uic from CustomerDetailsFrame.ui

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Clientdictionaries {

TCustomerDetailsFrame::TCustomerDetailsFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TCustomerDetailsFrame>())
{
    FUi->setupUi(this);
}

// The Ui class is only forward-declared in the header, so the destructor that deletes it has to be
// defined where the generated header is included.
TCustomerDetailsFrame::~TCustomerDetailsFrame() = default;

void TCustomerDetailsFrame::ObjectToControls()
{
    if (FCustomer == nullptr) {
        return;
    }
    const Gxdataspace::TCustomer& customer = *FCustomer;
    FUi->EEori->setText(Velmocommons::ToQString(customer.Prop<"eori">().GetValue()));
    FUi->ERegon->setText(Velmocommons::ToQString(customer.Prop<"regon">().GetValue()));
    FUi->EKrs->setText(Velmocommons::ToQString(customer.Prop<"krs">().GetValue()));
    FUi->EBdo->setText(Velmocommons::ToQString(customer.Prop<"bdo">().GetValue()));
    FUi->ECustomerNo->setText(Velmocommons::ToQString(customer.Prop<"customer_no">().GetValue()));
    FUi->CBLocalGovernmentUnit->setChecked(customer.Prop<"local_government_unit">().GetValue());
    FUi->CBVatGroup->setChecked(customer.Prop<"vat_group">().GetValue());
    FUi->MRemarks->setPlainText(Velmocommons::ToQString(customer.Prop<"remarks">().GetValue()));
}

// Each field is overwritten whether edited or not. A field added to the page must therefore be
// handled in ObjectToControls too, or accepting the window would store the control's empty text
// over the customer's value.
void TCustomerDetailsFrame::ControlsToObject()
{
    if (FCustomer == nullptr) {
        return;
    }
    Gxdataspace::TCustomer& customer = *FCustomer;
    customer.Prop<"eori">().SetValue(TrimmedText(FUi->EEori->text()));
    customer.Prop<"regon">().SetValue(TrimmedText(FUi->ERegon->text()));
    customer.Prop<"krs">().SetValue(TrimmedText(FUi->EKrs->text()));
    customer.Prop<"bdo">().SetValue(TrimmedText(FUi->EBdo->text()));
    customer.Prop<"customer_no">().SetValue(TrimmedText(FUi->ECustomerNo->text()));
    customer.Prop<"local_government_unit">().SetValue(FUi->CBLocalGovernmentUnit->isChecked());
    customer.Prop<"vat_group">().SetValue(FUi->CBVatGroup->isChecked());
    // Skips TrimmedText, unlike the fields above, so blank lines and indents at either end of the
    // remarks are kept.
    customer.Prop<"remarks">().SetValue(Velmocommons::ToStdString(FUi->MRemarks->toPlainText()));
}

} // namespace Clientdictionaries
