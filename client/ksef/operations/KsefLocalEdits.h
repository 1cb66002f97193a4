#pragma once

#include <string_view>

namespace Gxdataspace {
class TBasicInvoice;
}

// The status window's local changes of an invoice's KSeF state, free of Qt: each stores only its
// own KSeF columns on the server (never the window's unsaved edits) and changes the invoice in
// memory only when the server stored them; a failed store passes its exception on and leaves the
// invoice as it was. GUI thread only.
namespace Ksef2operations {

class TKsefInvoiceStore;

// The number (the window drops the blanks around it) must be empty or a KSeF number; false,
// nothing stored, otherwise.
bool SaveKsefNumber(TKsefInvoiceStore& store, Gxdataspace::TBasicInvoice& invoice, std::string_view number);
// An invoice issued offline back to no KSeF state; any other invoice is left alone (false).
bool ResetKsefOffline(TKsefInvoiceStore& store, Gxdataspace::TBasicInvoice& invoice);

} // namespace Ksef2operations
