#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/parties/Customer.h"

// Steps every document factory shares: the default remark of the kind, and the party a document
// is made for. GUI thread only; no failures.
namespace Clientcommons {

// For the kinds with default remarks: the company's remark of the kind, or none.
void ApplyDefaultRemarks(Gxdataspace::TBasicDocument& document, Companysettings::TMySettings& settings);
// The recipient becomes a copy of the party (when one is given); a document that neither sells
// nor dispatches does not use the party's further recipients and third parties. Then the country
// rule on the recipient.
void ApplyRecipient(Gxdataspace::TBasicDocument& document, const Gxdataspace::TCustomer* party,
                    const TFactoryContext& context);

} // namespace Clientcommons
