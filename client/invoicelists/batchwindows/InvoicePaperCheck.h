#pragma once

// The paper check before a batch prints or saves invoices: true when the current printer's sheet
// holds an invoice (A5 or larger); otherwise the error box says which paper to choose and the
// answer is false. GUI thread only.
namespace Clientinvoicelists {

bool CheckInvoicePaper();

} // namespace Clientinvoicelists
