#include "server/business/server/GxListIndices.h"

namespace Gxserver {

namespace {

constexpr const char* ListIndices[] = {
    "CREATE INDEX IF NOT EXISTS kv_payments_document_index ON tb_payments (document_type, document_id)",
    "CREATE INDEX IF NOT EXISTS kv_settlements_parent_index ON tb_settlements (parent_type, parent_id)",
    "CREATE INDEX IF NOT EXISTS kv_fiscalreceiptdata_invoice_index ON tb_fiscalreceiptdata (invoice_id, "
    "invoice_object_type)",
};

} // namespace

void CreateListIndices(Velmoserver::TSqliteConnection& connection)
{
    for (const char* sql : ListIndices) {
        connection.Execute(sql);
    }
}

} // namespace Gxserver
