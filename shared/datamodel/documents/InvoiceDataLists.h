#pragma once

// The lists an invoice's data level owns, by item class, item type and server query, among them the
// incoming and outgoing payment receipts (KP, KW) and the remittance forms linked to the invoice.

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"

namespace Gxdataspace {

using TPaymentReceiptsList = Datacore::TItemsListBase<TPaymentReceipt, 52, 56>;
using TRemittanceFormsList = Datacore::TItemsListBase<TRemittanceForm, 51, 57>;

} // namespace Gxdataspace
