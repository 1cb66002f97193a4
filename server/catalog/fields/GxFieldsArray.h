#pragma once

// The business field catalog: after the framework's fields, 1125 business registrations in one fixed
// order: the plain and quoted columns of the business tables (as "table.column", the table named by
// the table catalog), the business columns of tb_users and tb_settings, the link columns (bare
// names), then the computed, alias and empty fields, each composed from the texts registered before
// it (FieldTextComposer.h). Filled once, on the thread that starts the server; only read afterwards.
// Some texts run to several hundred thousand characters; they are composed once, never per query.
#include "server/framework/schema/FieldsArray.h"

namespace Gxserverdatabase {

class TGxFieldsArray : public Velmoserver::TFieldsArray
{
protected:
    void FillCustom(const Velmoserver::TTablesArray& tables) override;
};

} // namespace Gxserverdatabase
