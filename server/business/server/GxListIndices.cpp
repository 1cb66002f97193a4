/*
 * Creates the database's additional look-up indices in two passes over one connection: first a
 * fixed list of statements, then statements built from the catalog's owner links.
 * CreateListIndices drives both, and the second pass finds the table and column names by type id
 * and column id. The tables must already exist when it runs.
 */
#include "server/business/server/GxListIndices.h"

#include "server/catalog/objects/OwnerLinks.h"
#include "server/catalog/tables/BusinessTypeTables.h"

#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"

#include <algorithm>
#include <string>

namespace Gxserver {

namespace {

// IF NOT EXISTS compares only the name of an index. A changed definition under an old name would
// therefore never reach a database that already has that index; it needs a new name. Long
// statements are split into adjacent literals that the compiler joins, so the commas alone
// separate one statement from the next.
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

const Kvschema::TTypeTable* TableOf(std::uint32_t typeId)
{
    const auto tables = Gxserverdatabase::BusinessTypeTables();
    const auto found = std::ranges::find(tables, typeId, &Kvschema::TTypeTable::TypeId);
    return found != tables.end() ? &*found : nullptr;
}

// The dictionaries' customers and products are saved on their own every day, and each save asks
// whether a document keeps the row as its copy (server/business/checks/OwnedRows.h): by the
// column of each row that holds a copy.
void CreateCopyLinkIndices(Velmoserver::TSqliteConnection& connection)
{
    for (const Gxserverdatabase::TOwnerLink& link : Gxserverdatabase::OwnerLinks()) {
        // Only links held in a column of the owner's row, and only those to a customer or a
        // product, go on to get an index.
        if (link.Member || (link.PartType != Gxdataspace::TCustomer::TypeId &&
                            link.PartType != Gxdataspace::TProduct::TypeId)) {
            continue;
        }
        const Kvschema::TTypeTable* owner = TableOf(link.OwnerType);
        const auto column = std::ranges::find(owner->Columns, link.LinkColumn, &Kvschema::TColumnDef::Id);
        const std::string table(owner->Table);
        // The column's name is looked up by the id in the link, so the index follows the catalog
        // if a column is renamed there.
        const std::string name(column->Name);
        // Identifiers cannot be bound as SQL parameters, so the names are joined into the text.
        // substr(3) drops the "tb_" prefix: a table tb_sample with a column customer_id would give
        // kv_sample_customer_id_index. Table and column together keep the names distinct.
        connection.Execute("CREATE INDEX IF NOT EXISTS kv_" + table.substr(3) + "_" + name + "_index ON " + table +
                           " (" + name + ")");
    }
}

} // namespace

void CreateListIndices(Velmoserver::TSqliteConnection& connection)
{
    for (const char* sql : ListIndices) {
        connection.Execute(sql);
    }
    CreateCopyLinkIndices(connection);
}

} // namespace Gxserver
