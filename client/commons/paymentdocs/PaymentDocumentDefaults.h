#pragma once

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentDocument.h"
#include "shared/foundation/numbers/Currency.h"

#include <optional>
#include <string>
#include <vector>

// The company's defaults of a new payment document (KP, KW or transfer form) and its parties. No Qt,
// no request; GUI thread only.
namespace Clientcommons {

// Fills a new, unsaved document. A document inside an invoice takes its parties from it, and its
// amount too unless an explicit amount is given (stored without its sign); a stand-alone one gets the
// party's and the seller's lines and, for a transfer form, the seller's and the party's accounts.
// party may be null.
void InitPaymentDocument(Gxdataspace::TPaymentDocument& document, const Gxdataspace::TCustomer* party,
                         std::optional<Velmocommons::Currency> explicitAmount,
                         const Companysettings::TMySettings& settings);

// The number of the seller's default bank account template, else of the first one; none without
// templates.
std::optional<std::string> SellerAccount(const Companysettings::TMySettings& settings);
// The numbers of the seller's bank account templates in their order, those without a number left out.
std::vector<std::string> SellerAccounts(const Companysettings::TMySettings& settings);
// The seller's "name, address" line.
std::string SellerLine(const Companysettings::TMySettings& settings);

} // namespace Clientcommons
