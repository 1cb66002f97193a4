#pragma once

// The business object catalog: after the framework's system types, one object type per business
// table, its type id and main table id equal to the table id. Customers and products have a
// directory table and report their name fields; three dictionaries make the clients refresh their
// caches when they change. Filled once, before the server serves requests; only read afterwards.
#include "server/framework/schema/ObjectsArray.h"

namespace Gxserverdatabase {

class TGxObjectsArray : public Velmoserver::TObjectsArray
{
protected:
    void FillCustom() override;
};

} // namespace Gxserverdatabase
