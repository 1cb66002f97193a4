#pragma once

#include "client/invoicelists/list/DocumentDeleteRequests.h"

#include <vector>

namespace Velmocommons {
class TObjectListWindow;
} // namespace Velmocommons

namespace Clientinvoicelists {

// Deletes the documents, each by its own type, through the list's delete hooks or else in one
// batch post (TObjectListWindow::DeleteGroups); the list shows what is gone even when one delete
// is refused (its error propagates). GUI thread only.
void DeleteListedDocuments(Velmocommons::TObjectListWindow& list,
                           const std::vector<TListedDocument>& documents, bool withPaymentDocuments);

} // namespace Clientinvoicelists
