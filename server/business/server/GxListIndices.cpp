#include "server/business/server/GxListIndices.h"

namespace Gxserver {

namespace {

constexpr const char* ListIndices[] = {
    "CREATE INDEX IF NOT EXISTS kv_payments_document_index ON tb_payments (document_type, document_id)",
    "CREATE INDEX IF NOT EXISTS kv_settlements_parent_index ON tb_settlements (parent_type, parent_id)",
    "CREATE INDEX IF NOT EXISTS kv_fiscalreceiptdata_invoice_index ON tb_fiscalreceiptdata (invoice_id, "
    "invoice_object_type)",
    "CREATE INDEX IF NOT EXISTS kv_authorizedparties_parent_index ON tb_authorizedparties (parent_type, parent_id)",
    "CREATE INDEX IF NOT EXISTS kv_bankaccounts_parent_index ON tb_bankaccounts (parent_type, parent_id)",
    "CREATE INDEX IF NOT EXISTS kv_customfields_parent_index ON tb_customfields (parent_type, parent_id)",
    "CREATE INDEX IF NOT EXISTS kv_designerimages_parent_index ON tb_designerimages (parent_type, parent_id)",
    "CREATE INDEX IF NOT EXISTS kv_documenttranslations_parent_index ON tb_documenttranslations (parent_type, "
    "parent_id)",
    "CREATE INDEX IF NOT EXISTS kv_thirdparties_parent_index ON tb_thirdparties (parent_type, parent_id)",
    "CREATE INDEX IF NOT EXISTS kv_translatedvalues_parent_index ON tb_translatedvalues (parent_type, parent_id)",
};

} // namespace

void CreateListIndices(Velmoserver::TSqliteConnection& connection)
{
    for (const char* sql : ListIndices) {
        connection.Execute(sql);
    }
}

} // namespace Gxserver
