#pragma once

namespace Gxserver {

class TGxRequest;

// Extended action 65: checks "viesfld_vatnumber" of "viesfld_countrycode" with the EU's VIES service
// ("viesfld_approxmode" not 0: the approximate check for the requester "viesfld_requestercountrycode"
// / "viesfld_requestervatnumber"), answered as a <viesactionreply> whose content on success is a
// <viesreport> document, one element a line, values XML-escaped. The service's failures are
// ordinary replies: code 1 unreachable, 2 unreadable, 3 a SOAP fault, with the fault's message. A
// missing field is error 7, the check switched off error 46.
// Runs on the request's thread; touches no database.
void CheckVies(TGxRequest& request, int scope);

} // namespace Gxserver
