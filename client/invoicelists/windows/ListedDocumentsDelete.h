#pragma once

#include "client/invoicelists/list/DocumentDeleteRequests.h"

#include <vector>

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Velmocommons {
class TObjectListWindow;
} // namespace Velmocommons

namespace Clientinvoicelists {

// Deletes the documents one at a time, each by its own type, through the list's delete hooks or
// else over the connection; the list shows what is gone even when one delete fails (its error
// propagates). GUI thread only.
void DeleteListedDocuments(Velmocommons::TObjectListWindow& list,
                           Clientcommons::TServerConnection& connection,
                           const std::vector<TListedDocument>& documents, bool withPaymentDocuments);

} // namespace Clientinvoicelists
