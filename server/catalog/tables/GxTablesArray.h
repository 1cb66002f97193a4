#pragma once

// The business table catalog: the framework's tables and the 97 business tables (ids 16 to 122,
// each equal to the type id of the objects stored in it). Filled once, on the thread that starts the
// server; only read afterwards.
#include "server/framework/schema/TablesArray.h"

namespace Gxserverdatabase {

class TGxTablesArray : public Velmoserver::TTablesArray
{
protected:
    void FillCustom() override;
};

} // namespace Gxserverdatabase
