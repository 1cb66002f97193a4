/*
 * Gives the document factories a common way to put the seller on a document and to renumber and
 * redate a copy.
 */
#include "client/commons/documentfactories/DocumentSteps.h"

#include "client/commons/seller/SellerData.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cmath>

namespace Clientcommons {

void ApplySellerSteps(Gxdataspace::TBasicDocument& document, const TFactoryContext& context)
{
    if (Gxdataspace::TCustomer* issuer = document.GetIssuer()) {
        FillSellerData(*issuer, context.settings, context.countryRule);
    }
    // Runs even for a document without an issuer.
    FillSellerParties(document, context.settings, context.countryRule);
}

Velmocommons::TDateTime Today()
{
    // Dates count days with the time as the fraction: 45000.75 becomes 45000.0.
    return std::floor(Velmocommons::Now());
}

void ClearNumberIssueToday(Gxdataspace::TBasicDocument& copy)
{
    copy.Header<"serial_no">().SetValue(std::string());
    copy.Header<"date_of_issue">().SetValue(Today());
}

} // namespace Clientcommons
