#pragma once

#include "client/dictionaries/customers/CustomersListParts.h"
#include "client/lookups/regon/RegonLookup.h"
#include "client/lookups/vatregister/VatRegisterLookup.h"
#include "client/lookups/vies/ViesLookup.h"

namespace Clientdictionaries {
class TCustomerFrame;
} // namespace Clientdictionaries

// The register look-ups a customer frame offers on its registers menu: REGON fills the frame's
// customer or replaces it by one already in the dictionary, VIES fills it from a valid check, the
// VAT payer register shows its reports; the customer lists add a customer found in REGON. The
// look-ups and their windows live as long as this object; a frame or list bound to it must not
// outlive it. Errors of a look-up are shown by the menu's handler.
// GUI thread only.
namespace Clientlookups {

class TCustomerLookups
{
public:
    // customerEditor: the customer window, which the REGON dictionary window may open; may be null.
    explicit TCustomerLookups(Clientcommons::TServerConnection& connection,
                              Velmocommons::TObjectEditor* customerEditor = nullptr);

    // Shows the frame's registers menu and binds its three commands.
    void Bind(Clientdictionaries::TCustomerFrame& frame);

    void Regon(Clientdictionaries::TCustomerFrame& frame);
    void Vies(Clientdictionaries::TCustomerFrame& frame);
    void VatRegister(Clientdictionaries::TCustomerFrame& frame);
    // The customers list's and pick window's "Add from REGON".
    Clientdictionaries::TNewCustomerSource NewCustomerSource();

    TRegonLookup RegonLookup;
    TViesLookup ViesLookup;
    TVatRegisterLookup VatRegisterLookup;
};

} // namespace Clientlookups
