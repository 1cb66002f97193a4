#pragma once

namespace Gxserver {

class TGxRequest;

// Extended action 67: one search of the VAT payer register (the white list) by NIP (type 1), REGON
// (2) or bank account (3) on "vatregfld_reportingdate", answered as a <vatregisteractionreply>
// whose content is the search as JSON (values written by jansson). Failures of the search go out in
// the reply: 1 an exception (the service unreachable), 2 the register's error, 3 a reply that is no
// JSON, 4 nothing found. A missing field is error 7, the look-up switched off error 46.
// Runs on the request's thread; touches no database.
void GetVatRegisterEntries(TGxRequest& request, int scope);

} // namespace Gxserver
