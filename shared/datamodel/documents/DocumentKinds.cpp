/*
 * Answers both look-ups from the kinds' table, without state of its own.
 */
#include "shared/datamodel/documents/DocumentKinds.h"

#include "shared/protocol/DocumentKindTable.h"

namespace Gxdataspace {

unsigned DocumentTypeToObjectType(TDocumentType kind)
{
    const Protocol::TDocumentKindRow* row = Protocol::DocumentKindRowOf(kind);
    return row != nullptr ? row->TypeId : 0;
}

TDocumentType QueryIdToDocumentType(unsigned queryId)
{
    // The first matching row wins. A kind may lack a list or export query, so the optional is
    // tested before it is read.
    for (const Protocol::TDocumentKindRow& row : Protocol::DocumentKindRows)
        for (const Protocol::TKindQuery& query : {row.ListQuery, row.ExportQuery})
            if (query.Query && static_cast<unsigned>(Protocol::Code(*query.Query)) == queryId)
                return Protocol::Code(row.Kind);
    return 0;
}

} // namespace Gxdataspace
