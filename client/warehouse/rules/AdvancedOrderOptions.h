#pragma once

#include "client/documents/options/AdvancedInvoiceOptions.h"

namespace Gxdataspace {
class TOrder;
} // namespace Gxdataspace

// The advanced options of an order, on the documents' options model without Qt: what an order carries
// of them (no VAT date, simplified invoice, FP, excise refund, place of issue, KSeF footer or copy
// headers, and nothing by document kind), read from and written to the order, and what changed that
// the order window follows up. Any thread; no failures.
namespace Clientwarehouse {

Clientdocuments::TAdvancedOptions AdvancedOptionsOf(const Gxdataspace::TOrder& order);
Clientdocuments::TAdvancedOptionsEnabling AdvancedOrderOptionsEnablingOf(const Clientdocuments::TAdvancedOptions& state);
// What the options ask about an order: its zw items and its taxed ones.
Clientdocuments::TAdvancedOptionsFacts AdvancedOptionsFactsOf(const Gxdataspace::TOrder& order);

// What the order window redoes after the options were applied.
struct TAdvancedOrderChanges
{
    // The grid shows its rows again (exemption or calculation mode changed).
    bool rowsShown = false;
    // The grid recomputes in the new currency.
    bool baseCurrency = false;
    // The grid applies the transaction's tax rates again.
    bool transactionRates = false;
    // The exemption was cleared: the items take their products' rates again.
    bool ratesFromProducts = false;

    bool operator==(const TAdvancedOrderChanges&) const = default;
};

TAdvancedOrderChanges AdvancedOrderChangesOf(const Clientdocuments::TAdvancedOptions& before, const Clientdocuments::TAdvancedOptions& after);

// Writes the state; exemption through the order's own operations.
void ApplyAdvancedOptions(const Clientdocuments::TAdvancedOptions& state, Gxdataspace::TOrder& order);

} // namespace Clientwarehouse
