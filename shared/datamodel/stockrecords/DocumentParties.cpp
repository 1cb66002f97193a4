/*
 * Checks a party for missing data and carries parties and currency from one document to another.
 */
#include "shared/datamodel/stockrecords/DocumentParties.h"

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/parties/Customer.h"

namespace Gxdataspace {

bool LacksNameOrAddress(const TCustomer* party)
{
    // The null test must stay first, as the other two read through the pointer.
    return party == nullptr || party->Prop<"name">().IsBlank() || party->Prop<"address">().IsBlank();
}

void CopyPartiesAndCurrency(const TBasicDocument& from, TBasicDocument& to)
{
    // Issuer and recipient must exist in both documents, since the pointers are used unchecked.
    to.GetIssuer()->AssignValuesDeep(*from.GetIssuer(), false);
    to.GetRecipient()->AssignValuesDeep(*from.GetRecipient(), false);
    to.Header<"base_currency">().SetValue(from.Header<"base_currency">().GetValue());
}

} // namespace Gxdataspace
