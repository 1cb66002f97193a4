#include "client/invoicelists/windows/ListedDocumentsDelete.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/objectwindows/lists/ListDeleteHooks.h"
#include "client/objectwindows/lists/ObjectListWindow.h"
#include "client/framework/windows/WaitCursor.h"

namespace Clientinvoicelists {

void DeleteListedDocuments(Velmocommons::TObjectListWindow& list,
                           Clientcommons::TServerConnection& connection,
                           const std::vector<TListedDocument>& documents, bool withPaymentDocuments)
{
    Velmocommons::TWaitCursor wait;
    Velmocommons::TListDeleteHooks& hooks = Velmocommons::ListDeleteHooks();
    try {
        for (const TListedDocument& document : documents) {
            const std::uint32_t ids[] = {document.id};
            if (!hooks.DeleteObjects(list, document.typeId, ids)) {
                connection.Execute(DeleteDocumentRequest(document, withPaymentDocuments));
            }
            hooks.AfterObjectsDeleted(list, document.typeId, ids);
        }
    } catch (...) {
        // What was deleted before the failure is gone: the list shows it.
        list.RefreshList();
        throw;
    }
    list.RefreshList();
    Q_EMIT list.ObjectsChanged();
}

} // namespace Clientinvoicelists
