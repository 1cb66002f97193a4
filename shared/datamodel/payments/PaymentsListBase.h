#pragma once

// The payments of one document (query 65), held by the document's data level. What is paid is the
// sum of the payments not marked deleted; what is due is the document's amount to pay less that, an
// overpayment giving a negative amount. Money is exact. Not thread-safe.

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/foundation/numbers/Currency.h"

namespace Gxdataspace {

class TBasicDocument;

class TPaymentsListBase : public Datacore::TItemsListBase<TPayment, 59, 65>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual Velmocommons::Currency GetPaidAmount() const;
    virtual Velmocommons::Currency GetAmountDue() const = 0;
    // The document whose data level holds the list.
    virtual TBasicDocument* GetDocument() const = 0;
};

} // namespace Gxdataspace
