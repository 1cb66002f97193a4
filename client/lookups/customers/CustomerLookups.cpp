#include "client/lookups/customers/CustomerLookups.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "shared/datamodel/parties/Customer.h"

#include <QAction>
#include <QLineEdit>

namespace Clientlookups {

namespace {

QWidget* WindowOf(Clientdictionaries::TCustomerFrame& frame)
{
    return Velmocommons::TBaseForm::FindParentForm(&frame);
}

void FocusName(Clientdictionaries::TCustomerFrame& frame)
{
    if (frame.EName->isEnabled() && frame.EName->isVisible()) {
        frame.EName->setFocus();
    }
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
    Clientdictionaries::TCustomerFrame* bound = &frame;
    QObject::connect(frame.popRegon, &QAction::triggered, &frame,
                     [this, bound] { Velmocommons::RunGuarded([&] { Regon(*bound); }); });
    QObject::connect(frame.popVies, &QAction::triggered, &frame,
                     [this, bound] { Velmocommons::RunGuarded([&] { Vies(*bound); }); });
    QObject::connect(frame.popVatRegister, &QAction::triggered, &frame,
                     [this, bound] { Velmocommons::RunGuarded([&] { VatRegister(*bound); }); });
}

Clientdictionaries::TNewCustomerSource TCustomerLookups::NewCustomerSource()
{
    return [this](QWidget& parent) { return RegonLookup.NewCustomer(&parent); };
}

void TCustomerLookups::Regon(Clientdictionaries::TCustomerFrame& frame)
{
    if (frame.FCustomer == nullptr) {
        return;
    }
    frame.ControlsToObject();
    const TRegonLookup::TFillOutcome outcome = RegonLookup.FillCustomer(*frame.FCustomer, WindowOf(frame));
    if (outcome.picked != nullptr) {
        frame.ReplaceCustomer(*outcome.picked);
    } else if (outcome.filled) {
        frame.ObjectToControls();
    } else {
        return;
    }
    FocusName(frame);
}

void TCustomerLookups::Vies(Clientdictionaries::TCustomerFrame& frame)
{
    if (frame.FCustomer == nullptr) {
        return;
    }
    frame.ControlsToObject();
    if (ViesLookup.CheckCustomer(*frame.FCustomer, WindowOf(frame))) {
        frame.ObjectToControls();
        FocusName(frame);
    }
}

void TCustomerLookups::VatRegister(Clientdictionaries::TCustomerFrame& frame)
{
    if (frame.FCustomer == nullptr) {
        return;
    }
    frame.ControlsToObject();
    VatRegisterLookup.CheckCustomer(*frame.FCustomer, WindowOf(frame));
}

} // namespace Clientlookups
