/*
 * Each command copies the frame's edits into its FCustomer, hands that object to one look-up and
 * redraws the frame only when the look-up reports a change, so text just typed takes part in the
 * search. A frame reaches the commands through the handlers set in Bind, which pass the frame
 * itself along, so one object can serve several frames. A list goes through NewCustomerSource
 * instead, where no frame is involved.
 */
#include "client/lookups/customers/CustomerLookups.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "shared/datamodel/parties/Customer.h"


namespace Clientlookups {

namespace {

QWidget* WindowOf(Clientdictionaries::TCustomerFrame& frame)
{
    return Velmocommons::TBaseForm::FindParentForm(&frame);
}

} // namespace

TCustomerLookups::TCustomerLookups(Clientcommons::TServerConnection& connection,
                                   Velmocommons::TObjectEditor* customerEditor)
    : RegonLookup(connection, customerEditor), ViesLookup(connection), VatRegisterLookup(connection)
{
}

void TCustomerLookups::Bind(Clientdictionaries::TCustomerFrame& frame)
{
    frame.SetLookupsShown(true);
    frame.FOnRegonLookup = [this](Clientdictionaries::TCustomerFrame& sender) {
        Velmocommons::RunGuarded([&] { Regon(sender); });
    };
    frame.FOnViesLookup = [this](Clientdictionaries::TCustomerFrame& sender) {
        Velmocommons::RunGuarded([&] { Vies(sender); });
    };
    frame.FOnVatRegisterLookup = [this](Clientdictionaries::TCustomerFrame& sender) {
        Velmocommons::RunGuarded([&] { VatRegister(sender); });
    };
}

Clientdictionaries::TNewCustomerSource TCustomerLookups::NewCustomerSource()
{
    return [this](QWidget& parent) { return RegonLookup.NewCustomer(&parent); };
}

void TCustomerLookups::Regon(Clientdictionaries::TCustomerFrame& frame)
{
    // Without a customer there is no object to fill, so the command ends before a window opens.
    if (frame.FCustomer == nullptr) {
        return;
    }
    frame.ControlsToObject();
    const TRegonLookup::TFillOutcome outcome = RegonLookup.FillCustomer(*frame.FCustomer, WindowOf(frame));
    // A picked customer comes first and replaces the frame's own. A fill has changed *FCustomer in
    // place, so a redraw is enough. With neither, edits and focus stay as they are.
    if (outcome.picked != nullptr) {
        frame.ReplaceCustomer(*outcome.picked);
    } else if (outcome.filled) {
        frame.ObjectToControls();
    } else {
        return;
    }
    frame.FocusName();
}

void TCustomerLookups::Vies(Clientdictionaries::TCustomerFrame& frame)
{
    if (frame.FCustomer == nullptr) {
        return;
    }
    frame.ControlsToObject();
    if (ViesLookup.CheckCustomer(*frame.FCustomer, WindowOf(frame))) {
        frame.ObjectToControls();
        frame.FocusName();
    }
}

void TCustomerLookups::VatRegister(Clientdictionaries::TCustomerFrame& frame)
{
    if (frame.FCustomer == nullptr) {
        return;
    }
    frame.ControlsToObject();
    // Nothing is redrawn afterwards, as this command takes no result from the look-up.
    VatRegisterLookup.CheckCustomer(*frame.FCustomer, WindowOf(frame));
}

} // namespace Clientlookups
