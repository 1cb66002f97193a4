#pragma once

namespace Gxserver {

class TGxRequest;

// Extended action 63: a company looked up in the REGON registry by "nip", "regon" or "krs" (all
// three fields present; the first non-blank one, in that order, is searched), answered as a
// <regonactionreply> whose content is a <companyinfo> document (values escaped). The server talks
// to the registry's BIR service itself with the user key of its settings; without a key, or with
// the look-up switched off, the answer is error 46. Errors of the look-up go out in the reply:
// 12 unreachable, 13 unreadable, the service's own refusal with code 0 and its text.
// Runs on the request's thread; touches no database.
void SearchRegon(TGxRequest& request, int scope);

} // namespace Gxserver
