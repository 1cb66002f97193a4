#pragma once

#include "client/accountingdocs/rules/CrtInvoiceChecks.h"

#include <functional>
#include <string>
#include <vector>

// The correction windows' checks before a save, after the server's word on the date of issue
// (client/numbering/DocumentDateQuestion.h): the failing checks asked in their order: an error stops, a
// missing-data check asks through the window's question (strictly: its warning), the others ask
// Yes/No. Texts by key from the window's section. Server failures pass through. GUI thread only.
namespace Clientaccountingdocs {

// True when every check was answered Yes.
bool AskCrtChecks(
    const std::vector<TCrtInvoiceCheck>& checks, const std::function<std::string(const char*)>& text,
    const std::function<bool(const char* promptKey, const char* warningKey)>& confirmMissingData);

} // namespace Clientaccountingdocs
