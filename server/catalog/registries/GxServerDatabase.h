#pragma once

// The business catalogs of the process: tables, fields and object types. They are built eagerly and
// whole on the start-up thread, before any request thread runs (the framework's installation keeps a
// second builder out), and are only read afterwards, without locks.
#include "server/framework/schema/SchemaCatalogs.h"

namespace Gxserverdatabase {

// Fills the three business catalogs (tables, then fields, then object types) and makes them the
// process's. False, changing nothing, when catalogs are installed already (a server's database
// start-up installs them through the same classes).
bool InstallBusinessCatalogs();

// The installed catalogs; Velmocommons::Exception while none is installed.
const Velmoserver::TTablesArray& GetGxTablesArray();
const Velmoserver::TFieldsArray& GetGxFieldsArray();
const Velmoserver::TObjectsArray& GetGxObjectsArray();

} // namespace Gxserverdatabase
