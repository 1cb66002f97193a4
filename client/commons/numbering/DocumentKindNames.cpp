/*
 * Finds the row of a kind in the client kind table and translates its name key; a kind without a
 * row, or whose name cell is not Stated, gives an empty text before any translation is tried.
 */
#include "client/commons/numbering/DocumentKindNames.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientcommons {

std::string DocumentKindName(Gxdataspace::TDocumentType kind)
{
    const TClientKindRow* row = ClientKindRowOf(kind);
    if (row == nullptr || row->NameKey.Cell != TKindCell::Stated) {
        return {};
    }
    return Velmocommons::GTL_LngStrW("DBALIASES", row->NameKey.Text);
}

} // namespace Clientcommons
