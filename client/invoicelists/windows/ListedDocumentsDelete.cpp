/*
 * Turns each listed document into a delete group of its own and passes all the groups to the list
 * in one call.
 */
#include "client/invoicelists/windows/ListedDocumentsDelete.h"

#include "client/objectwindows/lists/ObjectListWindow.h"

namespace Clientinvoicelists {

void DeleteListedDocuments(Velmocommons::TObjectListWindow& list,
                           const std::vector<TListedDocument>& documents, bool withPaymentDocuments)
{
    std::vector<Velmocommons::TObjectListWindow::TDeleteGroup> groups;
    for (const TListedDocument& document : documents) {
        // A group holds one id, because its request is built from that document.
        groups.push_back(
            {document.typeId, {document.id}, DeleteDocumentRequest(document, withPaymentDocuments)});
    }
    list.DeleteGroups(groups);
}

} // namespace Clientinvoicelists
